#pragma once

#include "FileStatus.h"
#include "PackedStringList.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two files of a record as matching saw them (one status query each, in the size pass,
// before any byte was read), so that a removal can refuse a file changed since. An empty
// file's record has no original file.
struct CRecordIdentity {
    FileStatus duplicate;
    FileStatus original;
    bool hasOriginal = false;
};

// A listed file as the search saw it: its path and status, and the record that names it (as
// its duplicate, or as its original).
struct CMatchedFile {
    std::string path;
    FileStatus status;
    int record = -1;
    bool original = false;
};

// One result record as the front ends, the writers and the actions read it. The texts are as
// recorded: an empty file's checksum and size are "0" and its original is the text
// NoOriginalEmptyFile(). A record whose row has left the list keeps its checksum and size but
// has empty paths: it is no longer listed, and nothing acts on it.
struct CRecordView {
    enum class Field { Crc, Size, Original, Duplicate };

    std::string_view crc;
    std::string_view size;
    std::string_view original;
    std::string_view duplicate;
    const CRecordIdentity& identity;

    bool EmptyFile() const { return !identity.hasOriginal; }
    bool Listed() const { return !duplicate.empty(); }
    // The size text as a number.
    std::int64_t SizeValue() const;
    // A field as the record's row shows it: an empty file's checksum as eight zeros.
    std::string_view Shown(Field field) const;
};

// The result records of a run: entry k of each list belongs to record k. Records are only
// appended during a run and afterwards only blanked, or given another original where the
// group window freed theirs for a copy it kept; never removed or reordered, so an index stays
// valid for as long as the run's results are shown.
//
// Every change that could disturb a reader on another thread (appending, reserving, emptying,
// blanking) holds the lock, so that the window can read the records a run has handed over
// while the run appends more, and paint the rows Delete All is about to remove. A view's texts
// stay valid until the next change: another thread than the one changing the records (a run,
// Delete All) takes and uses views only while it holds Lock().
class CResultRecords {
public:
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(m_lock); }

    std::size_t Count() const { return m_dupIdentities.size(); }
    // Record k, or nothing for an index outside the records.
    std::optional<CRecordView> Record(int k) const;

    // Room for this many records in every list, so that none of them doubles (and briefly
    // holds its old and new copies) near the end of a run.
    void Reserve(std::size_t count);
    void Clear();
    // These records become other's, and other's these.
    void Swap(CResultRecords& other);
    // Appends a record and returns its index.
    int Append(std::string_view crc, std::string_view size, std::string_view original,
               std::string_view duplicate, const CRecordIdentity& identity);
    // Record k's row has left the result list: its duplicate and original paths become empty.
    void Blank(int k);
    // A file of record r changed by the program's own doing (a link to it was made or removed),
    // and is otherwise still the file matched: the record takes its new ctime.
    void AdoptCtime(std::size_t r, bool original, std::int64_t ctimeNs);
    // Record r's original is now another file: its path and status.
    void RenameOriginal(std::size_t r, std::string_view path, const FileStatus& status);

private:
    mutable std::mutex m_lock;
    // A record's two paths are blanked when its row leaves the list; its checksum and size
    // texts never change, so they are packed.
    std::vector<std::string> m_saDupFiles;
    CPackedStringList m_saDupCrcs;
    CPackedStringList m_saDupSizes;
    std::vector<std::string> m_saDupOriginals;
    std::vector<CRecordIdentity> m_dupIdentities;
};
