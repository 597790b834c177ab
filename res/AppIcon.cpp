#include "AppIcon.h"

// A static library's resources are registered only when asked for, and the registration
// function lives outside every namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace res {

QIcon AppIcon() {
    InitIconResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/corvena-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace res
