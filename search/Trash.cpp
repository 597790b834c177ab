// The freedesktop.org trash, done through descriptors. The file is reached through the folder
// its re-check opened. The volume's top folder is found by climbing ".." from that folder while
// the file system and mount stay the same, so no path that could have been swapped is trusted
// on the way; every folder of a trash is opened by name from the one above it without
// following a link, but for the home trash's own path, which is the user's setting.
#include "Trash.h"

#include "CoreTexts.h"
#include "FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr const char* kInfoSuffix = ".trashinfo";
constexpr mode_t kTrashMode = 0700;

bool Fail(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

std::string WithErrno(const char* text, int error) {
    return std::string(text) + ": " + std::strerror(error);
}

// Where a folder or file is: its file system, the mount it is reached through (which a rename
// cannot leave), and which one it is there.
struct Place {
    std::uint64_t device = 0;
    std::uint64_t mount = 0; // 0 when the kernel does not tell
    std::uint64_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;

    bool Is(const Place& other) const { return device == other.device && inode == other.inode; }
    bool SameMount(const Place& other) const {
        return device == other.device && (mount == 0 || other.mount == 0 || mount == other.mount);
    }
};

// The entry `name` of the folder `at`, or with "" the folder itself; a link is not followed
// unless asked.
std::optional<Place> Locate(int at, const char* name, bool follow = false) {
    struct statx st {};
    const int flags = (*name ? 0 : AT_EMPTY_PATH) | (follow ? 0 : AT_SYMLINK_NOFOLLOW);
    if (::statx(at, name, flags, STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_MNT_ID,
                &st) != 0)
        return std::nullopt;
    Place place;
    place.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    place.mount = (st.stx_mask & STATX_MNT_ID) != 0 ? st.stx_mnt_id : 0;
    place.inode = st.stx_ino;
    place.mode = st.stx_mode;
    place.owner = st.stx_uid;
    return place;
}

// $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when that is not set to an absolute path;
// empty without a home folder.
std::string HomeTrashPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
        return std::string(data) + "/Trash";
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? std::string(home) + "/.local/share/Trash" : "";
}

// The home trash, and the mount it is on or would be made on: that of its nearest folder that
// exists.
struct HomeTrash {
    std::string path;
    std::optional<Place> trash; // when it exists
    std::optional<Place> mount;
};

HomeTrash FindHomeTrash() {
    HomeTrash home{HomeTrashPath(), std::nullopt, std::nullopt};
    for (std::string at = home.path; !at.empty();) {
        home.mount = Locate(AT_FDCWD, at.c_str(), true);
        if (home.mount || errno != ENOENT || at == "/")
            break;
        const std::size_t slash = at.rfind('/');
        at.resize(slash == 0 ? 1 : slash);
    }
    if (home.mount && !home.path.empty())
        home.trash = Locate(AT_FDCWD, home.path.c_str(), true);
    return home;
}

// Opens the folder `name` of `at`, made with mode 0700 when it is missing, not through a link
// unless `follow`. It must be the user's own folder: no one else is to read or change what
// goes in.
CFileDescriptor OpenOwnFolder(int at, const std::string& name, bool follow, std::string& reason) {
    const bool made = ::mkdirat(at, name.c_str(), kTrashMode) == 0;
    if (!made && errno != EEXIST) {
        reason = WithErrno(kCannotMakeTrashReason, errno);
        return CFileDescriptor();
    }
    CFileDescriptor folder(
        ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    struct stat st {};
    if (!folder.IsOpen() || ::fstat(folder.Get(), &st) != 0) {
        reason = errno == ELOOP || errno == ENOTDIR ? kTrashNotFolderReason : std::strerror(errno);
        return CFileDescriptor();
    }
    if (st.st_uid != ::geteuid()) {
        reason = kTrashNotOwnReason;
        return CFileDescriptor();
    }
    // The mode asked for, whatever the umask took from it.
    if (made && ::fchmod(folder.Get(), kTrashMode) != 0) {
        reason = std::strerror(errno);
        return CFileDescriptor();
    }
    return folder;
}

// The home trash folder, its missing parents made first (mode 0700, as a data folder is made).
CFileDescriptor OpenHomeTrash(const std::string& path, std::string& reason) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        if (::mkdir(path.substr(0, slash).c_str(), kTrashMode) != 0 && errno != EEXIST) {
            reason = WithErrno(kCannotMakeTrashReason, errno);
            return CFileDescriptor();
        }
    return OpenOwnFolder(AT_FDCWD, path, true, reason);
}

// The volume's trash: $top/.Trash/$uid when .Trash is a folder with the sticky bit (so that no
// one else can take the user's folder out of it) and not a link, else $top/.Trash-$uid.
CFileDescriptor OpenVolumeTrash(int top, std::string& reason) {
    const std::string uid = std::to_string(::getuid());
    const CFileDescriptor shared(
        ::openat(top, ".Trash", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (shared.IsOpen()) {
        const std::optional<Place> place = Locate(shared.Get(), "");
        std::string passedOver;
        if (place && (place->mode & S_ISVTX) != 0)
            if (CFileDescriptor own = OpenOwnFolder(shared.Get(), uid, false, passedOver);
                own.IsOpen())
                return own;
    }
    return OpenOwnFolder(top, ".Trash-" + uid, false, reason);
}

// The name of the folder `child` in the folder `top`, found by listing `top`; empty when it is
// not found.
std::string NameIn(int top, const Place& child) {
    CFileDescriptor listing(::openat(top, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* dir = listing.IsOpen() ? ::fdopendir(listing.Get()) : nullptr;
    if (dir == nullptr)
        return {};
    listing.Release();
    std::string name;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_ino != child.inode)
            continue;
        const std::optional<Place> place = Locate(::dirfd(dir), entry->d_name);
        if (place && place->Is(child)) {
            name = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return name;
}

// Whether `first`, the folder right below the volume's top folder on the way down to the file,
// is a trash of the volume: its .Trash, or a .Trash-* folder. The top folder is listed for the
// name only when `first` holds a files/ folder.
bool IsVolumeTrash(int top, int first, const Place& firstPlace) {
    if (const std::optional<Place> shared = Locate(top, ".Trash"); shared && shared->Is(firstPlace))
        return true;
    const std::optional<Place> files = Locate(first, "files");
    return files && S_ISDIR(files->mode) && NameIn(top, firstPlace).starts_with(".Trash-");
}

// Climbs by ".." from the file's folder to the top folder of its mount, while the file system
// and the mount stay the same. `inTrash` tells whether a folder on the way is the home trash or
// a trash of the volume.
CFileDescriptor ClimbToTop(int folder, const std::optional<Place>& homeTrash, bool& inTrash,
                           std::string& reason) {
    CFileDescriptor at(::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::optional<Place> here = at.IsOpen() ? Locate(at.Get(), "") : std::nullopt;
    CFileDescriptor below; // the folder below `at` on the way down
    Place belowPlace;
    while (here) {
        inTrash = inTrash || (homeTrash && here->Is(*homeTrash));
        CFileDescriptor up(::openat(at.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const std::optional<Place> parent = up.IsOpen() ? Locate(up.Get(), "") : std::nullopt;
        if (!parent)
            break;
        if (parent->Is(*here) || !parent->SameMount(*here)) {
            if (below.IsOpen())
                inTrash = inTrash || IsVolumeTrash(at.Get(), below.Get(), belowPlace);
            return at;
        }
        below = std::move(at);
        belowPlace = *here;
        at = std::move(up);
        here = parent;
    }
    reason = WithErrno(kNoTopFolderReason, errno);
    return CFileDescriptor();
}

// The path of an open folder as the kernel names it; empty when it cannot (no /proc, a path
// too long for one answer, a folder out of reach).
std::string KernelPath(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path[0] != '/')
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::string Absolute(const std::string& path) {
    if (path.starts_with('/'))
        return path;
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr)
        return path;
    std::string absolute = cwd;
    std::free(cwd);
    if (!absolute.ends_with('/'))
        absolute += '/';
    return absolute + path;
}

// Where the file was, for its entry: from its folder's path as the kernel names it, relative to
// the volume's top folder in a volume's trash (which file managers read so), absolute in the
// home trash. When the kernel cannot name the folder, the path the file was listed under.
std::string OriginalPath(const CCheckedFile& file, int top, bool home, const std::string& listed) {
    const std::string folder = KernelPath(file.folder.Get());
    if (folder.empty())
        return Absolute(listed);
    const std::string path = (folder == "/" ? "" : folder) + "/" + file.name;
    if (home)
        return path;
    const std::string topPath = KernelPath(top);
    if (topPath == "/")
        return path.substr(1);
    if (!topPath.empty() && path.starts_with(topPath + "/"))
        return path.substr(topPath.size() + 1);
    return path;
}

// The path escaped as in URLs, byte for byte: letters, digits, "-._~" and "/" stay as they are,
// every other byte is %XX.
std::string PercentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || (byte != 0 && std::strchr("-._~/", byte) != nullptr)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string DeletionDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The name of the n-th try (from 1) for the entry: the file's own, then "name.2", "name.3"...
// It is cut short, not inside a UTF-8 sequence, where it and ".trashinfo" would be longer than
// a name can be.
std::string EntryName(const std::string& name, int n) {
    const std::string number = n > 1 ? "." + std::to_string(n) : "";
    std::size_t keep = std::min(name.size(), NAME_MAX - std::strlen(kInfoSuffix) - number.size());
    for (std::size_t cut = keep; cut > 0 && cut < name.size(); --cut)
        if ((static_cast<unsigned char>(name[cut]) & 0xC0) != 0x80) {
            keep = cut;
            break;
        }
    return name.substr(0, keep) + number;
}

// Writes the entry's .trashinfo, made afresh (O_EXCL): 0, or an errno (EEXIST: the name is
// taken). Nothing is left behind when the writing fails.
int WriteInfo(int info, const std::string& name, const std::string& text) {
    CFileDescriptor fd(
        ::openat(info, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.IsOpen())
        return errno;
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
        const ssize_t n = ::write(fd.Get(), text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            error = n == 0 ? ENOSPC : errno;
    }
    // A file system that writes late tells of a full disk when the file is closed.
    if (::close(fd.Release()) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlinkat(info, name.c_str(), 0);
    return error;
}

// Renames the entry `from` of one folder to `to` in another, never over a name that is there:
// 0, or an errno (EEXIST: the name is taken).
int MoveInto(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
    if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that cannot be told not to replace: the name is looked at first. The
    // folders it moves into are the user's own, where no one else makes names.
    struct stat st {};
    if (::fstatat(toFolder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

} // namespace

bool MoveToTrash(const CCheckedFile& file, const FileStatus& matched, const std::string& listed,
                 std::string& reason) {
    const std::optional<Place> place = Locate(file.folder.Get(), file.name.c_str());
    if (!place)
        return Fail(reason, std::strerror(errno));
    const HomeTrash home = FindHomeTrash();
    bool inTrash = false;
    const CFileDescriptor top = ClimbToTop(file.folder.Get(), home.trash, inTrash, reason);
    if (!top.IsOpen())
        return false;
    if (inTrash)
        return Fail(reason, kInTrashReason);
    const bool toHome = home.mount && place->SameMount(*home.mount);
    const CFileDescriptor trash =
        toHome ? OpenHomeTrash(home.path, reason) : OpenVolumeTrash(top.Get(), reason);
    const CFileDescriptor files =
        trash.IsOpen() ? OpenOwnFolder(trash.Get(), "files", false, reason) : CFileDescriptor();
    const CFileDescriptor info =
        files.IsOpen() ? OpenOwnFolder(trash.Get(), "info", false, reason) : CFileDescriptor();
    if (!info.IsOpen())
        return false;

    const std::string text =
        "[Trash Info]\nPath=" + PercentEncoded(OriginalPath(file, top.Get(), toHome, listed)) +
        "\nDeletionDate=" + DeletionDate() + "\n";
    for (int n = 1;; ++n) {
        const std::string name = EntryName(file.name, n);
        const std::string infoName = name + kInfoSuffix;
        const int written = WriteInfo(info.Get(), infoName, text);
        if (written == EEXIST)
            continue;
        if (written != 0)
            return Fail(reason, std::strerror(written));
        const int moved = MoveInto(file.folder.Get(), file.name, files.Get(), name);
        if (moved == 0) {
            // The name may have been given to another file since the re-check: that one goes
            // back where it was.
            struct stat st {};
            if (::fstatat(files.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                SameFile(st, matched, Ctime::Ignored))
                return true;
            if (MoveInto(files.Get(), name, file.folder.Get(), file.name) == 0)
                ::unlinkat(info.Get(), infoName.c_str(), 0);
            return Fail(reason, kChangedReason);
        }
        ::unlinkat(info.Get(), infoName.c_str(), 0);
        // A name in files/ without its .trashinfo is left alone.
        if (moved == EEXIST)
            continue;
        return Fail(reason, moved == EXDEV ? kTrashElsewhereReason : std::strerror(moved));
    }
}
