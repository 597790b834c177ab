#pragma once

#include "DiskOrderReadAhead.h"
#include "FileIdentities.h"
#include "FileSampler.h"
#include "MatchInput.h"
#include "ThreadSchedule.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The matching pass of a run. It gives the records, counters, status texts and progress calls
// of the plain pass that compares every file with every later file, but visits only the later
// files of the same size and checksum, reads each file at most once for its checksum, and
// sorts files of one checksum into classes of equal content instead of comparing every pair.
class CDuplicateMatcher {
public:
    // The sizes are let go once the files are grouped.
    CDuplicateMatcher(CMatchInput input, CMatchSink& sink);

    void Run();

private:
    enum class State : std::uint8_t { Waiting, Ready, Failed };
    // Files of one checksum that the comparisons with their first file found not all equal:
    // the first file, hashed, and the range of Compared::places still to hash and sort.
    struct Split {
        std::uint32_t first;
        ContentHash firstHash;
        std::uint32_t begin;
        std::uint32_t end;
    };
    // What one slice of a group's comparisons found, from the comparisons to the match: its
    // pairs and splits. The hash parts each write a slice of hashes and states.
    struct Compared {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        std::vector<Split> splits;
        std::vector<std::uint32_t> places;
        std::vector<ContentHash> hashes; // per entry of places, valid when Ready
        std::vector<State> states;
    };
    struct Group {
        std::int64_t size = 0;   // of each of its files
        std::uint32_t begin = 0; // range in m_order
        std::uint32_t end = 0;
        std::uint32_t firstItem = 0; // its items in m_items, from the first to the match
        std::uint32_t compareItem = 0;
        std::uint32_t hashItem = 0;
        std::uint32_t matchItem = 0;
        // (original, duplicate) as places in m_order
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        std::size_t reported = 0;       // pairs already recorded
        std::vector<Compared> compared; // one per slice of its comparisons, until its match
        std::uint32_t checksummed = 0;  // files checksummed in the groups before it
    };
    // A group of a few files is one Match item. A larger one is checksummed in parts, then its
    // files of one checksum are compared with their first (Compare, in slices of the checksum
    // values), those not all equal are hashed in parts (HashPart), and the Match sorts them
    // into classes.
    enum class ItemKind : std::uint8_t { ChecksumPart, Compare, HashPart, Match };
    struct Item {
        std::uint32_t group;
        // ChecksumPart, and Match of a group in one item: the places [begin, end) to
        // checksum. Compare and HashPart: slice begin of end slices of the checksum values, or
        // of the places to hash.
        std::uint32_t begin;
        std::uint32_t end;
        ItemKind kind;
    };
    // What each thread keeps for the group at hand: the sampler's buffers, the kept bytes, per
    // place in the group where its kept bytes start (empty when the group keeps none), the
    // places in checksum order, and the content hashes of the files of one checksum to sort
    // into classes.
    struct ThreadState {
        ThreadState(const CCrc32& crc, int number, std::size_t compareChunk)
            : number(number), sampler(crc, compareChunk) {}
        int number; // the schedule's
        CFileSampler sampler;
        std::vector<unsigned char> kept;
        std::vector<std::uint32_t> keptAt;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> byCrc; // (crc, place)
        std::vector<std::pair<ContentHash, std::uint32_t>> byHash;  // (hash, place)
    };

    void BuildGroups();
    void BuildItems(std::uint32_t threads);
    std::unique_ptr<CDiskOrderReadAhead> ReadAheadOnSpinningDisks();
    bool ReadAheadTarget(std::uint32_t k, const std::vector<bool>& spinning, const char*& path,
                         FileStatus& expected) const;
    void KeepFirstOfEachFile(std::vector<std::uint32_t>& members) const;
    bool DoItem(std::size_t item, ThreadState& thread);
    bool MatchWhole(Group& group, const Item& item, ThreadState& thread);
    bool AwaitItems(std::uint32_t begin, std::uint32_t end, ThreadState& thread);
    bool Checksum(const Group& group, std::uint32_t begin, std::uint32_t end, bool keep,
                  ThreadState& thread);
    bool CompareWithFirsts(Group& group, std::uint32_t slice, std::uint32_t slices,
                           ThreadState& thread);
    bool CompareWithFirst(const Group& group, std::size_t begin, std::size_t end,
                          Compared& compared, ThreadState& thread);
    bool HashSlice(Group& group, std::uint32_t slice, std::uint32_t slices, ThreadState& thread);
    bool Match(Group& group, ThreadState& thread);
    bool SplitByHash(Group& group, const Compared& compared, const Split& split,
                     ThreadState& thread);
    Comparison Equal(const Group& group, std::uint32_t a, std::uint32_t b, ThreadState& thread);
    bool Hash(const Group& group, std::uint32_t at, ContentHash& hash, ThreadState& thread);
    static std::uint32_t KeptAt(const ThreadState& thread, const Group& group, std::uint32_t at);

    CMatchInput m_input;
    CMatchSink& m_sink;
    const CFileIdentities& m_identities;
    std::vector<std::int64_t>& m_sizes;
    std::vector<std::uint32_t> m_order; // candidates by size, each size's files in scan order
    // Per place in m_order: its file's checksum (valid when Ready) and state. Written only by
    // the item that owns the place, read by later items of its group and after its match.
    std::vector<std::uint32_t> m_crcs;
    std::vector<State> m_states;
    std::vector<Group> m_groups; // in the scan order of their first files
    std::vector<Item> m_items;   // group by group, in that order
    CThreadSchedule* m_schedule = nullptr;
    // Only where files lie on a spinning disk; the schedule then has no helpers, so that the
    // caller checksums the files one after another in the order the read-ahead was given.
    CDiskOrderReadAhead* m_readAhead = nullptr;
    // The bytes of every file in a group, and of those in groups matched so far.
    std::int64_t m_bytesToRead = 0;
    std::atomic<std::int64_t> m_bytesMatched{0};
    std::vector<ThreadState> m_threads; // indexed by the schedule's thread number
};
