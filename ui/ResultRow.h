#pragma once

#include <string>

// The texts one row of the result list shows, and the record it stands for. The row keeps its
// own copy of the texts, so the list can be painted while a worker appends to the records.
struct CResultRow {
    int k = 0;
    std::string crc;
    std::string size;
    std::string original;
    std::string duplicate;
};
