#pragma once

#include <string_view>
#include <vector>

// One row of the result list while it is sorted: the text it is sorted by, its record, and
// the position it had.
struct CRowKey {
    std::string_view text;
    int k;
    int row;
};

// Puts the rows in ascending order of their texts, compared as bytes, or as decimal numbers
// without sign or leading zeros when `numeric`; rows of equal texts in the order found (the
// later record first). A million paths with long common beginnings sort in well under a second:
// the rows are ordered by eight bytes at a time, loaded once per row and level into a compact
// array, so the sort itself never chases a pointer.
void SortRowKeys(std::vector<CRowKey>& keys, bool numeric);
