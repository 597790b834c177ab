#include "OpenResults.h"

#include "ResultFileReader.h"
#include "SearchCore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The list shows the record found last on top: taken last first, the file's first record is the
// top row, and Save Results writes the rows back in the order they came.
void TakeLastFirst(CResultRecords& records) {
    CResultRecords reversed;
    reversed.Reserve(records.Count());
    for (std::size_t k = records.Count(); k-- > 0;) {
        const CRecordView record = *records.Record(static_cast<int>(k));
        reversed.Append(record.crc, record.size, record.original, record.duplicate,
                        record.identity);
    }
    records.Swap(reversed);
}

} // namespace

void ReadResults(COpenedResults& opened) {
    const int fd = ::open(opened.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.problem = std::strerror(errno);
        return;
    }
    opened.problem = ReadResultFile(fd, opened.results);
    ::close(fd);
}

void ShowResults(CSearchCore& core, CLoadedResults& results) {
    TakeLastFirst(results.records);
    core.TakeResults(results);
}
