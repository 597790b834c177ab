#include "SiblingStatus.h"

#include "PathAt.h"

#include <climits>
#include <fcntl.h>

bool CSiblingStatus::Stat(std::string_view path, struct stat& st) {
    const std::size_t slash = path.rfind('/');
    // A name with no folder or no name, or a path too long for one call, takes the plain way.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size() ||
        path.size() >= PATH_MAX) {
        m_folder.clear();
        m_open.Reset();
        m_tried = false;
        return StatPath(path.data(), st);
    }
    const std::string_view folder = path.substr(0, slash);
    if (folder != m_folder) {
        m_folder.assign(folder);
        m_open.Reset();
        m_tried = false;
    } else if (!m_tried) {
        m_tried = true;
        m_open.Reset(::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (m_open.IsOpen())
        return ::fstatat(m_open.Get(), path.data() + slash + 1, &st, 0) == 0;
    return ::stat(path.data(), &st) == 0;
}
