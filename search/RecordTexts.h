#pragma once

#include <string_view>

// The fixed texts of an empty file's result record and of its row.
inline constexpr std::string_view kNoOriginalText = "No Original (Empty File)";
inline constexpr std::string_view kEmptyRecordText = "0"; // its checksum and size in the record
inline constexpr std::string_view kEmptyRowCrcText = "00000000";
