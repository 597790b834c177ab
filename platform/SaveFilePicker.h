#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// The desktop's chooser of a file to write. Returns the chosen path, or an empty text when the
// user cancelled; the chooser itself asks before a file is replaced. Tests put a stand-in in
// its place.
class SaveFilePicker {
public:
    // `filters` as Qt's file dialogs take them: "Name (*.ext);;Other (*.ext2)".
    using Picker =
        std::function<QString(QWidget* owner, const QString& title, const QString& filters)>;

    static QString Pick(QWidget* owner, const QString& title, const QString& filters);

    // Makes `picker` the chooser (empty restores the desktop's) and returns the one before.
    static Picker Replace(Picker picker);
};

} // namespace platform
