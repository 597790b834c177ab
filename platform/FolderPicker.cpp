#include "FolderPicker.h"

#include <QFileDialog>

#include <utility>

namespace platform {
namespace {

QUrl DesktopPick(QWidget* owner, const QString& title) {
    return QFileDialog::getExistingDirectoryUrl(owner, title);
}

// The UI thread alone picks folders, so the replacement needs no lock.
FolderPicker::Picker g_folderPicker;

} // namespace

QUrl FolderPicker::Pick(QWidget* owner, const QString& title) {
    return g_folderPicker ? g_folderPicker(owner, title) : DesktopPick(owner, title);
}

FolderPicker::Picker FolderPicker::Replace(Picker picker) {
    return std::exchange(g_folderPicker, std::move(picker));
}

} // namespace platform
