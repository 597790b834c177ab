// The re-check every way of removing or replacing a listed file goes through. Every action then
// works through the folder descriptor the check used (unlinkat, linkat, renameat, the trash's
// renameat too), never through the path again, so a folder on the path renamed or swapped for a
// link after the check cannot make it act on another file; only the one entry in that folder
// can still be replaced between the check and the change, which no call can prevent (a
// replacement and the trash look at that entry again as they act).
#include "PairCheck.h"

#include "PathAt.h"
#include "PathTrim.h"
#include "SearchCore.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The search path a listed file was found below may pass through symbolic links the user
// chose (say /home -> /data/home), so it is resolved as given; the scan followed no link below
// it, so none is followed there now. When the list no longer holds the file's search path,
// only the folder holding the file is opened without following a link; a link above it can
// lead only to the very file matched, which the check of its identity makes sure of.
std::size_t FollowedLength(const CSearchCore& core, const std::string& path) {
    for (const std::string& searchPath : core.m_saSearchPaths) {
        const std::string_view root = WithoutTrailingSlashes(searchPath);
        if (path.size() > root.size() && path[root.size()] == '/' &&
            path.compare(0, root.size(), root) == 0)
            return root.size();
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return 0;
    const std::size_t above = path.rfind('/', slash - 1);
    return above == std::string::npos ? 0 : above;
}

} // namespace

bool RecheckFile(const CSearchCore& core, const std::string& path, const FileStatus& matched,
                 CCheckedFile& file) {
    struct stat st {};
    return OpenParentFolder(path, FollowedLength(core, path), file.folder, file.name) &&
           ::fstatat(file.folder.Get(), file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(st, matched);
}

bool RecheckRecord(const CSearchCore& core, int k, CCheckedFile& duplicate,
                   CCheckedFile& original) {
    const std::optional<CRecordView> record = core.Record(k);
    // A removed row's record is blank.
    if (!record || !record->Listed() ||
        !RecheckFile(core, std::string(record->duplicate), record->identity.duplicate, duplicate))
        return false;
    return record->EmptyFile() ||
           RecheckFile(core, std::string(record->original), record->identity.original, original);
}

bool PathStillLeadsTo(const CSearchCore& core, const std::string& path, const CCheckedFile& file) {
    CFileDescriptor folder;
    std::string name;
    struct stat now {};
    struct stat checked {};
    return OpenParentFolder(path, FollowedLength(core, path), folder, name) &&
           ::fstat(folder.Get(), &now) == 0 && ::fstat(file.folder.Get(), &checked) == 0 &&
           now.st_dev == checked.st_dev && now.st_ino == checked.st_ino;
}
