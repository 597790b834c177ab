/*
 * Saves records by giving WriteRecords a C stream over the temporary file of a QSaveFile, which is
 * committed only if the stream reported no error up to and including its close.
 */
#include "SaveResults.h"

#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::optional<RecordFormat> RecordFormatOfName(const QString& path) {
    const struct {
        const char* suffix;
        RecordFormat format;
    } kFormats[] = {
        {".tsv", RecordFormat::Tsv},
        {".csv", RecordFormat::Csv},
        {".json", RecordFormat::Json},
    };
    for (const auto& known : kFormats)
        if (path.endsWith(QLatin1String(known.suffix), Qt::CaseInsensitive))
            return known.format;
    return std::nullopt;
}

QString SaveRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                    const QString& path) {
    // Not committed, the temporary file goes when `file` does.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // fclose also closes the descriptor beneath it, so the stream gets a duplicate and QSaveFile
    // keeps its own for the commit.
    const int fd = ::dup(file.handle());
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!out) {
        // Kept before close, which may change errno.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return Reason(error);
    }
    errno = 0;
    WriteRecords(core, records, format, out);
    int error = std::ferror(out) ? errno : 0;
    // Closing flushes the last buffered bytes, so a full disk may show only here; an earlier write
    // error takes precedence.
    if (std::fclose(out) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error != 0)
        return Reason(error);
    if (!file.commit())
        return file.errorString();
    return {};
}
