/*
 * Finds duplicate files in two passes over the core's file list, reporting progress and rows as it
 * goes. The first pass collects size texts; the second takes pairs of equal size and compares them
 * by sampled checksum and, unless the fast mode is on, by content. Results go into the core's
 * records and counters. Clearing the active flag ends either pass early, and the summary then
 * covers what was counted so far.
 */
#include "ReferenceMatcher.h"

#include "FormatSize.h"
#include "SearchCore.h"
#include "SearchFlags.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

bool Active() {
    return g_bSearchActive.load() != 0;
}

template <typename... Args> std::string Format(const char* format, Args... args) {
    // Longer results are cut at 511 characters, since snprintf keeps the last byte for the
    // terminator. Text arguments must be passed as C strings, because %s cannot take a
    // std::string.
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

void ReferenceFindDuplicates(CSearchCore& core, CSearchReporter& reporter) {
    reporter.SetStatusText(" Reading File Sizes...");
    reporter.SetRange64(core.m_nFilesFound);
    // The core's size list must be empty on entry: sizes are appended here and later read by file
    // index.
    for (std::size_t i = 0; i < core.m_saFiles.size(); ++i) {
        if (!Active())
            break;
        reporter.SetStatusText(Format(" Reading File Sizes: File %u of %" PRId64,
                                      static_cast<unsigned>(i + 1), core.m_nFilesFound));
        const std::string path(core.m_saFiles[i]);
        std::string size;
        if (core.m_crcTable.GetSizeText(path, size)) {
            core.m_saFileSizes.push_back(size);
            if (core.m_bIncludeEmptyFiles && size == "0") {
                ++core.m_nEmptyFiles;
                const int k = core.AppendRecord("0", "0", "No Original (Empty File)", path, {});
                reporter.AddResultRow(k, "00000000", "0", "No Original (Empty File)", path);
            }
        } else {
            // A failed read adds an entry too, or the sizes after it would belong to the wrong
            // files.
            core.m_saFileSizes.push_back("");
            ++core.m_nUnaccessible;
        }
        reporter.SetPos64(static_cast<std::int64_t>(i + 1));
    }

    CStringList candidates(core.m_saFileSizes.begin(), core.m_saFileSizes.end());
    std::string crcI, sizeI, crcJ, sizeJ;
    for (std::size_t i = 0; i < core.m_saFileSizes.size(); ++i) {
        if (!Active())
            goto summary;
        reporter.SetStatusText(Format(" Searching For Duplicates: %u of %" PRId64,
                                      static_cast<unsigned>(i + 1), core.m_nFilesFound));
        reporter.SetRange64(core.m_nFilesFound);
        reporter.SetPos64(static_cast<std::int64_t>(i + 1));
        const std::string pathI(core.m_saFiles[i]);
        for (std::size_t j = i + 1; j < core.m_saFileSizes.size(); ++j) {
            if (!Active())
                goto summary;
            if (candidates[i].empty() || candidates[i] == "0")
                continue;
            if (candidates[i] != candidates[j])
                continue;
            const std::string pathJ(core.m_saFiles[j]);
            // This call fills in a size as well as a checksum, and both have to agree below; the
            // texts from the first pass only choose which pairs get this far.
            if (!core.m_crcTable.GetSampledCrc(pathI, crcI, sizeI))
                continue;
            if (!core.m_crcTable.GetSampledCrc(pathJ, crcJ, sizeJ))
                continue;
            if (crcI != crcJ || sizeI != sizeJ)
                continue;
            if (!core.m_bFastCrc && core.m_crcTable.CompareFiles(pathI, pathJ) != 1)
                continue;
            ++core.m_nDuplicates;
            // A file found to be a duplicate drops out, both as a later j and as a later i. Of
            // three equal files A, B and C this leaves the pairs A-B and A-C, so C is counted
            // once.
            candidates[j].clear();
            const int k = core.AppendRecord(crcJ, sizeJ, pathI, pathJ, {{}, {}, true});
            core.m_nWastedBytes += std::strtoll(sizeJ.c_str(), nullptr, 10);
            reporter.AddResultRow(k, crcI, sizeI, pathI, pathJ);
        }
    }

summary:
    const std::string wasted = FormatSize(core.m_nWastedBytes);
    if (core.m_bIncludeEmptyFiles)
        reporter.SetStatusText(Format(
            " Duplicate Files: %" PRId64 ", Wasted Space: %s, Empty Files: %" PRId64
            ", Unaccessable: %" PRId64 ", Total Files: %" PRId64 ", Total Directories: %" PRId64,
            core.m_nDuplicates, wasted.c_str(), core.m_nEmptyFiles, core.m_nUnaccessible,
            core.m_nFilesFound, core.m_nDirsFound));
    else
        reporter.SetStatusText(Format(" Duplicate Files: %" PRId64 ", Wasted Space: %s"
                                      ", Unaccessable: %" PRId64 ", Total Files: %" PRId64
                                      ", Total Directories: %" PRId64,
                                      core.m_nDuplicates, wasted.c_str(), core.m_nUnaccessible,
                                      core.m_nFilesFound, core.m_nDirsFound));
}
