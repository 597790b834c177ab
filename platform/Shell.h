#pragma once

#include <QUrl>

#include <string>

namespace platform {

// The desktop's "open" action: a file with its associated program, a web address in the
// browser. Every open in the program goes through the process-wide current Shell, which is the
// desktop unless a test has installed a recorder, so no test ever starts a real program.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a local file or folder given as the path bytes the kernel gave us. A relative path
    // is taken relative to the current directory.
    static bool OpenFile(const std::string& path);
    // Opens a web address such as "http://example.org/". An address that is no valid URL
    // opens nothing and returns false.
    static bool OpenWebAddress(const std::string& address);

    // The file URL for path bytes. Bytes that are not UTF-8 stay percent-encoded, so the URL
    // still names the very file the kernel reported.
    static QUrl FileUrl(const std::string& path);

    // Makes `shell` the current one (null restores the desktop) and returns the one before.
    // The caller keeps ownership.
    static Shell* SetCurrent(Shell* shell);

    // Carries out one open; returns whether the desktop accepted it.
    virtual bool Open(const QUrl& url) = 0;
};

} // namespace platform
