/*
 * Has WriteRecords write into an anonymous temporary file, then rewinds it and returns every byte
 * as a string.
 */
#pragma once

#include "RecordWriter.h"
#include "SearchCore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The text WriteRecords writes of these records.
inline std::string WrittenRecords(const CSearchCore& core, const std::vector<int>& records,
                                  RecordFormat format) {
    std::FILE* out = std::tmpfile();
    EXPECT_TRUE(WriteRecords(core, records, format, out));
    std::rewind(out);
    std::string text;
    // An int keeps EOF apart from the byte 0xFF.
    for (int c; (c = std::fgetc(out)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(out);
    return text;
}
