#include "DeviceKind.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

// A small sysfs of its own: a spinning SATA disk with a partition, a solid-state disk, a
// virtio disk that says it spins, a device mapped onto the partition, and a tmpfs.
class DeviceKindTest : public ::testing::Test {
protected:
    void SetUp() override {
        Disk("devices/pci/ata1/block/sda", "1");
        dir.MakeDir("devices/pci/ata1/block/sda/sda1");
        Disk("devices/pci/nvme/block/nvme0n1", "0");
        Disk("devices/pci/virtio1/block/vda", "1");
        Disk("devices/virtual/block/dm-0", "0");
        dir.MakeDir("devices/virtual/block/dm-0/slaves");
        fs::create_directory_symlink(dir / "devices/pci/ata1/block/sda/sda1",
                                     dir / "devices/virtual/block/dm-0/slaves/sda1");
        Link(8, 1, "devices/pci/ata1/block/sda/sda1");
        Link(8, 0, "devices/pci/ata1/block/sda");
        Link(259, 0, "devices/pci/nvme/block/nvme0n1");
        Link(254, 0, "devices/pci/virtio1/block/vda");
        Link(253, 0, "devices/virtual/block/dm-0");
    }
    void Disk(const std::string& path, const std::string& rotational) {
        dir.WriteFile(path + "/queue/rotational", rotational + "\n");
    }
    void Link(unsigned major, unsigned minor, const std::string& target) {
        dir.MakeDir("dev/block");
        fs::create_directory_symlink(dir / target, dir / ("dev/block/" + std::to_string(major) +
                                                          ":" + std::to_string(minor)));
    }

    TempDir dir;
};

TEST_F(DeviceKindTest, TellsSpinningDisksFromTheRest) {
    const struct {
        unsigned major, minor;
        bool rotational;
    } cases[] = {
        {8, 0, true},    // the spinning disk
        {8, 1, true},    // its partition
        {259, 0, false}, // solid state
        {254, 0, false}, // a virtual disk that says it spins
        {253, 0, true},  // mapped onto the spinning partition
        {0, 42, false},  // tmpfs and the like
        {65, 3, false},  // unknown to sysfs
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRotationalDevice(makedev(c.major, c.minor), dir.Path()), c.rotational)
            << c.major << ":" << c.minor;
}

} // namespace
