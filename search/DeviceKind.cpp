#include "DeviceKind.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// How far a loop device's backing file or a mapped device's disks are followed.
constexpr int kMaxDepth = 8;

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool IsRotationalBlock(const fs::path& devicePath, const std::string& sysRoot, int depth);

bool IsRotationalNumbers(unsigned major, unsigned minor, const std::string& sysRoot, int depth) {
    // Major 0 is not a block device: tmpfs, overlays, network and FUSE file systems.
    if (major == 0 || depth > kMaxDepth)
        return false;
    std::error_code error;
    const fs::path link =
        fs::path(sysRoot) / "dev/block" / (std::to_string(major) + ":" + std::to_string(minor));
    const fs::path device = fs::canonical(link, error);
    return !error && IsRotationalBlock(device, sysRoot, depth);
}

bool IsRotationalBlock(const fs::path& devicePath, const std::string& sysRoot, int depth) {
    std::error_code error;
    // A partition has no queue of its own: its disk, one folder up, has.
    fs::path disk = devicePath;
    if (!fs::exists(disk / "queue", error))
        disk = disk.parent_path();
    const std::string name = disk.filename().string();
    const std::string backing = FirstLine(disk / "loop/backing_file");
    if (!backing.empty()) {
        struct stat st;
        return ::stat(backing.c_str(), &st) == 0 &&
               IsRotationalNumbers(major(st.st_dev), minor(st.st_dev), sysRoot, depth + 1);
    }
    if (fs::is_directory(disk / "slaves", error) && !fs::is_empty(disk / "slaves", error)) {
        for (const fs::directory_entry& slave : fs::directory_iterator(disk / "slaves", error))
            if (IsRotationalBlock(fs::canonical(slave.path(), error), sysRoot, depth + 1))
                return true;
        return false;
    }
    if (FirstLine(disk / "queue/rotational") != "1")
        return false;
    const bool virtualDisk = name.rfind("vd", 0) == 0 || name.rfind("xvd", 0) == 0;
    return !virtualDisk;
}

} // namespace

bool IsRotationalDevice(std::uint64_t device, const std::string& sysRoot) {
    return IsRotationalNumbers(major(device), minor(device), sysRoot, 0);
}
