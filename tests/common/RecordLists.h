#pragma once

#include "SearchCore.h"

#include <string>
#include <vector>

// The result records of a core field by field, in record order, for tests that compare them
// whole.
enum class RecordList { Crcs, Sizes, Originals, Duplicates };

inline std::vector<std::string> ListOf(const CSearchCore& core, RecordList list) {
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < core.RecordCount(); ++k) {
        const CRecordView record = *core.Record(static_cast<int>(k));
        switch (list) {
        case RecordList::Crcs:
            texts.emplace_back(record.crc);
            break;
        case RecordList::Sizes:
            texts.emplace_back(record.size);
            break;
        case RecordList::Originals:
            texts.emplace_back(record.original);
            break;
        case RecordList::Duplicates:
            texts.emplace_back(record.duplicate);
            break;
        }
    }
    return texts;
}

// Record k, which the test knows to exist.
inline CRecordView RecordOf(const CSearchCore& core, int k) {
    return *core.Record(k);
}
