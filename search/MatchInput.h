#pragma once

#include "FileStatus.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFileIdentities;
class CCrc32;
class CPackedStringList;
struct CRunPlan;

// What matching reads: the names found as the scan and the size pass left them.
struct CMatchInput {
    const CPackedStringList& files;     // every name found, in scan order
    const CPackedStringList& sizeTexts; // per name: its size text, empty where it had no status
    const CFileIdentities& identities;  // per name that has a size text
    std::vector<std::int64_t> sizes;    // per name: its size, -1 where it had no status
    const CCrc32& crc;
    bool fast; // equal sampled checksums suffice, no byte comparison
    const CRunPlan& plan;
};

// What matching tells as it goes, on the thread that runs it; the search core implements it.
class CMatchSink {
public:
    // Name i's turn has begun: its status text and progress.
    virtual void ReportTurn(std::uint32_t i) = 0;
    // How far matching has read: the bytes of the files in groups already matched, of the
    // bytes of every file it matches. Before a turn, whenever that has grown, and before the
    // first.
    virtual void ReportBytesRead(std::int64_t read, std::int64_t toRead) = 0;
    // At most this many records are still to come.
    virtual void ReserveRecords(std::size_t more) = 0;
    // Name `duplicate` is a duplicate of name `original`, each as the size pass saw it.
    virtual void AddDuplicateRecord(std::size_t original, std::size_t duplicate,
                                    const std::string& crcText, const FileStatus& originalIdentity,
                                    const FileStatus& duplicateIdentity) = 0;

protected:
    ~CMatchSink() = default;
};
