#pragma once

#include "FileIdentities.h"
#include "FileSampler.h"
#include "ThreadSchedule.h"

#include <cstdint>
#include <utility>
#include <vector>

class CSearchCore;

// The matching pass of a run. It gives the records, counters, status texts and progress calls
// of the plain pass that compares every file with every later file, but visits only the later
// files of the same size and checksum, reads each file at most once for its checksum, and
// sorts files of one checksum into classes of equal content instead of comparing every pair.
class CDuplicateMatcher {
public:
    // identities and sizes[i] are those of file i from the size pass (valid where its size
    // text is not empty). The sizes are let go once the files are grouped.
    CDuplicateMatcher(CSearchCore& core, const CFileIdentities& identities,
                      std::vector<std::int64_t> sizes);

    void Run();

private:
    enum class State : std::uint8_t { Waiting, Ready, Failed };
    struct Group {
        std::int64_t size = 0;   // of each of its files
        std::uint32_t begin = 0; // range in m_order
        std::uint32_t end = 0;
        std::uint32_t firstItem = 0; // its items in m_items; the last one matches
        std::uint32_t matchItem = 0;
        // (original, duplicate) as places in m_order
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        std::size_t reported = 0; // pairs already recorded
    };
    // One piece of work for either thread: checksumming a part of a large group, or matching
    // a group (checksumming it first when it is small).
    struct Item {
        std::uint32_t group;
        std::uint32_t begin; // range in m_order to checksum; empty for a large group's match
        std::uint32_t end;
        bool match;
    };

    void BuildGroups();
    void BuildItems();
    void KeepFirstOfEachFile(std::vector<std::uint32_t>& members) const;
    bool DoItem(std::size_t item, int thread);
    bool Checksum(const Group& group, std::uint32_t begin, std::uint32_t end, bool keep,
                  int thread);
    bool Match(Group& group, int thread);
    bool SplitByContent(Group& group, std::size_t begin, std::size_t end, int thread);
    int Equal(const Group& group, std::uint32_t a, std::uint32_t b, int thread);
    bool Hash(const Group& group, std::uint32_t at, ContentHash& hash, int thread);

    CSearchCore& m_core;
    const CFileIdentities& m_identities;
    std::vector<std::int64_t> m_sizes;
    std::vector<std::uint32_t> m_order; // candidates by size, each size's files in scan order
    // Per place in m_order: its file's checksum (valid when Ready) and state. Written only by
    // the item that owns the place, read by later items of its group and after its match.
    std::vector<std::uint32_t> m_crcs;
    std::vector<State> m_states;
    std::vector<Group> m_groups; // in the scan order of their first files
    std::vector<Item> m_items;   // group by group, in that order
    CThreadSchedule* m_schedule = nullptr;
    // What each thread keeps for the group at hand: the sampler's buffers, the kept bytes, per
    // place in the group where its kept bytes start, the places in checksum order, and the
    // content hashes of the files of one checksum still to sort into classes.
    struct ThreadState {
        explicit ThreadState(const CCrc32& crc) : sampler(crc) {}
        CFileSampler sampler;
        std::vector<unsigned char> kept;
        std::vector<std::uint32_t> keptAt;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> byCrc; // (crc, place)
        std::vector<std::pair<ContentHash, std::uint32_t>> byHash;  // (hash, place)
    };
    std::vector<ThreadState> m_threads; // indexed by the schedule's thread number
};
