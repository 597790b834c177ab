#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Paths are the bytes the kernel gave; text only stands in for them on screen.
class PathText {
public:
    // The path as shown to the user.
    static QString ToDisplay(std::string_view path);
    // The bytes of a path the user typed or pasted.
    static std::string FromTyped(const QString& text);
};

} // namespace platform
