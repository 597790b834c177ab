#include "DuplicateMatcher.h"

#include "SearchCore.h"
#include "SearchFlags.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

// Order of work. The plain pass takes each file i in scan order and walks every later file j;
// a pair counts only when both size texts are equal, both sampled checksums succeed and agree,
// and (fast checking off) the byte comparison says identical; j is then a duplicate of i and
// takes part in nothing more. Only pairs of one size can count, so:
//
//  1. Before the first turn the candidates (sized, not empty, regular, the first name of each
//     device and inode) are sorted by size, keeping scan order within a size. A size with one file
//     can never pair, so its file is left out and never read.
//  2. Turns go in scan order and report exactly as the plain pass does. At the first turn that
//     reaches a size, every file of that size is checksummed once, in scan order, and the
//     files of one checksum are chained from each to the next later one.
//  3. A turn walks only its own file's chain: every pair the plain pass would test and could
//     count, in the same order, so records come out in the same order with the same texts.
//
// The results equal the plain pass's as long as files do not change during the run; a file that
// fails to be read fails in every pair, as it does there, and so does anything but a regular
// file, which the checksum never reads.

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;

bool Active() {
    return g_bSearchActive.load(std::memory_order_relaxed) != 0;
}

std::string CrcText(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

} // namespace

CDuplicateMatcher::CDuplicateMatcher(CSearchCore& core, const std::vector<FileStatus>& identities)
    : m_core(core), m_identities(identities), m_sampler(core.m_crcTable),
      m_entries(core.m_saFileSizes.size()) {}

void CDuplicateMatcher::Run() {
    BuildGroups();
    const CStringList& sizes = m_core.m_saFileSizes;
    for (std::uint32_t i = 0; i < sizes.size(); ++i) {
        if (!Active())
            return;
        m_core.ReportTurn(i);
        Turn(i);
    }
}

void CDuplicateMatcher::BuildGroups() {
    const CStringList& sizes = m_core.m_saFileSizes;
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t i = 0; i < sizes.size(); ++i)
        if (!sizes[i].empty() && m_identities[i].size > 0 && m_identities[i].isRegular)
            candidates.push_back(i);
    std::stable_sort(candidates.begin(), candidates.end(), [&](std::uint32_t a, std::uint32_t b) {
        return m_identities[a].size < m_identities[b].size;
    });

    m_order.reserve(candidates.size());
    std::vector<std::uint32_t> members;
    for (std::size_t at = 0; at < candidates.size();) {
        std::size_t end = at + 1;
        while (end < candidates.size() &&
               m_identities[candidates[end]].size == m_identities[candidates[at]].size)
            ++end;
        if (end - at >= 2) {
            members.assign(candidates.begin() + at, candidates.begin() + end);
            KeepFirstOfEachFile(members);
            if (members.size() >= 2) {
                Group group;
                group.begin = static_cast<std::uint32_t>(m_order.size());
                for (std::uint32_t m : members) {
                    m_entries[m].state = State::Waiting;
                    m_entries[m].group = static_cast<std::uint32_t>(m_groups.size());
                    m_order.push_back(m);
                }
                group.end = static_cast<std::uint32_t>(m_order.size());
                m_groups.push_back(group);
            }
        }
        at = end;
    }
}

// Names of one device and inode are one file: deleting one of them frees nothing, so only the
// first in scan order is matched. Same inode implies same size, so looking within a size is
// enough. Members come and stay in scan order.
void CDuplicateMatcher::KeepFirstOfEachFile(std::vector<std::uint32_t>& members) const {
    std::vector<std::uint32_t> byFile(members);
    std::sort(byFile.begin(), byFile.end(), [&](std::uint32_t a, std::uint32_t b) {
        const FileStatus& x = m_identities[a];
        const FileStatus& y = m_identities[b];
        return std::tie(x.device, x.inode, a) < std::tie(y.device, y.inode, b);
    });
    std::vector<bool> later(members.size(), false);
    bool any = false;
    for (std::size_t k = 1; k < byFile.size(); ++k) {
        const FileStatus& prev = m_identities[byFile[k - 1]];
        const FileStatus& cur = m_identities[byFile[k]];
        if (prev.device == cur.device && prev.inode == cur.inode) {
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

// Checksums every file of the group and chains equal checksums in scan order. False when the
// run was stopped on the way.
bool CDuplicateMatcher::Checksum(Group& group) {
    const CStringList& files = m_core.m_saFiles;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> byCrc; // (crc, file)
    byCrc.reserve(group.end - group.begin);
    for (std::uint32_t at = group.begin; at < group.end; ++at) {
        if (!Active())
            return false;
        const std::uint32_t f = m_order[at];
        Entry& e = m_entries[f];
        if (m_sampler.SampledCrc(files[f], m_identities[f].size, e.crc)) {
            e.state = State::Ready;
            byCrc.emplace_back(e.crc, f);
        } else {
            e.state = State::Failed;
        }
    }
    std::sort(byCrc.begin(), byCrc.end());
    for (std::size_t k = 0; k < byCrc.size(); ++k) {
        const bool sameNext = k + 1 < byCrc.size() && byCrc[k + 1].first == byCrc[k].first;
        m_entries[byCrc[k].second].next = sameNext ? byCrc[k + 1].second : kNone;
    }
    group.checksummed = true;
    return true;
}

void CDuplicateMatcher::Turn(std::uint32_t i) {
    Entry& original = m_entries[i];
    if (original.state != State::Waiting && original.state != State::Ready)
        return;
    Group& group = m_groups[original.group];
    if (!group.checksummed && !Checksum(group))
        return;
    if (original.state != State::Ready)
        return;
    const CStringList& files = m_core.m_saFiles;
    std::string crcText;
    for (std::uint32_t j = original.next; j != kNone; j = m_entries[j].next) {
        if (!Active())
            return;
        Entry& later = m_entries[j];
        if (later.state == State::Duplicate)
            continue;
        if (!m_core.m_bFastCrc && m_sampler.Compare(files[i], files[j]) != 1)
            continue;
        later.state = State::Duplicate;
        if (crcText.empty())
            crcText = CrcText(original.crc);
        m_core.AddDuplicateRecord(i, j, crcText, m_identities[i], m_identities[j]);
    }
}
