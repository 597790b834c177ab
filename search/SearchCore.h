#pragma once

#include "Crc32.h"
#include "FileStatus.h"
#include "PackedStringList.h"
#include "SearchFilters.h"
#include "SearchReporter.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// A growable list of byte strings; indexes stay valid as entries are appended.
using CStringList = std::vector<std::string>;

// The search state and the operations of a run. The main dialog owns one and implements
// the reporter; the command line and the tests use it directly.
class CSearchCore {
public:
    explicit CSearchCore(CSearchReporter& reporter) : m_reporter(reporter) {}

    int m_bFastCrc = 0;
    int m_bIncludeEmptyFiles = 0;
    CStringList m_saSearchPaths;
    // Set by the front end before a run, like the two options; none by default.
    CSearchFilters m_filters;
    // How many steps nicer than the worker a run's helper threads run. A window gives its
    // own drawing threads the lead this way, so that it keeps answering while every
    // processor reads; the worker, which all results pass through, keeps its place.
    int m_nHelperNice = 0;
    // Matching reads its files as for a spinning disk, with one reader that takes each window
    // of files in their order on disk, whatever the disks are. A run chooses that by itself for
    // the files on a spinning disk; this is for measuring and testing it on machines without
    // one.
    bool m_bReadInDiskOrder = false;

    std::int64_t m_nFilesFound = 0;
    std::int64_t m_nDirsFound = 0;
    std::int64_t m_nDuplicates = 0;
    std::int64_t m_nEmptyFiles = 0;
    std::int64_t m_nUnaccessible = 0;
    std::int64_t m_nWastedBytes = 0;

    // Appended by the scan and the size pass only, never changed after: packed.
    CPackedStringList m_saFiles;
    CPackedStringList m_saFileSizes;
    // A record's two paths are blanked when its row leaves the list; its checksum and size
    // texts never change, so they are packed too.
    CStringList m_saDupFiles;
    CPackedStringList m_saDupCrcs;
    CPackedStringList m_saDupSizes;
    CStringList m_saDupOriginals;

    // Entry k: the two files of record k as matching saw them (one status query each, in the
    // size pass, before any byte was read), beside the four result lists, so that a deletion
    // can refuse a file changed since. An empty file's record has no original file. Filled and
    // emptied with the result lists, never blanked.
    struct CRecordIdentity {
        FileStatus duplicate;
        FileStatus original;
        bool hasOriginal = false;
    };
    std::vector<CRecordIdentity> m_dupIdentities;

    CCrc32 m_crcTable;

    // A text of record k as its row shows it: an empty file's checksum is shown as eight
    // zeros. Empty for an index outside the records. Another thread than the one changing the
    // records (a run, Delete All) reads them only while it holds LockRecords().
    enum class RecordField { Crc, Size, Original, Duplicate };
    std::string_view RecordText(int k, RecordField field) const;
    // Record k's row has left the result list: its duplicate and original paths become empty.
    void BlankRecord(int k);
    // Held by every change of the record lists that could disturb a reader on another thread
    // (appending, reserving, emptying, blanking), so that the window can read the records a
    // run has handed over while the run appends more, and paint the rows Delete All is about
    // to remove. The worker holds it for one record at a time.
    std::unique_lock<std::mutex> LockRecords() const { return std::unique_lock(m_recordLock); }

    // Walks one search path depth first into m_saFiles. 1 when read to its end, 0 when the
    // folder could not be opened or the run was stopped.
    int ScanDirectory(std::string path);

    // One run on the worker thread: clears the state and the rows, scans every search path in
    // list order, then sizes and matches what was found.
    void RunSearch();
    // The size pass, the matching pass and the summary line.
    void FindDuplicates();
    // Ends a run: clears g_bSearchActive and gives the controls back.
    void EndSearch();

    // Deleting listed files (UI thread for the selected rows, the Delete All worker for all).
    enum class DeleteTarget { Duplicate, Original };
    struct DeletionTally {
        std::int64_t deleted = 0;
        std::int64_t failed = 0;
        // Positions, within the records handed in, of the records whose file went.
        std::vector<int> deletedAt;
        std::string resultLine;
    };
    // Deletes the duplicate (or empty file) or the original of record k, unless it or the other
    // file of its pair is no longer the file that was matched, or the user may not write it.
    // On success the record is blanked and the wasted space lowered. 1 deleted, 0 failed.
    int DeleteRecordFile(int k, DeleteTarget target);
    // The selected rows' records, top row first; the tally and the command's result line.
    DeletionTally DeleteSelected(const std::vector<int>& records, DeleteTarget target);
    // Delete All over the rows' records, top row first: progress and rows through the
    // reporter, stopping at g_bStopRequested, ending with the result line and UnlockControls.
    void DeleteAll(const std::vector<int>& rowRecords);

private:
    friend class CDeleteAllWorker;
    friend class CDuplicateMatcher;
    friend class CSearchWorker;

    std::vector<std::uint64_t> SearchPathDevices() const;
    int ScanHelpers() const;
    void ReportTurn(std::uint32_t i);
    // Room for this many records in all five record lists, so that none of them doubles (and
    // briefly holds its old and new copies) near the end of a run.
    void ReserveRecords(std::size_t count);
    void AddEmptyRecord(std::size_t i, const FileStatus& identity);
    void AddDuplicateRecord(std::size_t original, std::size_t duplicate, const std::string& crcText,
                            const FileStatus& originalIdentity,
                            const FileStatus& duplicateIdentity);
    void ReportSummary();

    CSearchReporter& m_reporter;
    mutable std::mutex m_recordLock;
    // The worker's per-file status text, reused so that it is not allocated for every file.
    std::string m_statusText;
};
