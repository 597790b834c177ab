#pragma once

#include "Crc32.h"
#include "FileStatus.h"
#include "FolderTree.h"
#include "MatchInput.h"
#include "PackedStringList.h"
#include "PairCheck.h"
#include "ProtectedFolders.h"
#include "ResultActions.h"
#include "ResultRecords.h"
#include "RunPlan.h"
#include "SearchFilters.h"
#include "SearchHead.h"
#include "SearchReporter.h"
#include "TimeLeft.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFolderPrefetch;
struct CLoadedResults;

// A growable list of byte strings; indexes stay valid as entries are appended.
using CStringList = std::vector<std::string>;

// The search state and the operations of a run. The main dialog owns one and implements
// the reporter; the command line and the tests use it directly.
class CSearchCore : private CMatchSink {
public:
    explicit CSearchCore(CSearchReporter& reporter) : m_reporter(reporter) {}

    int m_bFastCrc = 0;
    int m_bIncludeEmptyFiles = 0;
    CStringList m_saSearchPaths;
    // Set by the front end before a run, like the two options; none by default.
    CSearchFilters m_filters;
    // Folders whose files no command removes or replaces; none by default.
    CProtectedFolders m_protected;
    // How many steps nicer than the worker a run's helper threads run. A window gives its
    // own drawing threads the lead this way, so that it keeps answering while every
    // processor reads; the worker, which all results pass through, keeps its place.
    int m_nHelperNice = 0;
    // Matching reads its files as for a spinning disk, with one reader that takes each window
    // of files in their order on disk, whatever the disks are. A run chooses that by itself for
    // the files on a spinning disk; this is for measuring and testing it on machines without
    // one.
    bool m_bReadInDiskOrder = false;

    // The search that found the records: set when a run starts, or read with saved results
    // (TakeResults). The paths and options above may have changed since.
    CSearchHead m_searched;
    // The records came from results that carry no identities of their files (tsv, csv): they
    // are listed, and never acted on.
    bool m_bListingOnly = false;
    // The records were read from saved results (TakeResults): no scan's folders stand behind
    // them, so where their wasted space lies by folder cannot be told.
    bool m_bReadBack = false;

    std::int64_t m_nFilesFound = 0;
    std::int64_t m_nDirsFound = 0;
    std::int64_t m_nDuplicates = 0;
    std::int64_t m_nEmptyFiles = 0;
    std::int64_t m_nUnaccessible = 0;
    std::int64_t m_nWastedBytes = 0;

    // Appended by the scan and the size pass only, never changed after: packed.
    CPackedStringList m_saFiles;
    CPackedStringList m_saFileSizes;
    // The folders the scan did not enter because they are on another file system than their
    // search path's (m_filters.oneFileSystem), in the order met.
    CStringList m_saPassedOver;

    CCrc32 m_crcTable;

    // The result records: Record(k) is record k, or nothing for an index outside them. Another
    // thread than the one changing the records (a run, Delete All) takes and reads views only
    // while it holds LockRecords() (ResultRecords.h).
    std::optional<CRecordView> Record(int k) const { return m_records.Record(k); }
    std::size_t RecordCount() const { return m_records.Count(); }
    std::unique_lock<std::mutex> LockRecords() const { return m_records.Lock(); }
    // Appends a record as a run finds one, without its row; its index.
    int AppendRecord(std::string_view crc, std::string_view size, std::string_view original,
                     std::string_view duplicate, const CRecordIdentity& identity) {
        return m_records.Append(crc, size, original, duplicate, identity);
    }
    // Record k's row has left the result list: its duplicate and original paths become empty.
    void BlankRecord(int k) { m_records.Blank(k); }
    // Record k's file has gone or been replaced: the wasted space is lowered by its size and the
    // record blanked.
    void FreeRecord(int k);
    // Linking to a file, and removing a temporary link to it, changes its ctime: that change is
    // the program's own, so the records that name the file (record k's original, or its
    // duplicate), which is otherwise still the file matched, take the new ctime.
    void AdoptCtime(int k, bool original, std::int64_t ctimeNs);
    // The original of these records has been freed for another copy of it: the records still
    // listed name that copy as their original.
    void RenameOriginal(const std::vector<int>& records, std::string_view path,
                        const FileStatus& status);

    // The folders the scan entered, with what they hold; another thread than the run's reads
    // them only once the run is over.
    const CFolderTree& Folders() const { return m_folderTree; }

    // Walks one search path depth first into m_saFiles. 1 when read to its end, 0 when the
    // folder could not be opened or the run was stopped.
    int ScanDirectory(std::string path);

    // One run on the worker thread: clears the state and the rows, scans every search path in
    // list order, then sizes and matches what was found.
    void RunSearch();
    // Shows saved results as a run that found them would: the rows and the summary line. The
    // records, counters and search become loaded's (which is left empty); the file lists and
    // the folders are emptied, since no scan stands behind the records.
    void TakeResults(CLoadedResults& loaded);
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
    // The window's other freeing commands, on a worker as Delete All is: each act in order,
    // with "N of M" progress and the rows of the records freed through the reporter, stopping
    // at g_bStopRequested, ending with the action's result line and UnlockControls. outcomes,
    // when given, gets what became of each act (Failed for any not reached).
    void FreeCopies(std::vector<CFreeAct> acts, ReclaimAction action,
                    std::vector<CActionOutcome::Result>* outcomes = nullptr);

private:
    friend class CRowWorker;
    friend class CSearchWorker;

    // What matching tells the core.
    void ReportTurn(std::uint32_t i) override;
    void ReportBytesRead(std::int64_t read, std::int64_t toRead) override;
    void ReserveRecords(std::size_t more) override { m_records.Reserve(RecordCount() + more); }
    void AddDuplicateRecord(std::size_t original, std::size_t duplicate, const std::string& crcText,
                            const FileStatus& originalIdentity,
                            const FileStatus& duplicateIdentity) override;
    void AddEmptyRecord(std::size_t i, const FileStatus& identity);
    void ReportSummary(bool withEmpty);

    CSearchReporter& m_reporter;
    CResultRecords m_records;
    // The run's plan, made by RunSearch and held until it ends; a size and matching pass
    // called on its own makes one, and a scan called on its own reads no folders ahead.
    CRunPlan Plan() const;
    std::optional<CRunPlan> m_plan;
    CFolderPrefetch* m_prefetch = nullptr;
    // With size limits, the scan's own status of each file it lists (not regular where it has
    // none), so that the size pass asks only for the files the scan could not tell. Emptied
    // by the size pass.
    std::vector<FileStatus> m_scanStatuses;
    CFolderTree m_folderTree; // filled by the scan, its sizes by the size pass
    // The worker's per-file status text, reused so that it is not allocated for every file.
    std::string m_statusText;
    // The matching pass's time left, on the steady clock, and when it was last told.
    CTimeLeft m_timeLeft;
    double m_bytesToldAt = 0;
};
