/*
 * Grows and empties the byte buffer and the start offsets together, since an entry's length is
 * worked out from both.
 */
#include "PackedStringList.h"

void CPackedStringList::push_back(std::string_view entry) {
    // Taken before the bytes go in: "ab" then "c" start at 0 and 3.
    m_starts.push_back(m_bytes.size());
    m_bytes.insert(m_bytes.end(), entry.begin(), entry.end());
    m_bytes.push_back('\0');
}

void CPackedStringList::reserve(std::size_t entries, std::size_t bytesEach) {
    m_starts.reserve(entries);
    m_bytes.reserve(entries * (bytesEach + 1));
}

void CPackedStringList::clear() {
    m_bytes.clear();
    m_starts.clear();
}
