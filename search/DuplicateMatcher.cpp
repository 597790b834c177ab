#include "DuplicateMatcher.h"

#include "Crc32.h"
#include "PackedStringList.h"
#include "RunPlan.h"
#include "SearchFlags.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <queue>
#include <tuple>

// Terms. A place is an entry of m_order: one candidate file, the files of each size together
// in scan order. A group is the places of one size. A class is the files of a group of equal
// content. An item is one piece of work of the schedule, done by whichever thread claims it,
// in order. A turn is file i's step of the plain pass: its status text and progress, then the
// records whose original is i.
//
// Order of work. The plain pass takes each file i in scan order and walks every later file j;
// a pair counts only when both size texts are equal, both sampled checksums succeed and agree,
// and (fast checking off) the byte comparison says identical; j is then a duplicate of i and
// takes part in nothing more. Only files of one size can pair, and what happens among them
// depends on nothing else, so:
//
//  1. Before the first turn the candidates (sized, not empty, regular, the first name of each
//     device and inode) are put in groups by size, each group in scan order. A size with one
//     file can never pair, so that file is never read.
//  2. A group is matched as a whole: each file checksummed once, in scan order; only files of
//     one checksum can pair. With fast checking each is a duplicate of the first of them.
//     Else they are split into classes of equal content: compared with the first as they
//     come while all are equal, and once one differs, the rest hashed whole (128 bits) and
//     each compared byte by byte only with the first files of classes of its hash. A hash
//     never makes a pair; a file that cannot be read whole pairs with nothing. The first of
//     each class is the original of the others. That gives the plain pass's pairs without
//     comparing different files pair by pair; sorted by original, its order. Small files keep
//     their bytes from the checksum read, so neither hash nor comparison reads them again.
//  3. Groups are matched in the scan order of their first files by this thread and helpers,
//     one per processor (one in all where a disk spins), ahead of need. A group of more than
//     kPartSize files takes four steps of items, each waiting for the one before: its
//     checksums in parts, the comparisons with first files in slices of the checksum values
//     (they find the files to hash), the hashing in parts, and the match, which sorts the
//     hashed files into classes. So its reads are shared out among all threads, and no file
//     is read more often than when the group is one item. The turns go in scan order on this
//     thread and report exactly as the plain pass does: turn i records the pairs whose
//     original is i, waiting for its group if needed.
//
// The items and the threads:
//
//   groups, in the scan order of their first files:
//     small group:  [Match: checksum, compare, hash, sort into classes]
//     large group:  [ChecksumPart]...[ChecksumPart] -> [Compare] x T -> [HashPart] x T -> [Match]
//                    reads shared out                 slices of the     files that      classes,
//                                                     checksum values   differed        pairs
//   items:  m_items, claimed in order by whichever thread is free (CThreadSchedule); an item
//           waits only for the earlier items of its own group
//   this thread:   turn 0, 1, 2, ... in scan order; turn i waits for the Match of the group
//                  whose first file is i, then records the pairs whose original is i
//   helpers:       m_input.plan.matchHelpers of them, T = helpers + 1; none where a disk spins
//   read-ahead:    where a disk spins, one thread reads the files of a window in their order
//                  on disk (CDiskOrderReadAhead) and this thread checksums them from memory
//
// The results equal the plain pass's as long as files do not change during the run: a file
// that fails to be read fails in every pair, as it does there, and so does anything but a
// regular file, which the checksum never reads. A file swapped or changed since the size pass
// fails to be read (CFileReader), so it is never part of a pair; a pair is only ever made
// by a byte comparison that agreed.

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Bytes are kept only of files this small, and only while a group's bytes stay within the
// budget, so keeping them never costs much memory.
constexpr std::int64_t kKeepFileLimit = 65536;
constexpr std::int64_t kKeepBudget = 1 << 20;
// A group with more files than this is checksummed and hashed in parts, at most this many files
// a checksum part and at least one part per thread.
constexpr std::uint32_t kPartSize = 256;
// Where a disk spins, two files compared are read this much at a time each: block by block,
// the head would move from one to the other every time the kernel's read-ahead (128 KiB on a
// SATA disk) runs out.
constexpr std::size_t kSpinningCompareChunk = 4 << 20;

} // namespace

CDuplicateMatcher::CDuplicateMatcher(CMatchInput input, CMatchSink& sink)
    : m_input(std::move(input)), m_sink(sink), m_identities(m_input.identities),
      m_sizes(m_input.sizes) {}

void CDuplicateMatcher::Run() {
    BuildGroups();
    const std::unique_ptr<CDiskOrderReadAhead> readAhead = ReadAheadOnSpinningDisks();
    m_readAhead = readAhead.get();
    const int helpers = m_readAhead ? 0 : m_input.plan.matchHelpers;
    BuildItems(static_cast<std::uint32_t>(helpers) + 1);
    m_threads.reserve(static_cast<std::size_t>(helpers) + 1);
    for (int t = 0; t <= helpers; ++t)
        m_threads.emplace_back(m_input.crc, t,
                               m_readAhead ? kSpinningCompareChunk : CFileReader::kBlockSize);
    CThreadSchedule schedule(
        m_items.size(), helpers,
        [this](std::size_t item, int thread) {
            return DoItem(item, m_threads[static_cast<std::size_t>(thread)]);
        },
        m_input.plan.helperNice);
    m_schedule = &schedule;
    const auto count = static_cast<std::uint32_t>(m_input.sizeTexts.size());
    // The groups begun, with pairs still to record, by the original of their next pair. A file
    // is in one group at most, so the originals of one turn are all in one group.
    using Next = std::pair<std::uint32_t, std::uint32_t>; // (original, group)
    std::priority_queue<Next, std::vector<Next>, std::greater<>> pending;
    std::uint32_t begun = 0;
    std::int64_t bytesReported = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!SearchActive())
            return;
        if (const std::int64_t read = m_bytesMatched.load(std::memory_order_relaxed);
            read != bytesReported) {
            m_sink.ReportBytesRead(read, m_bytesToRead);
            bytesReported = read;
        }
        m_sink.ReportTurn(i);
        if (begun < m_groups.size() && m_order[m_groups[begun].begin] == i) {
            const Group& group = m_groups[begun];
            if (!schedule.WaitForItem(group.matchItem))
                return;
            if (!group.pairs.empty())
                pending.emplace(m_order[group.pairs.front().first], begun);
            ++begun;
        }
        if (pending.empty() || pending.top().first != i)
            continue;
        Group& group = m_groups[pending.top().second];
        pending.pop();
        std::string crcText;
        for (;
             group.reported < group.pairs.size() && m_order[group.pairs[group.reported].first] == i;
             ++group.reported) {
            if (!SearchActive())
                return;
            const auto [original, duplicate] = group.pairs[group.reported];
            const std::uint32_t j = m_order[duplicate];
            if (crcText.empty())
                crcText = CrcText(m_crcs[original]);
            m_sink.AddDuplicateRecord(i, j, crcText, m_identities.Status(i, group.size),
                                      m_identities.Status(j, group.size));
        }
        if (group.reported < group.pairs.size())
            pending.emplace(m_order[group.pairs[group.reported].first],
                            static_cast<std::uint32_t>(&group - m_groups.data()));
    }
}

void CDuplicateMatcher::BuildGroups() {
    const CPackedStringList& sizeTexts = m_input.sizeTexts;
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t i = 0; i < sizeTexts.size(); ++i)
        if (!sizeTexts[i].empty() && m_sizes[i] > 0 && m_identities.IsRegular(i))
            candidates.push_back(i);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return m_sizes[a] < m_sizes[b]; });

    m_order.reserve(candidates.size());
    std::vector<std::uint32_t> members;
    std::size_t recordBound = 0;
    for (std::size_t at = 0; at < candidates.size();) {
        const std::int64_t size = m_sizes[candidates[at]];
        std::size_t end = at + 1;
        while (end < candidates.size() && m_sizes[candidates[end]] == size)
            ++end;
        if (end - at >= 2) {
            members.assign(candidates.begin() + at, candidates.begin() + end);
            KeepFirstOfEachFile(members);
            if (members.size() >= 2) {
                Group group;
                group.size = size;
                group.begin = static_cast<std::uint32_t>(m_order.size());
                m_order.insert(m_order.end(), members.begin(), members.end());
                group.end = static_cast<std::uint32_t>(m_order.size());
                m_groups.push_back(std::move(group));
                recordBound += members.size() - 1;
                m_bytesToRead += size * static_cast<std::int64_t>(members.size());
            }
        }
        at = end;
    }
    std::vector<std::uint32_t>().swap(candidates);
    std::vector<std::int64_t>().swap(m_sizes);
    m_sink.ReserveRecords(recordBound);
    m_crcs.resize(m_order.size());
    m_states.resize(m_order.size(), State::Waiting);

    std::sort(m_groups.begin(), m_groups.end(),
              [&](const Group& a, const Group& b) { return m_order[a.begin] < m_order[b.begin]; });
}

// Names of one device and inode are one file: deleting one of them frees nothing, so only the
// first in scan order is matched. Same inode implies same size, so looking within a size is
// enough. Members come and stay in scan order.
void CDuplicateMatcher::KeepFirstOfEachFile(std::vector<std::uint32_t>& members) const {
    std::vector<std::uint32_t> byFile(members);
    std::sort(byFile.begin(), byFile.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::tuple(m_identities.DeviceIndex(a), m_identities.Inode(a), a) <
               std::tuple(m_identities.DeviceIndex(b), m_identities.Inode(b), b);
    });
    std::vector<bool> later(members.size(), false);
    bool any = false;
    for (std::size_t k = 1; k < byFile.size(); ++k) {
        if (m_identities.SameFile(byFile[k - 1], byFile[k])) {
            const auto pos = std::lower_bound(members.begin(), members.end(), byFile[k]);
            later[static_cast<std::size_t>(pos - members.begin())] = true;
            any = true;
        }
    }
    if (!any)
        return;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < members.size(); ++k)
        if (!later[k])
            members[kept++] = members[k];
    members.resize(kept);
}

void CDuplicateMatcher::BuildItems(std::uint32_t threads) {
    const auto add = [this](std::uint32_t g, std::uint32_t begin, std::uint32_t end,
                            ItemKind kind) {
        m_items.push_back({g, begin, end, kind});
    };
    for (std::uint32_t g = 0; g < m_groups.size(); ++g) {
        Group& group = m_groups[g];
        group.firstItem = static_cast<std::uint32_t>(m_items.size());
        const std::uint32_t count = group.end - group.begin;
        if (count <= kPartSize) {
            add(g, group.begin, group.end, ItemKind::Match);
        } else {
            const std::uint32_t parts = std::max((count + kPartSize - 1) / kPartSize, threads);
            for (std::uint32_t part = 0; part < parts; ++part)
                add(g,
                    group.begin + static_cast<std::uint32_t>(std::uint64_t{count} * part / parts),
                    group.begin +
                        static_cast<std::uint32_t>(std::uint64_t{count} * (part + 1) / parts),
                    ItemKind::ChecksumPart);
            group.compareItem = static_cast<std::uint32_t>(m_items.size());
            for (std::uint32_t slice = 0; slice < threads; ++slice)
                add(g, slice, threads, ItemKind::Compare);
            group.hashItem = static_cast<std::uint32_t>(m_items.size());
            for (std::uint32_t slice = 0; slice < threads; ++slice)
                add(g, slice, threads, ItemKind::HashPart);
            add(g, group.end, group.end, ItemKind::Match);
            group.compared.resize(threads);
        }
        group.matchItem = static_cast<std::uint32_t>(m_items.size() - 1);
    }
}

// A spinning disk seeks between every two files read in matching's order, and more so with
// more than one reader. Where some files lie on one, they are read ahead in their order on
// disk, and the caller alone reads them again, from memory.
std::unique_ptr<CDiskOrderReadAhead> CDuplicateMatcher::ReadAheadOnSpinningDisks() {
    const std::vector<std::uint64_t> devices = m_identities.Devices();
    std::vector<bool> spinning(devices.size());
    for (std::size_t d = 0; d < devices.size(); ++d)
        spinning[d] = m_input.plan.ReadsInDiskOrder(devices[d]);
    if (std::find(spinning.begin(), spinning.end(), true) == spinning.end())
        return nullptr;
    std::uint32_t checksummed = 0;
    for (Group& group : m_groups) {
        group.checksummed = checksummed;
        checksummed += group.end - group.begin;
    }
    return std::make_unique<CDiskOrderReadAhead>(
        checksummed,
        [this, spinning = std::move(spinning)](std::uint32_t k, const char*& path,
                                               FileStatus& expected) {
            return ReadAheadTarget(k, spinning, path, expected);
        },
        m_input.plan.helperNice);
}

// The k-th file checksummed, when it lies on a spinning disk. On the read-ahead's thread: it
// reads only what stays as it is while matching runs.
bool CDuplicateMatcher::ReadAheadTarget(std::uint32_t k, const std::vector<bool>& spinning,
                                        const char*& path, FileStatus& expected) const {
    const auto after = std::upper_bound(
        m_groups.begin(), m_groups.end(), k,
        [](std::uint32_t value, const Group& group) { return value < group.checksummed; });
    const Group& group = *(after - 1);
    const std::uint32_t file = m_order[group.begin + (k - group.checksummed)];
    if (!spinning[m_identities.DeviceIndex(file)])
        return false;
    path = m_input.files.c_str(file);
    expected = m_identities.Status(file, group.size);
    return true;
}

// Runs on any thread; touches only the places of the item's own group. False when stopped.
bool CDuplicateMatcher::DoItem(std::size_t index, ThreadState& thread) {
    const Item& item = m_items[index];
    Group& group = m_groups[item.group];
    if (item.kind != ItemKind::Match || item.begin == item.end)
        thread.keptAt.clear(); // a group in parts keeps no bytes
    switch (item.kind) {
    case ItemKind::ChecksumPart:
        return Checksum(group, item.begin, item.end, false, thread);
    case ItemKind::Compare:
        return AwaitItems(group.firstItem, group.compareItem, thread) &&
               CompareWithFirsts(group, item.begin, item.end, thread);
    case ItemKind::HashPart:
        return AwaitItems(group.compareItem, group.hashItem, thread) &&
               HashSlice(group, item.begin, item.end, thread);
    case ItemKind::Match:
        break;
    }
    const bool matched =
        item.begin < item.end
            ? MatchWhole(group, item, thread)
            : AwaitItems(group.compareItem, group.matchItem, thread) && Match(group, thread);
    if (matched)
        m_bytesMatched.fetch_add(group.size * static_cast<std::int64_t>(group.end - group.begin),
                                 std::memory_order_relaxed);
    return matched;
}

// A group of a few files, all its steps on this thread.
bool CDuplicateMatcher::MatchWhole(Group& group, const Item& item, ThreadState& thread) {
    thread.keptAt.assign(group.end - group.begin, kNone);
    group.compared.resize(1);
    const bool keep = group.size <= kKeepFileLimit &&
                      static_cast<std::int64_t>(item.end - item.begin) * group.size <= kKeepBudget;
    const bool finished = Checksum(group, item.begin, item.end, keep, thread) &&
                          CompareWithFirsts(group, 0, 1, thread) &&
                          HashSlice(group, 0, 1, thread) && Match(group, thread);
    thread.kept.clear();
    return finished;
}

// Waits for the earlier items [begin, end) of the group at hand.
bool CDuplicateMatcher::AwaitItems(std::uint32_t begin, std::uint32_t end, ThreadState& thread) {
    for (std::uint32_t item = begin; item < end; ++item)
        if (!m_schedule->WaitForEarlierItem(item, thread.number))
            return false;
    return true;
}

// Checksums the places [begin, end) of one group, keeping their files' bytes when asked (only
// for a group checksummed whole).
bool CDuplicateMatcher::Checksum(const Group& group, std::uint32_t begin, std::uint32_t end,
                                 bool keep, ThreadState& thread) {
    const CPackedStringList& files = m_input.files;
    std::vector<unsigned char>& kept = thread.kept;
    kept.clear();
    for (std::uint32_t at = begin; at < end; ++at) {
        if (!SearchActive())
            return false;
        const std::size_t offset = kept.size();
        const std::uint32_t file = m_order[at];
        if (m_readAhead)
            m_readAhead->Await(group.checksummed + (at - group.begin));
        // The next file's record and path lie anywhere in memory: ask for them now, so that
        // they arrive while this file is opened and read.
        if (at + 1 < end) {
            const std::uint32_t next = m_order[at + 1];
            m_identities.Prefetch(next);
            __builtin_prefetch(files.c_str(next));
        }
        if (thread.sampler.SampledCrc(files.c_str(file), m_identities.Status(file, group.size),
                                      m_crcs[at], keep ? &kept : nullptr)) {
            m_states[at] = State::Ready;
            // Bytes of a file whose length is no longer its size are not kept: the comparison
            // then reads the file and finds out for itself.
            const bool whole = keep && kept.size() - offset == static_cast<std::size_t>(group.size);
            if (whole)
                thread.keptAt[at - group.begin] = static_cast<std::uint32_t>(offset);
            else
                kept.resize(offset);
        } else {
            m_states[at] = State::Failed;
            kept.resize(offset);
        }
    }
    return true;
}

// The pairs the comparisons with first files make, and the splits they find, for the files of
// the checksums in slice `slice` of `slices` of the checksum values (so all files of one
// checksum are in one slice, and the slices together hold each file once). Only files of one
// checksum can pair. With fast checking each of them is a duplicate of the first; else each
// is compared with the first while all are equal. Done again from the start when redone after
// its first try threw (say, memory ran short), so no pair is recorded twice.
bool CDuplicateMatcher::CompareWithFirsts(Group& group, std::uint32_t slice, std::uint32_t slices,
                                          ThreadState& thread) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& byCrc = thread.byCrc;
    byCrc.clear();
    for (std::uint32_t at = group.begin; at < group.end; ++at)
        if (m_states[at] == State::Ready && (std::uint64_t{m_crcs[at]} * slices >> 32) == slice)
            byCrc.emplace_back(m_crcs[at], at);
    std::sort(byCrc.begin(), byCrc.end());
    Compared& compared = group.compared[slice];
    compared = Compared{};
    for (std::size_t run = 0; run < byCrc.size();) {
        std::size_t end = run + 1;
        while (end < byCrc.size() && byCrc[end].first == byCrc[run].first)
            ++end;
        if (m_input.fast) {
            for (std::size_t k = run + 1; k < end; ++k)
                compared.pairs.emplace_back(byCrc[run].second, byCrc[k].second);
        } else if (end - run >= 2 && !CompareWithFirst(group, run, end, compared, thread)) {
            return false;
        }
        run = end;
    }
    compared.hashes.resize(compared.places.size());
    compared.states.assign(compared.places.size(), State::Waiting);
    return SearchActive();
}

// The files of one checksum, entries [begin, end) of the thread's checksum order, in scan
// order. The plain pass compares each with every later one; among files that can be read
// whole the byte comparison is an equivalence, so that comes to classes of equal content, the
// first file of each the original of the others. A file that cannot be read whole is
// undecided in every pair, so it pairs with nothing and is no class's first. While there is
// one class, each file is compared with its first as it comes (all equal: no file read more
// than the plain pass reads it); once one differs, the rest are a split, to be hashed whole
// and compared only where the hashes are equal, so different files are never compared pair by
// pair.
bool CDuplicateMatcher::CompareWithFirst(const Group& group, std::size_t begin, std::size_t end,
                                         Compared& compared, ThreadState& thread) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& byCrc = thread.byCrc;
    std::uint32_t first = byCrc[begin].second;
    ContentHash firstHash;
    std::size_t next = begin + 1;
    for (;; ++next) {
        if (next == end)
            return true;
        if (!SearchActive())
            return false;
        const std::uint32_t at = byCrc[next].second;
        const Comparison same = Equal(group, first, at, thread);
        if (same == Comparison::Identical) {
            compared.pairs.emplace_back(first, at);
            continue;
        }
        // The last file, and not a copy of the first: nothing is left to pair, so nothing is
        // hashed (a pair of files that differ costs one comparison, as in the plain pass).
        if (next + 1 == end)
            return true;
        // Either file may be the one that cannot be read whole.
        if (!Hash(group, first, firstHash, thread)) {
            first = at;
            continue;
        }
        if (same == Comparison::Undecided)
            ++next; // the later one, then: it pairs with nothing
        break;
    }
    Split split{first, firstHash, static_cast<std::uint32_t>(compared.places.size()), 0};
    for (; next < end; ++next)
        compared.places.push_back(byCrc[next].second);
    split.end = static_cast<std::uint32_t>(compared.places.size());
    compared.splits.push_back(split);
    return true;
}

// Hashes slice `slice` of `slices` of the group's places to hash, which its comparisons'
// slices list one after the other.
bool CDuplicateMatcher::HashSlice(Group& group, std::uint32_t slice, std::uint32_t slices,
                                  ThreadState& thread) {
    std::size_t count = 0;
    for (const Compared& compared : group.compared)
        count += compared.places.size();
    const std::size_t from = count * slice / slices, to = count * (slice + 1) / slices;
    std::size_t base = 0; // of the slice of comparisons at hand
    for (Compared& compared : group.compared) {
        const std::size_t size = compared.places.size();
        for (std::size_t k = std::max(from, base) - base; k < size && base + k < to; ++k) {
            if (!SearchActive())
                return false;
            compared.states[k] = Hash(group, compared.places[k], compared.hashes[k], thread)
                                     ? State::Ready
                                     : State::Failed;
        }
        base += size;
    }
    return true;
}

// The group's pairs, as the plain pass finds them among its files, in its order: by original,
// then by duplicate (places in a group are in the scan order of their files). Starts again
// from the comparisons' pairs when redone.
bool CDuplicateMatcher::Match(Group& group, ThreadState& thread) {
    group.pairs.clear();
    for (const Compared& compared : group.compared)
        group.pairs.insert(group.pairs.end(), compared.pairs.begin(), compared.pairs.end());
    for (const Compared& compared : group.compared)
        for (const Split& split : compared.splits)
            if (!SplitByHash(group, compared, split, thread))
                return false;
    std::vector<Compared>().swap(group.compared);
    std::sort(group.pairs.begin(), group.pairs.end());
    return SearchActive();
}

// Sorts a split's files into classes: by hash, then each compared with the first files of the
// classes of its hash.
bool CDuplicateMatcher::SplitByHash(Group& group, const Compared& compared, const Split& split,
                                    ThreadState& thread) {
    std::vector<std::pair<ContentHash, std::uint32_t>>& byHash = thread.byHash;
    byHash.clear();
    byHash.emplace_back(split.firstHash, split.first);
    for (std::uint32_t k = split.begin; k < split.end; ++k)
        if (compared.states[k] == State::Ready)
            byHash.emplace_back(compared.hashes[k], compared.places[k]);
    std::sort(byHash.begin(), byHash.end());
    // The firsts of the classes of one hash: more than one only where the hash collides.
    std::vector<std::uint32_t> firsts;
    for (std::size_t run = 0; run < byHash.size();) {
        std::size_t runEnd = run + 1;
        while (runEnd < byHash.size() && byHash[runEnd].first == byHash[run].first)
            ++runEnd;
        firsts.assign(1, byHash[run].second);
        for (std::size_t k = run + 1; k < runEnd; ++k) {
            if (!SearchActive())
                return false;
            const std::uint32_t at = byHash[k].second;
            // Different from every first: a class of its own. Undecided: it or that first
            // changed since it was hashed, and it pairs with nothing.
            Comparison same = Comparison::Different;
            for (std::size_t f = 0; f < firsts.size() && same == Comparison::Different; ++f)
                if ((same = Equal(group, firsts[f], at, thread)) == Comparison::Identical)
                    group.pairs.emplace_back(firsts[f], at);
            if (same == Comparison::Different)
                firsts.push_back(at);
        }
        run = runEnd;
    }
    return SearchActive();
}

std::uint32_t CDuplicateMatcher::KeptAt(const ThreadState& thread, const Group& group,
                                        std::uint32_t at) {
    return thread.keptAt.empty() ? kNone : thread.keptAt[at - group.begin];
}

// The byte comparison of two places: of the kept bytes when both files' are kept (each exactly
// the group's size), else of the files.
Comparison CDuplicateMatcher::Equal(const Group& group, std::uint32_t a, std::uint32_t b,
                                    ThreadState& thread) {
    const std::uint32_t keptA = KeptAt(thread, group, a);
    const std::uint32_t keptB = KeptAt(thread, group, b);
    if (keptA == kNone || keptB == kNone) {
        const std::uint32_t fileA = m_order[a], fileB = m_order[b];
        return thread.sampler.Compare(
            m_input.files.c_str(fileA), m_identities.Status(fileA, group.size),
            m_input.files.c_str(fileB), m_identities.Status(fileB, group.size));
    }
    const std::vector<unsigned char>& kept = thread.kept;
    return std::memcmp(kept.data() + keptA, kept.data() + keptB,
                       static_cast<std::size_t>(group.size)) == 0
               ? Comparison::Identical
               : Comparison::Different;
}

// The content hash of a place: of its kept bytes, else of its file read whole. False when the
// file cannot be read whole at its size (unreadable, changed since it was sized, or stopped).
bool CDuplicateMatcher::Hash(const Group& group, std::uint32_t at, ContentHash& hash,
                             ThreadState& thread) {
    const std::uint32_t kept = KeptAt(thread, group, at);
    if (kept != kNone) {
        hash = ContentHashOf(thread.kept.data() + kept, static_cast<std::size_t>(group.size));
        return true;
    }
    const std::uint32_t file = m_order[at];
    return thread.sampler.FullHash(m_input.files.c_str(file), m_identities.Status(file, group.size),
                                   hash);
}
