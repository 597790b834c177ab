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
// A CSV field (RFC 4180): each byte that is not UTF-8 as \xHH and so a backslash doubled, as
// EscapeForLine writes them; quoted, quotes doubled, when it holds a comma, a quote or a line
// break, which stay as they are.
std::string CsvField(std::string_view text);

// The forms a list of result records is written in, by the command line and by the window.
// Text: one line per record for people. Tsv and Csv: one record per line after a header (Csv
// only), for scripts and spreadsheets. Json: one object with the records, the records grouped
// by original, and the run's counters. Null: each duplicate's path as raw bytes and a NUL.
enum class RecordFormat { Text, Tsv, Csv, Json, Null };

// Every record of the core, in the order found.
std::vector<int> AllRecords(const CSearchCore& core);

// Appends record k's four fields with no line end: tsv the fields joined by tabs, json the
// members of its object without the braces, text "CRC  SIZE  ORIGINAL  =>  DUPLICATE".
void AppendRecordFields(std::string& line, const CSearchCore& core, int k, RecordFormat format);

// Writes the given result records of the core, in the given order, in the chosen format.
// false when a write failed (a full disk, a closed pipe); the caller still flushes and checks.
bool WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* out);
