#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

// The desktop's folder chooser. Returns the chosen folder as a URL, which need not be a local
// file (a network place, say), or an empty URL when the user cancelled. Tests put a
// stand-in in its place, since the chooser can hand out URLs no test could click its way to.
class FolderPicker {
public:
    using Picker = std::function<QUrl(QWidget* owner, const QString& title)>;

    static QUrl Pick(QWidget* owner, const QString& title);

    // Makes `picker` the chooser (empty restores the desktop's) and returns the one before.
    static Picker Replace(Picker picker);
};

} // namespace platform
