#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Whether the file chosen is to be written or read.
enum class FileUse { Write, Read };

// The desktop's chooser of a file: one to write (the chooser itself asks before a file is
// replaced) or an existing one to read. Returns the chosen path, or an empty text when the user
// cancelled. Tests put a stand-in in its place.
template <FileUse use> class FilePicker {
public:
    // `filters` as Qt's file dialogs take them: "Name (*.ext);;Other (*.ext2)".
    using Picker =
        std::function<QString(QWidget* owner, const QString& title, const QString& filters)>;

    static QString Pick(QWidget* owner, const QString& title, const QString& filters);

    // Makes `picker` the chooser (empty restores the desktop's) and returns the one before.
    static Picker Replace(Picker picker);
};

using SaveFilePicker = FilePicker<FileUse::Write>;
using OpenFilePicker = FilePicker<FileUse::Read>;

} // namespace platform
