/*
 * Turns the folder picker's URL into a result code, writing the path only on kPath.
 */
#include "FolderBrowser.h"

#include "FolderPicker.h"
#include "PathText.h"

#include <QUrl>

CFolderBrowser::Result CFolderBrowser::Browse(QWidget* owner, std::string* path) const {
    if (!path)
        return kNoFileSystemPath;
    const QUrl url = platform::FolderPicker::Pick(owner, m_title);
    // Tested first, since an empty URL would also fail the local-file test below.
    if (url.isEmpty())
        return kCancelled;
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return kNoFileSystemPath;
    *path = platform::PathText::FromTyped(url.toLocalFile());
    return kPath;
}
