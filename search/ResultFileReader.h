#pragma once

#include <string>

struct CLoadedResults;

// Reads results saved by the record writer from a descriptor (a file, a pipe, standard
// input), whole, into `into`: json with each file's identity, so that the records can be acted
// on as after the search that found them; tsv and csv for listing only. An empty text when
// read; else the reason, naming the line ("line 12: expected a string for \"original\""), and
// `into` then holds no records. A json file of a newer format version, or one that is not a
// results file at all, is refused.
std::string ReadResultFile(int fd, CLoadedResults& into);
