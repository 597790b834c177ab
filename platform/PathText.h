#pragma once

#include <QString>
#include <QUrl>

#include <optional>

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
    // The bytes of a local file's URL (scheme file, no host but this one), its escapes decoded
    // byte for byte so that a name that is not UTF-8 comes through as it is; nothing for any
    // other URL.
    static std::optional<std::string> FromLocalUrl(const QUrl& url);
};

} // namespace platform
