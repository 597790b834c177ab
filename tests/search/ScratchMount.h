#pragma once

#include <cstdlib>
#include <string>
#include <sys/mount.h>

// A file system of its own mounted at a folder for one test, unmounted at the end: a tmpfs, or
// an ext4 or a btrfs in an image file (btrfs can clone; the other two cannot). Mounting needs
// root and a system that allows it; Error() says why it is not mounted, for the test to skip
// with.
class ScratchMount {
public:
    enum class Kind { Tmpfs, Ext4, Btrfs };

    ScratchMount(Kind kind, const std::string& dir, const std::string& image) : m_dir(dir) {
        if (kind == Kind::Tmpfs) {
            if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=4m") != 0)
                m_error = "cannot mount a tmpfs here";
        } else {
            // Sparse: the image takes only what the file system writes to it. A btrfs keeps no
            // file's data inline in its metadata, so that every file has extents a clone shares.
            const bool btrfs = kind == Kind::Btrfs;
            const std::string make = "truncate -s 200M '" + image + "' && " +
                                     (btrfs ? "mkfs.btrfs -q '" : "mkfs.ext4 -q -F '") + image +
                                     "' >/dev/null 2>&1 && mount -o loop" +
                                     (btrfs ? ",max_inline=0 '" : " '") + image + "' '" + dir +
                                     "' 2>/dev/null";
            if (std::system(make.c_str()) != 0)
                m_error = std::string("cannot make and loop-mount ") +
                          (btrfs ? "a btrfs image here (btrfs-progs, root)"
                                 : "an ext4 image here (e2fsprogs, root)");
        }
        m_mounted = m_error.empty();
    }
    ~ScratchMount() {
        if (m_mounted)
            ::umount2(m_dir.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    const std::string& Error() const { return m_error; }

private:
    std::string m_dir;
    std::string m_error;
    bool m_mounted = false;
};
