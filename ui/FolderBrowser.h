#pragma once

#include <QString>

#include <string>

class QWidget;

// Asks the desktop's folder chooser for one folder and tells apart the three ways it can end.
class CFolderBrowser {
public:
    enum Result {
        kCancelled = 0,
        kNoFileSystemPath = 1, // the chosen item is no local folder (or no buffer was given)
        kPath = 2,             // the path was written
    };

    // The prompt the chooser shows.
    void SetTitle(const QString& title) { m_title = title; }

    // Runs the chooser over `owner`; on kPath, `path` holds the chosen folder's bytes.
    Result Browse(QWidget* owner, std::string* path) const;

private:
    QString m_title;
};
