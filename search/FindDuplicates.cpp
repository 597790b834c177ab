/*
 * Sizes every listed file, records the empty ones if asked, has CDuplicateMatcher find the
 * duplicates and ends with a summary. Helper threads fill sizes and identities in chunks, while
 * the calling thread follows in list order and waits for each chunk before using it. Counts,
 * records and texts of this pass are therefore touched by the calling thread alone. The methods
 * after FindDuplicates turn progress and finds into status texts, records and result rows.
 */
#include "SearchCore.h"

#include "CoreTexts.h"
#include "DuplicateMatcher.h"
#include "FileIdentities.h"
#include "SearchFlags.h"
#include "SiblingStatus.h"
#include "ThreadSchedule.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

// Files in one chunk of status queries: file 600 lies in chunk 2, which covers 512 to 767.
constexpr std::size_t kStatusChunk = 256;
// Seconds between two texts of how far matching has read.
constexpr double kBytesReadInterval = 0.1;

} // namespace

void CSearchCore::FindDuplicates() {
    const CRunPlan plan = m_plan ? *m_plan : Plan();
    const std::size_t count = m_saFiles.size();
    m_reporter.SetStatusText(StatusReadingSizes());
    m_reporter.SetRange64(m_nFilesFound);

    // The status queries run ahead on helper threads, a chunk at a time; the texts, counts
    // and records still come here, file by file in scan order. A size of -1: no status.
    const int helpers = plan.sizeHelpers;
    // Has room for thread numbers 0 to helpers.
    CFileIdentities identities(count, helpers + 1);
    std::vector<std::int64_t> sizes(count, -1);
    // The files whose status the scan already has (with size limits) are not asked again.
    const bool scanned = m_scanStatuses.size() == count;
    {
        // Runs on several threads at once. Each call writes only the entries of its own chunk, so
        // sizes needs no lock.
        auto queryChunk = [&](std::size_t chunk, int thread) {
            if (!SearchActive())
                return false;
            const std::size_t end = std::min(count, (chunk + 1) * kStatusChunk);
            CSiblingStatus siblings;
            struct stat st;
            // A scan entry not marked regular counts as no answer, and the file is queried anew.
            for (std::size_t i = chunk * kStatusChunk; i < end; ++i)
                if (scanned && m_scanStatuses[i].isRegular) {
                    identities.Set(i, m_scanStatuses[i], thread);
                    sizes[i] = m_scanStatuses[i].size;
                } else if (siblings.Stat(m_saFiles[i], st)) {
                    identities.Set(i, StatusOf(st), thread);
                    sizes[i] = st.st_size;
                }
            return true;
        };
        // The chunk count is rounded up: 1000 files make 4 chunks, the last holding files 768 to
        // 999.
        CThreadSchedule statuses((count + kStatusChunk - 1) / kStatusChunk, helpers, queryChunk,
                                 plan.helperNice);
        m_saFileSizes.reserve(count);
        // Later names of an empty file already listed are the same file, not another empty
        // file.
        std::set<std::pair<std::uint32_t, std::uint64_t>> emptyListed;
        for (std::size_t i = 0; i < count; ++i) {
            // Nothing of file i may be read before its chunk is done. A stop here leaves
            // m_saFileSizes shorter than m_saFiles.
            if (!SearchActive() || !statuses.WaitForItem(i / kStatusChunk))
                break;
            FormatStatusReadingSizeOf(m_statusText, static_cast<std::uint32_t>(i + 1),
                                      m_nFilesFound);
            m_reporter.SetStatusText(m_statusText);
            if (sizes[i] >= 0) {
                m_saFileSizes.push_back(std::to_string(sizes[i]));
                // The emplace comes last so that only empty files enter the set. Its second is
                // false for another hard link to a file already there.
                if (m_bIncludeEmptyFiles && sizes[i] == 0 &&
                    emptyListed.emplace(identities.DeviceIndex(i), identities.Inode(i)).second)
                    AddEmptyRecord(i, identities.Status(i, 0));
            } else {
                // The blank text keeps m_saFileSizes in step with m_saFiles, index for index.
                m_saFileSizes.push_back({});
                ++m_nUnaccessible;
            }
            m_reporter.SetPos64(static_cast<std::int64_t>(i + 1));
        }
    }
    // queryChunk reads these statuses, so they go only after the block above has destroyed the
    // schedule. Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<FileStatus>().swap(m_scanStatuses);

    m_timeLeft = {};
    // One interval before zero, so the first call of ReportBytesRead passes its time test whatever
    // the clock says.
    m_bytesToldAt = -kBytesReadInterval;
    // Helpers may have sized files beyond the point of a stop, so the count passed is that of the
    // names handled above. This must come before sizes is moved into the matcher.
    m_folderTree.AddSizes(sizes, m_saFileSizes.size());
    CDuplicateMatcher(
        {m_saFiles, m_saFileSizes, identities, std::move(sizes), m_crcTable, m_bFastCrc != 0, plan},
        *this)
        .Run();
    m_reporter.SetReadProgress({});
    ReportSummary(m_bIncludeEmptyFiles != 0);
}

// i counts from 0, the text and the position from 1.
void CSearchCore::ReportTurn(std::uint32_t i) {
    FormatStatusSearching(m_statusText, i + 1, m_nFilesFound);
    m_reporter.SetStatusText(m_statusText);
    m_reporter.SetRange64(m_nFilesFound);
    m_reporter.SetPos64(static_cast<std::int64_t>(i) + 1);
}

void CSearchCore::ReportBytesRead(std::int64_t read, std::int64_t toRead) {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Updated on every call, even when no text follows, so that the estimate sees each reading.
    const std::optional<std::int64_t> left = m_timeLeft.Update(now, read, toRead);
    // Often enough for a reader, rarely enough that a run of many small groups does not format
    // a text per group; the first and the last are always told.
    if (now - m_bytesToldAt < kBytesReadInterval && read != 0 && read != toRead)
        return;
    m_bytesToldAt = now;
    m_reporter.SetReadProgress(StatusBytesRead(read, toRead, left));
}

void CSearchCore::AddEmptyRecord(std::size_t i, const FileStatus& identity) {
    ++m_nEmptyFiles;
    const std::string original = NoOriginalEmptyFile();
    // The file's identity takes the place of a duplicate's. The original's stays blank and the
    // flag false, since an empty file is listed without an original.
    const int k = m_records.Append(kEmptyRecordText, kEmptyRecordText, original, m_saFiles[i],
                                   {identity, {}, false});
    m_reporter.AddResultRow(k, std::string(kEmptyRowCrcText), std::string(kEmptyRecordText),
                            original, std::string(m_saFiles[i]));
}

void CSearchCore::AddDuplicateRecord(std::size_t original, std::size_t duplicate,
                                     const std::string& crcText, const FileStatus& originalIdentity,
                                     const FileStatus& duplicateIdentity) {
    ++m_nDuplicates;
    // Only the duplicate's size is counted, as the original is no waste: two records with
    // duplicates of 1000 bytes add 2000.
    m_nWastedBytes += duplicateIdentity.size;
    const int k =
        m_records.Append(crcText, m_saFileSizes[duplicate], m_saFiles[original],
                         m_saFiles[duplicate], {duplicateIdentity, originalIdentity, true});
    // The row carries k, the value Append returned for the record, which ties the two together.
    m_reporter.AddResultRow(k, crcText, std::string(m_saFileSizes[original]),
                            std::string(m_saFiles[original]), std::string(m_saFiles[duplicate]));
}

// Uses the counts as they stand, so after a stop it sums up what was done until then.
void CSearchCore::ReportSummary(bool withEmpty) {
    if (withEmpty)
        m_reporter.SetStatusText(StatusSummaryWithEmpty(m_nDuplicates, m_nWastedBytes,
                                                        m_nEmptyFiles, m_nUnaccessible,
                                                        m_nFilesFound, m_nDirsFound));
    else
        m_reporter.SetStatusText(StatusSummary(m_nDuplicates, m_nWastedBytes, m_nUnaccessible,
                                               m_nFilesFound, m_nDirsFound));
}
