#pragma once

#include "RecordingReporter.h"
#include "SearchCore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

// Records of two groups in a core, without a search: group 0 is DIR/a/o with DIR/a/1, 7 bytes
// (7 wasted); group 1 is DIR/c/o with DIR/c/1 and DIR/p/2, 10 bytes (20 wasted). The
// duplicates' mtime is 30 ns, the originals' 10 ns. DIR/p exists, to be protected.
class GroupRecords : public ::testing::Test {
protected:
    GroupRecords() {
        m_tmp.MakeDir("p");
        Pair("a/o", "a/1", "7", "0000000A");
        Pair("c/o", "c/1", "10", "0000000B");
        Pair("c/o", "p/2", "10", "0000000B");
    }
    void Pair(const std::string& original, const std::string& duplicate, const char* size,
              const char* crc) {
        CRecordIdentity id;
        id.original.mtimeNs = 10;
        id.duplicate.mtimeNs = 30;
        id.hasOriginal = true;
        m_core.AppendRecord(crc, size, m_tmp / original, m_tmp / duplicate, id);
    }

    TempDir m_tmp;
    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};
