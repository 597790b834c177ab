/*
 * Sends each request for a file to an installed replacement or else to Qt's own dialog, with a
 * separate replacement slot for writing and for reading. Pick consults the slot that Replace
 * fills.
 */
#include "FilePicker.h"

#include <QFileDialog>

#include <utility>

namespace platform {
namespace {

// The UI thread alone picks files, so the replacements need no lock.
template <FileUse use> typename FilePicker<use>::Picker g_picker;

} // namespace

template <FileUse use>
QString FilePicker<use>::Pick(QWidget* owner, const QString& title, const QString& filters) {
    if (g_picker<use>)
        return g_picker<use>(owner, title, filters);
    if constexpr (use == FileUse::Write)
        return QFileDialog::getSaveFileName(owner, title, QString(), filters);
    else
        return QFileDialog::getOpenFileName(owner, title, QString(), filters);
}

template <FileUse use> typename FilePicker<use>::Picker FilePicker<use>::Replace(Picker picker) {
    return std::exchange(g_picker<use>, std::move(picker));
}

// The template's members are defined in this source, so both uses are instantiated here for other
// sources to link against.
template class FilePicker<FileUse::Write>;
template class FilePicker<FileUse::Read>;

} // namespace platform
