#pragma once

#include "ContentHash.h"
#include "Crc32.h"
#include "FileReader.h"
#include "FileStatus.h"

#include <cstdint>
#include <string>
#include <vector>

// The reads of the matching pass: the sampled CRC-32 of a file and the byte comparison of two
// files, giving what CCrc32::GetSampledCrc and CCrc32::CompareFiles give for files that do not
// change during the run, without their repeated status queries and with buffers reused across
// calls. Each file is given with its status from the size pass, which already stat'ed every
// file once; a file that is no longer that file is one that could not be read.
class CFileSampler {
public:
    // Compared files are read compareChunk bytes at a time, each in turn: more than a block
    // where a disk seeks between the two files.
    explicit CFileSampler(const CCrc32& crc, std::size_t compareChunk = CFileReader::kBlockSize);

    // The checksum (complemented, as shown), or false when the file cannot be opened or read, is
    // no longer the file of the status, or the run was stopped. With keep, a file checksummed
    // whole also has its bytes appended there, so that comparing it later needs no second read
    // (on failure, keep may hold part of them).
    bool SampledCrc(const char* path, const FileStatus& status, std::uint32_t& crc,
                    std::vector<unsigned char>* keep = nullptr);
    // Undecided when either file cannot be opened or read, is no longer the file of its status,
    // the lengths differ or the run was stopped.
    Comparison Compare(const char* pathA, const FileStatus& statusA, const char* pathB,
                       const FileStatus& statusB);
    // The hash of the whole file, or false when it cannot be opened or read, is no longer the
    // file of the status, or the run was stopped.
    bool FullHash(const char* path, const FileStatus& status, ContentHash& hash);

private:
    const CCrc32& m_crc;
    const std::size_t m_compareChunk;
    std::vector<unsigned char> m_bufferA;
    std::vector<unsigned char> m_bufferB;
    CContentHasher m_hasher;
};
