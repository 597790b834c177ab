#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CSearchCore;

// Escapes a path so that it stays on one line, byte for byte recoverable (see --help).
std::string EscapeForLine(std::string_view path);
// A JSON string literal, quotes included; bytes that are not UTF-8 as \udcHH.
std::string JsonString(std::string_view text);

// The forms a list of result records is written in, by the command line and by the window.
// Csv: RFC 4180 fields, the bytes of a path as they are, quoted where they need it.
enum class RecordFormat { Text, Tsv, Csv, Json };

// Every record of the core, in the order found.
std::vector<int> AllRecords(const CSearchCore& core);

// Writes the given result records of the core, in the given order, in the chosen format.
void WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* out);
