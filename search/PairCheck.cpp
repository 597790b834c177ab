// The re-check before any file of a record is removed or replaced: each file is looked at by
// its name inside a descriptor of its parent folder, so that what is then acted on through
// that descriptor is the very entry that was checked, even if a folder above is renamed.
#include "PairCheck.h"

#include "SearchCore.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Opens the folder part of path and keeps the last component. "/name" lies in "/", a bare
// name in the current folder.
bool OpenParent(const std::string& path, CCheckedFile& file) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (file.name.empty())
        return false;
    file.folder.Reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return file.folder.IsOpen();
}

bool StillMatched(const std::string& path, const FileStatus& matched, CCheckedFile& file) {
    if (!OpenParent(path, file))
        return false;
    struct stat st {};
    if (::fstatat(file.folder.Get(), file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
        return false;
    const std::int64_t mtimeNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return st.st_dev == matched.device && st.st_ino == matched.inode &&
           st.st_size == matched.size && mtimeNs == matched.mtimeNs;
}

} // namespace

bool RecheckRecord(const CSearchCore& core, int k, CCheckedFile& duplicate,
                   CCheckedFile& original) {
    if (k < 0 || static_cast<std::size_t>(k) >= core.m_saDupFiles.size() ||
        static_cast<std::size_t>(k) >= core.m_dupIdentities.size())
        return false;
    const CSearchCore::CRecordIdentity& matched = core.m_dupIdentities[k];
    if (core.m_saDupFiles[k].empty() ||
        !StillMatched(core.m_saDupFiles[k], matched.duplicate, duplicate))
        return false;
    return !matched.hasOriginal ||
           StillMatched(core.m_saDupOriginals[k], matched.original, original);
}
