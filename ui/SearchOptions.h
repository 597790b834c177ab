#pragma once

#include "ProtectedFolders.h"
#include "SearchFilters.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The settings of the Options dialog, as they are saved between runs of the program with
// QSettings, in ~/.config/corvena/corvena.conf. None are set on a fresh install, so a search
// then lists what the plain search lists.
struct CSearchOptions {
    QStringList excludePatterns;         // shell globs, one per entry, as typed
    std::optional<std::int64_t> minSize; // bytes; none: no limit
    std::optional<std::int64_t> maxSize;
    bool oneFileSystem = false; // no folder entered on another file system than its search path's
    // Folders whose files no command removes or replaces, as typed.
    QStringList protectedFolders;

    static CSearchOptions Load();
    // false when they could not be written; `where` is the file either way.
    bool Save(QString* where) const;

    // What the search core is given at Start.
    CSearchFilters ToFilters() const;
    // The protected folders the core is given at start-up and after each change; a folder
    // that is not there (say, a volume not mounted) protects nothing until it is.
    CProtectedFolders ToProtected() const;
};
