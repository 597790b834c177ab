#pragma once

#include <QIcon>

namespace res {

// Icon 128, the application icon, with its 16, 24, 32 and 48 pixel images.
QIcon AppIcon();

} // namespace res
