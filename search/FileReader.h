#pragma once

#include "FileDescriptor.h"
#include "FileStatus.h"
#include "SearchFlags.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The one way the search reads a listed file, for the checksum and the comparison alike.
//
// A file is opened without following a symbolic link and without blocking (a FIFO swapped in
// since the size pass must not stop the worker), then fstat'ed: anything but the regular file
// the size pass saw (device, inode, size) is a file that could not be read. No read goes past
// that size, so a file swapped for /dev/zero or grown since is never read without end, and a
// short read is retried until the block is full or the file ends.
class CFileReader {
public:
    // Files are read in blocks of this many bytes.
    static constexpr std::size_t kBlockSize = 16384;
    // Files up to this size are checksummed whole; larger ones over their first and last
    // half of it.
    static constexpr std::int64_t kSampleSize = 327680;

    // True when path (of any length) opened and is still the regular file expected describes.
    bool Open(const char* path, const FileStatus& expected);
    // Fills buffer with up to kBlockSize bytes: the count, below kBlockSize only at the end of
    // the file (or of its recorded size), or -1 when a read fails or the run was stopped.
    long ReadBlock(unsigned char* buffer) { return Read(buffer, kBlockSize); }
    // The same with up to size bytes.
    long Read(unsigned char* buffer, std::size_t size);
    // Moves to this many bytes before the recorded end.
    bool SeekFromEnd(std::int64_t bytes);
    // The open file's descriptor, for asking where its blocks lie.
    int Descriptor() const { return m_fd.Get(); }

private:
    CFileDescriptor m_fd;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
};

// What a byte comparison of two files found. Undecided: a file could not be read whole at its
// recorded size, or the run was stopped, so nothing is proven either way.
enum class Comparison : std::uint8_t { Identical, Different, Undecided };

namespace file_reading {

constexpr int kSampleBlocks = static_cast<int>(CFileReader::kSampleSize / CFileReader::kBlockSize);
// After this many blocks a sampled read moves to the last half of the sample.
constexpr int kHeadBlocks = kSampleBlocks / 2;

} // namespace file_reading

// Reads the blocks a checksum covers and hands each to use(buffer, count): every block up to
// the short one that ends the file or, when sampled, the first kHeadBlocks and then the last
// kHeadBlocks. read(file, buffer) reads one block. False when a read failed or the run was
// stopped.
template <class Read, class Use>
bool ReadChecksumBlocks(CFileReader& file, bool sampled, unsigned char* buffer, Read&& read,
                        Use&& use) {
    using namespace file_reading;
    for (int block = 0; !sampled || block < kSampleBlocks; ++block) {
        if (!SearchActive())
            return false;
        const long count = read(file, buffer);
        if (count < 0)
            return false;
        use(buffer, static_cast<std::size_t>(count));
        if (static_cast<std::size_t>(count) < CFileReader::kBlockSize)
            break;
        if (sampled && block == kHeadBlocks - 1 && !file.SeekFromEnd(CFileReader::kSampleSize / 2))
            return false;
    }
    return true;
}

// Compares two open files block by block; undecided when a read failed, the lengths differ, or
// the run was stopped.
template <class Read>
Comparison CompareBlocks(CFileReader& a, CFileReader& b, unsigned char* bufferA,
                         unsigned char* bufferB, Read&& read) {
    using namespace file_reading;
    for (;;) {
        if (!SearchActive())
            return Comparison::Undecided;
        const long countA = read(a, bufferA);
        if (countA < 0)
            return Comparison::Undecided;
        const long countB = read(b, bufferB);
        if (countB < 0)
            return Comparison::Undecided;
        // Unequal counts are tested before the end: one file ending while the other still
        // gives bytes means one changed since its size was read, which proves nothing equal.
        if (countA != countB)
            return Comparison::Undecided;
        if (countA == 0)
            return Comparison::Identical;
        if (!SearchActive())
            return Comparison::Undecided;
        if (std::memcmp(bufferA, bufferB, static_cast<std::size_t>(countA)) != 0)
            return Comparison::Different;
    }
}
