#include "FileReplace.h"

#include "CoreTexts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 16;

bool Fail(std::string& reason, const char* text) {
    reason = text;
    return false;
}

bool FailErrno(std::string& reason, int error) {
    return Fail(reason, std::strerror(error));
}

// A hidden name that no file of the folder is likely to have; the callers create it
// exclusively and try another on EEXIST.
std::string TemporaryName() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".corvena-%016llx", static_cast<unsigned long long>(random()));
    return name;
}

// Is the entry `name` of `folder` still the file matched? 0, -1 when changed, or an errno.
int StillMatched(int folder, const std::string& name, const FileStatus& matched,
                 Ctime ctime = Ctime::Compared) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    return SameFile(st, matched, ctime) ? 0 : -1;
}

// Makes the entry under a fresh temporary name with `create` (which returns 0 or an errno),
// then renames it over the duplicate after `finish` (same contract, -1 for "changed") has run
// on it, unless the duplicate has changed meanwhile: what the user wrote to it since the
// re-check is not thrown away.
template <class Create, class Finish>
bool ReplaceThroughTemporary(const CCheckedFile& duplicate, const FileStatus& matchedDuplicate,
                             Create create, Finish finish, std::string& reason) {
    const int folder = duplicate.folder.Get();
    std::string tmpName;
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        tmpName = TemporaryName();
        error = create(tmpName);
    }
    if (error != 0)
        return error == EXDEV ? Fail(reason, kOtherFileSystemReason) : FailErrno(reason, error);
    error = finish(tmpName);
    if (error == 0)
        error = StillMatched(folder, duplicate.name, matchedDuplicate);
    if (error == 0 && ::renameat(folder, tmpName.c_str(), folder, duplicate.name.c_str()) != 0)
        error = errno;
    if (error == 0)
        return true;
    ::unlinkat(folder, tmpName.c_str(), 0);
    return error == -1 ? Fail(reason, kChangedReason) : FailErrno(reason, error);
}

bool IsCloneRefusal(int error) {
    return error == EOPNOTSUPP || error == EXDEV || error == EINVAL || error == ENOTTY ||
           error == ENOSYS;
}

} // namespace

bool ReplaceWithHardLink(const CCheckedFile& original, const FileStatus& matchedOriginal,
                         const CCheckedFile& duplicate, const FileStatus& matchedDuplicate,
                         std::string& reason) {
    const auto link = [&](const std::string& tmpName) {
        return ::linkat(original.folder.Get(), original.name.c_str(), duplicate.folder.Get(),
                        tmpName.c_str(), 0) == 0
                   ? 0
                   : errno;
    };
    // The name linked may have been swapped since the re-check: the new link must be the
    // original that was matched.
    const auto verify = [&](const std::string& tmpName) {
        return StillMatched(duplicate.folder.Get(), tmpName, matchedOriginal, Ctime::Ignored);
    };
    return ReplaceThroughTemporary(duplicate, matchedDuplicate, link, verify, reason);
}

bool ReplaceWithClone(const CCheckedFile& original, const FileStatus& matchedOriginal,
                      const CCheckedFile& duplicate, const FileStatus& matchedDuplicate,
                      std::string& reason) {
    const CFileDescriptor source(
        ::openat(original.folder.Get(), original.name.c_str(),
                 O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!source.IsOpen())
        return FailErrno(reason, errno);
    struct stat src {};
    struct stat dup {};
    if (::fstat(source.Get(), &src) != 0 || !SameFile(src, matchedOriginal))
        return Fail(reason, kChangedReason);
    if (::fstatat(duplicate.folder.Get(), duplicate.name.c_str(), &dup, AT_SYMLINK_NOFOLLOW) != 0)
        return FailErrno(reason, errno);
    if (!SameFile(dup, matchedDuplicate))
        return Fail(reason, kChangedReason);
    if (src.st_dev != dup.st_dev)
        return Fail(reason, kOtherFileSystemReason);

    CFileDescriptor target;
    const auto create = [&](const std::string& tmpName) {
        target.Reset(::openat(duplicate.folder.Get(), tmpName.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              dup.st_mode & 07777));
        return target.IsOpen() ? 0 : errno;
    };
    int cloneError = 0;
    const auto clone = [&](const std::string&) {
        if (::ioctl(target.Get(), FICLONE, source.Get()) != 0) {
            cloneError = errno;
            return cloneError;
        }
        // Owner first: changing it clears the set-id bits that the mode then sets again. A
        // user who may not give the file away keeps it as their own.
        if (::fchown(target.Get(), dup.st_uid, dup.st_gid) != 0 && errno != EPERM)
            return errno;
        if (::fchmod(target.Get(), dup.st_mode & 07777) != 0)
            return errno;
        const struct timespec times[2] = {dup.st_atim, dup.st_mtim};
        return ::futimens(target.Get(), times) == 0 ? 0 : errno;
    };
    if (ReplaceThroughTemporary(duplicate, matchedDuplicate, create, clone, reason))
        return true;
    if (cloneError != 0 && IsCloneRefusal(cloneError))
        reason = kCannotCloneReason;
    return false;
}
