/*
 * Turns paths and web addresses into URLs and hands them to the current Shell, or to the desktop's
 * when none is installed. Both open calls meet in Current, so a replacement set through SetCurrent
 * receives files and web addresses alike.
 */
#include "Shell.h"

#include <QByteArray>
#include <QDesktopServices>

#include <atomic>
#include <filesystem>

namespace platform {
namespace {

class DesktopShell final : public Shell {
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopShell g_desktop;
// Null stands for g_desktop, so handing SetCurrent the value it returned restores the earlier
// state.
std::atomic<Shell*> g_current{nullptr};

Shell& Current() {
    Shell* shell = g_current.load();
    return shell ? *shell : g_desktop;
}

} // namespace

QUrl Shell::FileUrl(const std::string& path) {
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') {
        std::error_code error;
        const std::string cwd = std::filesystem::current_path(error).native();
        absolute = cwd + (cwd.ends_with('/') ? "" : "/") + path;
    }
    // Percent-encoding the raw bytes keeps names that are not valid UTF-8 intact, where a
    // detour through QString would replace their bytes.
    const QByteArray encoded =
        QByteArray(absolute.data(), qsizetype(absolute.size())).toPercentEncoding("/");
    return QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
}

bool Shell::OpenFile(const std::string& path) {
    return Current().Open(FileUrl(path));
}

bool Shell::OpenWebAddress(const std::string& address) {
    const QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())),
                   QUrl::TolerantMode);
    // "example.org" parses as a relative URL without a scheme and is refused here.
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return Current().Open(url);
}

Shell* Shell::SetCurrent(Shell* shell) {
    return g_current.exchange(shell);
}

} // namespace platform
