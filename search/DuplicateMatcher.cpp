#include "DuplicateMatcher.h"

#include "SearchCore.h"
#include "SearchFlags.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <queue>
#include <tuple>

// Order of work. The plain pass takes each file i in scan order and walks every later file j;
// a pair counts only when both size texts are equal, both sampled checksums succeed and agree,
// and (fast checking off) the byte comparison says identical; j is then a duplicate of i and
// takes part in nothing more. Only files of one size can pair, and what happens among them
// depends on nothing else, so:
//
//  1. Before the first turn the candidates (sized, not empty, regular, the first name of each
//     device and inode) are put in groups by size, each group in scan order. A size with one
//     file can never pair, so that file is never read.
//  2. A group is matched as a whole: each file checksummed once, in scan order, the files of
//     one checksum chained from each to the next later one, then for each file in scan order
//     that is not yet a duplicate, every later file of its chain tested as the plain pass
//     tests it. That gives the group's pairs in the plain pass's order. Small files keep their
//     bytes from the checksum read, so the byte comparison reads nothing again.
//  3. Groups are matched in the scan order of their first files by this thread and one helper,
//     ahead of need; a large group's checksums are shared out between the two in parts. The turns
//     go in scan order on this thread and report exactly as the plain pass does: turn i records the
//     pairs whose original is i, waiting for its group if needed.
//
// The results equal the plain pass's as long as files do not change during the run: a file
// that fails to be read fails in every pair, as it does there, and so does anything but a
// regular file, which the checksum never reads. A file swapped or changed since the size pass
// fails to be read (CFileReader), so it is never part of a pair.

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Bytes are kept only of files this small, and only while a group's bytes stay within the
// budget, so keeping them never costs much memory.
constexpr std::int64_t kKeepFileLimit = 65536;
constexpr std::int64_t kKeepBudget = 1 << 20;
// A group with more files than this is checksummed in parts of this many, on both threads.
constexpr std::uint32_t kPartSize = 256;

bool Active() {
    return g_bSearchActive.load(std::memory_order_relaxed) != 0;
}

std::string CrcText(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

} // namespace

CDuplicateMatcher::CDuplicateMatcher(CSearchCore& core, const CFileIdentities& identities,
                                     std::vector<std::int64_t> sizes)
    : m_core(core), m_identities(identities),
      m_sizes(std::move(sizes)), m_samplers{CFileSampler(core.m_crcTable),
                                            CFileSampler(core.m_crcTable)} {}

void CDuplicateMatcher::Run() {
    BuildGroups();
    BuildItems();
    CTwoThreadSchedule schedule(
        m_items.size(), [this](std::size_t item, int thread) { return DoItem(item, thread); });
    m_schedule = &schedule;
    const auto count = static_cast<std::uint32_t>(m_core.m_saFileSizes.size());
    // The groups begun, with pairs still to record, by the original of their next pair. A file
    // is in one group at most, so the originals of one turn are all in one group.
    using Next = std::pair<std::uint32_t, std::uint32_t>; // (original, group)
    std::priority_queue<Next, std::vector<Next>, std::greater<>> pending;
    std::uint32_t begun = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!Active())
            return;
        m_core.ReportTurn(i);
        if (begun < m_groups.size() && m_order[m_groups[begun].begin] == i) {
            const Group& group = m_groups[begun];
            if (!schedule.Wait(group.matchItem))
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
            if (!Active())
                return;
            const auto [original, duplicate] = group.pairs[group.reported];
            const std::uint32_t j = m_order[duplicate];
            if (crcText.empty())
                crcText = CrcText(m_crcs[original]);
            m_core.AddDuplicateRecord(i, j, crcText, m_identities.Status(i, group.size),
                                      m_identities.Status(j, group.size));
        }
        if (group.reported < group.pairs.size())
            pending.emplace(m_order[group.pairs[group.reported].first],
                            static_cast<std::uint32_t>(&group - m_groups.data()));
    }
}

void CDuplicateMatcher::BuildGroups() {
    const CPackedStringList& sizeTexts = m_core.m_saFileSizes;
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t i = 0; i < sizeTexts.size(); ++i)
        if (!sizeTexts[i].empty() && m_sizes[i] > 0 && m_identities.IsRegular(i))
            candidates.push_back(i);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return m_sizes[a] < m_sizes[b]; });

    m_order.reserve(candidates.size());
    std::vector<std::uint32_t> members;
    std::size_t recordBound = m_core.m_saDupFiles.size();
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
            }
        }
        at = end;
    }
    std::vector<std::uint32_t>().swap(candidates);
    std::vector<std::int64_t>().swap(m_sizes);
    m_core.ReserveRecords(recordBound);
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

void CDuplicateMatcher::BuildItems() {
    for (std::uint32_t g = 0; g < m_groups.size(); ++g) {
        Group& group = m_groups[g];
        group.firstItem = static_cast<std::uint32_t>(m_items.size());
        if (group.end - group.begin <= kPartSize) {
            m_items.push_back({g, group.begin, group.end, true});
        } else {
            for (std::uint32_t at = group.begin; at < group.end; at += kPartSize)
                m_items.push_back({g, at, std::min(at + kPartSize, group.end), false});
            m_items.push_back({g, group.end, group.end, true});
        }
        group.matchItem = static_cast<std::uint32_t>(m_items.size() - 1);
    }
}

// Runs on either thread; touches only the places of the item's own group. False when stopped.
bool CDuplicateMatcher::DoItem(std::size_t index, int thread) {
    const Item& item = m_items[index];
    Group& group = m_groups[item.group];
    if (!item.match)
        return Checksum(group, item.begin, item.end, false, thread);
    m_keptAt[thread].assign(group.end - group.begin, kNone);
    if (item.begin < item.end) {
        const bool keep =
            group.size <= kKeepFileLimit &&
            static_cast<std::int64_t>(item.end - item.begin) * group.size <= kKeepBudget;
        if (!Checksum(group, item.begin, item.end, keep, thread))
            return false;
    } else {
        for (std::uint32_t part = group.firstItem; part < group.matchItem; ++part)
            if (!m_schedule->Await(part, thread))
                return false;
    }
    // An item redone after its first try threw (say, memory ran short) starts its matching
    // afresh, so no pair is recorded twice.
    group.pairs.clear();
    for (std::uint32_t at = group.begin; at < group.end; ++at)
        if (m_states[at] == State::Duplicate)
            m_states[at] = State::Ready;
    Chain(group, thread);
    const bool finished = Match(group, thread);
    m_kept[thread].clear();
    return finished;
}

// Checksums the places [begin, end) of one group, keeping their files' bytes when asked (only
// for a group checksummed whole).
bool CDuplicateMatcher::Checksum(const Group& group, std::uint32_t begin, std::uint32_t end,
                                 bool keep, int thread) {
    const CPackedStringList& files = m_core.m_saFiles;
    std::vector<unsigned char>& kept = m_kept[thread];
    kept.clear();
    for (std::uint32_t at = begin; at < end; ++at) {
        if (!Active())
            return false;
        const std::size_t offset = kept.size();
        const std::uint32_t file = m_order[at];
        if (m_samplers[thread].SampledCrc(files.c_str(file), m_identities.Status(file, group.size),
                                          m_crcs[at], keep ? &kept : nullptr)) {
            m_states[at] = State::Ready;
            // Bytes of a file whose length is no longer its size are not kept: the comparison
            // then reads the file and finds out for itself.
            const bool whole = keep && kept.size() - offset == static_cast<std::size_t>(group.size);
            if (whole)
                m_keptAt[thread][at - group.begin] = static_cast<std::uint32_t>(offset);
            else
                kept.resize(offset);
        } else {
            m_states[at] = State::Failed;
            kept.resize(offset);
        }
    }
    return true;
}

// Chains the places of one checksum, each to the next later one.
void CDuplicateMatcher::Chain(const Group& group, int thread) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> byCrc; // (crc, place)
    byCrc.reserve(group.end - group.begin);
    for (std::uint32_t at = group.begin; at < group.end; ++at)
        if (m_states[at] == State::Ready)
            byCrc.emplace_back(m_crcs[at], at);
    std::sort(byCrc.begin(), byCrc.end());
    std::vector<std::uint32_t>& next = m_next[thread];
    next.resize(group.end - group.begin);
    for (std::size_t k = 0; k < byCrc.size(); ++k) {
        const bool sameNext = k + 1 < byCrc.size() && byCrc[k + 1].first == byCrc[k].first;
        next[byCrc[k].second - group.begin] = sameNext ? byCrc[k + 1].second : kNone;
    }
}

// The group's pairs, as the plain pass finds them among its files. Places in a group are in
// the scan order of their files.
bool CDuplicateMatcher::Match(Group& group, int thread) {
    const std::vector<std::uint32_t>& next = m_next[thread];
    for (std::uint32_t at = group.begin; at < group.end; ++at) {
        if (m_states[at] != State::Ready)
            continue;
        for (std::uint32_t j = next[at - group.begin]; j != kNone; j = next[j - group.begin]) {
            if (!Active())
                return false;
            if (m_states[j] == State::Duplicate)
                continue;
            if (!m_core.m_bFastCrc && Equal(group, at, j, thread) != 1)
                continue;
            m_states[j] = State::Duplicate;
            group.pairs.emplace_back(at, j);
        }
    }
    return true;
}

// The byte comparison of two places: of the kept bytes when both files' are kept (each exactly
// the group's size), else of the files.
int CDuplicateMatcher::Equal(const Group& group, std::uint32_t a, std::uint32_t b, int thread) {
    const std::uint32_t keptA = m_keptAt[thread][a - group.begin];
    const std::uint32_t keptB = m_keptAt[thread][b - group.begin];
    if (keptA == kNone || keptB == kNone) {
        const std::uint32_t fileA = m_order[a], fileB = m_order[b];
        return m_samplers[thread].Compare(
            m_core.m_saFiles.c_str(fileA), m_identities.Status(fileA, group.size),
            m_core.m_saFiles.c_str(fileB), m_identities.Status(fileB, group.size));
    }
    const std::vector<unsigned char>& kept = m_kept[thread];
    return std::memcmp(kept.data() + keptA, kept.data() + keptB,
                       static_cast<std::size_t>(group.size)) == 0
               ? 1
               : 0;
}
