#include "SaveFilePicker.h"

#include <QFileDialog>

#include <utility>

namespace platform {
namespace {

// The UI thread alone picks files, so the replacement needs no lock.
SaveFilePicker::Picker g_saveFilePicker;

} // namespace

QString SaveFilePicker::Pick(QWidget* owner, const QString& title, const QString& filters) {
    if (g_saveFilePicker)
        return g_saveFilePicker(owner, title, filters);
    return QFileDialog::getSaveFileName(owner, title, QString(), filters);
}

SaveFilePicker::Picker SaveFilePicker::Replace(Picker picker) {
    return std::exchange(g_saveFilePicker, std::move(picker));
}

} // namespace platform
