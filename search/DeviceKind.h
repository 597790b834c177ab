#pragma once

#include <cstdint>
#include <string>

// Whether the files of a device (a st_dev) lie on a spinning disk, where reads in parallel
// only make the head seek back and forth. Virtual disks (virtio, Xen) report themselves as
// spinning for want of knowing, and are taken as not; a loop device is what its backing file
// lies on; a mapped or RAID device spins when one of the disks below it does. Anything that
// cannot be told (no block device, no sysfs) is taken as not spinning. sysRoot is where
// sysfs is mounted.
bool IsRotationalDevice(std::uint64_t device, const std::string& sysRoot = "/sys");
