#include "OpenResults.h"

#include "LoadedResults.h"
#include "ResultFileReader.h"
#include "SearchCore.h"

#include <QFile>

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

QString OpenRecords(CSearchCore& core, const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    CLoadedResults loaded;
    const std::string problem = ReadResultFile(fd, loaded);
    ::close(fd);
    if (!problem.empty())
        return QString::fromStdString(problem);
    TakeLastFirst(loaded.records);
    core.TakeResults(loaded);
    return {};
}
