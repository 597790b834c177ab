#include "SaveFilePicker.h"

#include <QFileDialog>

#include <utility>

namespace platform {
namespace {

// The UI thread alone picks files, so the replacement needs no lock.
SaveFilePicker::Picker g_picker;

} // namespace

QString SaveFilePicker::Pick(QWidget* owner, const QString& title, const QString& filters) {
    if (g_picker)
        return g_picker(owner, title, filters);
    return QFileDialog::getSaveFileName(owner, title, QString(), filters);
}

SaveFilePicker::Picker SaveFilePicker::Replace(Picker picker) {
    return std::exchange(g_picker, std::move(picker));
}

} // namespace platform
