#pragma once

#include <string_view>

// The fixed checksum and size texts of an empty file's result record and of its row (its
// original's text is NoOriginalEmptyFile() of StatusTexts.h).
inline constexpr std::string_view kEmptyRecordText = "0"; // its checksum and size in the record
inline constexpr std::string_view kEmptyRowCrcText = "00000000";
