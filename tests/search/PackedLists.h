#pragma once

#include "SearchCore.h"

// The tests set and read the core's packed lists as plain lists of strings.
inline CPackedStringList Packed(const CStringList& entries) {
    CPackedStringList list;
    for (const std::string& entry : entries)
        list.push_back(entry);
    return list;
}

inline CStringList Unpacked(const CPackedStringList& list) {
    return CStringList(list.begin(), list.end());
}
