#pragma once

#include "PackedLists.h"
#include "RecordLists.h"
#include "RecordingReporter.h"
#include "SearchCore.h"
#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A core over a temporary folder whose file list the test sets directly, in the order it
// wants, so the matching pass can be run without a scan.
class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }

    void SetFiles(const std::vector<std::string>& paths) {
        m_core.m_saFiles = Packed(paths);
        m_core.m_nFilesFound = static_cast<std::int64_t>(paths.size());
    }
    void Match(bool fast = false, bool includeEmpty = false) {
        m_core.m_bFastCrc = fast;
        m_core.m_bIncludeEmptyFiles = includeEmpty;
        m_core.FindDuplicates();
    }
    // The pairs found, as (original, duplicate) in record order.
    std::vector<std::pair<std::string, std::string>> Pairs() const {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::size_t k = 0; k < m_core.RecordCount(); ++k)
            pairs.emplace_back(RecordOf(m_core, k).original, RecordOf(m_core, k).duplicate);
        return pairs;
    }
    std::string Summary() const {
        const auto texts = m_reporter.Texts();
        return texts.empty() ? std::string() : texts.back();
    }

    TempDir m_tree;
    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

// The same bytes with one byte changed at the offset.
inline std::string Changed(std::string bytes, std::size_t offset) {
    bytes[offset] = static_cast<char>(bytes[offset] ^ 0x5A);
    return bytes;
}

// Bytes that differ from file to file of one size: a pattern seeded by the number.
inline std::string Pattern(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}
