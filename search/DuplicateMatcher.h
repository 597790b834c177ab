#pragma once

#include "FileSampler.h"
#include "FileStatus.h"

#include <cstdint>
#include <vector>

class CSearchCore;

// The matching pass of a run. It gives the records, counters, status texts and progress calls
// of the plain pass that compares every file with every later file, but visits only the later
// files of the same size and checksum, and checksums each file at most once.
class CDuplicateMatcher {
public:
    // identities[i] is the stat of file i from the size pass (valid where its size text is
    // not empty).
    CDuplicateMatcher(CSearchCore& core, const std::vector<FileStatus>& identities);

    void Run();

private:
    enum class State : std::uint8_t { Out, Waiting, Ready, Failed, Duplicate };
    struct Entry {
        State state = State::Out;
        std::uint32_t crc = 0;
        std::uint32_t group = 0; // index into m_groups
        std::uint32_t next = 0;  // next later file of the same size and checksum, or kNone
    };
    struct Group {
        std::uint32_t begin = 0; // range in m_order
        std::uint32_t end = 0;
        bool checksummed = false;
    };

    void BuildGroups();
    void KeepFirstOfEachFile(std::vector<std::uint32_t>& members) const;
    bool Checksum(Group& group);
    void Turn(std::uint32_t i);

    CSearchCore& m_core;
    const std::vector<FileStatus>& m_identities;
    CFileSampler m_sampler;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_order; // candidates by size, each size's files in scan order
    std::vector<Group> m_groups;
};
