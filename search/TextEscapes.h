#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the listings keep a path (bytes, any encoding) on one line and byte for byte recoverable,
// in each of their forms (see --help).

// Text and tsv: a backslash doubled, \t \n \r, \xHH for any other control byte and for each
// byte that is not part of valid UTF-8.
std::string EscapeForLine(std::string_view path);
// A JSON string literal, quotes included; bytes that are not UTF-8 as \udcHH.
std::string JsonString(std::string_view text);
// A CSV field (RFC 4180): each byte that is not UTF-8 as \xHH and so a backslash doubled, as
// EscapeForLine writes them; quoted, quotes doubled, when it holds a comma, a quote or a line
// break, which stay as they are.
std::string CsvField(std::string_view text);
// The bytes a text escaped by EscapeForLine stands for, and those of a CSV field CsvField
// wrote once its quotes are off (its escapes are a part of those); none for a backslash that
// starts no escape they write.
std::optional<std::string> UnescapeLine(std::string_view text);
