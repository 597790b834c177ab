/*
 * Reads the saved search options, writes them back and turns them into the forms the search core
 * takes. Load and Save share the same keys and agree that an option at its default has no key, so
 * a missing key reads as no patterns, no size limit, one-file-system off or no protected folders.
 * ToFilters and ToProtected work on the loaded values alone and never touch the store.
 */
#include "SearchOptions.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr auto kExcludeKey = "Filters/ExcludePatterns";
constexpr auto kMinSizeKey = "Filters/MinimumSize";
constexpr auto kMaxSizeKey = "Filters/MaximumSize";
constexpr auto kOneFileSystemKey = "Filters/OneFileSystem";
constexpr auto kProtectedKey = "Protection/Folders";

// ~/.config/corvena/corvena.conf, wherever the program was started from.
class CStore : public QSettings {
public:
    CStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("corvena"),
                    QStringLiteral("corvena")) {}
};

// A size as saved; anything but a number of bytes, as a hand-edited file may hold, is no limit.
std::optional<std::int64_t> ReadSize(const QSettings& settings, const char* key) {
    bool ok = false;
    const qlonglong value = settings.value(key).toLongLong(&ok);
    // A missing key fails the conversion too, so it also means no limit; 0 passes and stays a set
    // size, distinct from none.
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Removing the key keeps an old limit from coming back at the next Load.
void WriteSize(QSettings& settings, const char* key, std::optional<std::int64_t> size) {
    if (size)
        settings.setValue(key, qlonglong(*size));
    else
        settings.remove(key);
}

} // namespace

CSearchOptions CSearchOptions::Load() {
    const CStore settings;
    CSearchOptions options;
    options.excludePatterns = settings.value(kExcludeKey).toStringList();
    options.excludePatterns.removeAll(QString());
    options.minSize = ReadSize(settings, kMinSizeKey);
    options.maxSize = ReadSize(settings, kMaxSizeKey);
    options.oneFileSystem = settings.value(kOneFileSystemKey).toBool();
    options.protectedFolders = settings.value(kProtectedKey).toStringList();
    options.protectedFolders.removeAll(QString());
    return options;
}

bool CSearchOptions::Save(QString* where) const {
    CStore settings;
    if (excludePatterns.isEmpty())
        settings.remove(kExcludeKey);
    else
        settings.setValue(kExcludeKey, excludePatterns);
    WriteSize(settings, kMinSizeKey, minSize);
    WriteSize(settings, kMaxSizeKey, maxSize);
    if (oneFileSystem)
        settings.setValue(kOneFileSystemKey, true);
    else
        settings.remove(kOneFileSystemKey);
    if (protectedFolders.isEmpty())
        settings.remove(kProtectedKey);
    else
        settings.setValue(kProtectedKey, protectedFolders);
    // QSettings may hold changes in memory until later; writing them now lets status() below
    // report a failed write.
    settings.sync();
    *where = settings.fileName();
    return settings.status() == QSettings::NoError;
}

CProtectedFolders CSearchOptions::ToProtected() const {
    CProtectedFolders folders;
    // encodeName gives the bytes that file system calls use for the name, not UTF-16 text.
    for (const QString& folder : protectedFolders)
        folders.Add(QFile::encodeName(folder).toStdString());
    return folders;
}

CSearchFilters CSearchOptions::ToFilters() const {
    CSearchFilters filters;
    for (const QString& pattern : excludePatterns)
        filters.excludePatterns.push_back(QFile::encodeName(pattern).toStdString());
    // An unset size leaves the filter's own initial value in place.
    if (minSize)
        filters.minSize = *minSize;
    if (maxSize)
        filters.maxSize = *maxSize;
    filters.oneFileSystem = oneFileSystem;
    return filters;
}
