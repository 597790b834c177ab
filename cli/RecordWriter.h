#pragma once

#include "CliOptions.h"

#include <cstdio>
#include <string>
#include <string_view>

class CSearchCore;

// Escapes a path so that it stays on one line, byte for byte recoverable (see --help).
std::string EscapeForLine(std::string_view path);
// A JSON string literal, quotes included; bytes that are not UTF-8 as \udcHH.
std::string JsonString(std::string_view text);

// Writes every result record of the core to the stream in the chosen format.
void WriteRecords(const CSearchCore& core, CCliOptions::Format format, std::FILE* out);
