// The directory scan: depth first, entries in the order the file system gives them, a status
// text after every entry and another each time a folder has been read to its end.

#include "SearchCore.h"

#include "CoreTexts.h"
#include "DirectoryWalker.h"
#include "ExcludeMatch.h"
#include "PathTrim.h"
#include "SearchFlags.h"

namespace {

// Whether the filters leave the entry out: its name matches an exclude pattern, or it is a
// file outside the size limits. The size then comes from one status query here, relative to
// the open folder, and only while limits are set; a file whose size cannot be told is kept,
// and the size pass asks again. The status of a regular file kept goes to kept, so that the
// size pass does not ask for it again; kept is left as it is otherwise.
bool LeftOut(const CSearchFilters& filters, const dirent64& entry, const CDirectoryWalker& walker,
             FileStatus& kept) {
    if (!filters.excludePatterns.empty() &&
        MatchesAnyPattern(filters.excludePatterns, entry.d_name))
        return true;
    struct stat status;
    if (entry.d_type != DT_REG || !filters.LimitsSizes())
        return false;
    if (!walker.StatusOf(entry.d_name, status))
        return false;
    if (status.st_size < filters.minSize || status.st_size > filters.maxSize)
        return true;
    if (S_ISREG(status.st_mode))
        kept = StatusOf(status);
    return false;
}

// Whether the entry is a folder on another file system than the top folder's (a mount point)
// while the search stays on one.
bool OnAnotherFileSystem(const CSearchFilters& filters, const dirent64& entry,
                         const CDirectoryWalker& walker) {
    struct stat status;
    return filters.oneFileSystem && entry.d_type == DT_DIR &&
           walker.StatusOf(entry.d_name, status) && status.st_dev != walker.TopDevice();
}

} // namespace

int CSearchCore::ScanDirectory(std::string path) {
    const bool wasEmpty = path.empty();
    path.resize(WithoutTrailingSlashes(path).size());
    // "/" trims to "", so that its entries come out as "/name"; an empty path names nothing.
    CDirectoryWalker walker(m_prefetch);
    if (wasEmpty || !walker.EnterTop(std::move(path)) || !SearchActive())
        return 0;
    m_folderTree.Enter(walker.PathLength(), m_saFiles.size());

    std::string text;
    auto showText = [&](bool running) {
        FormatStatusFound(text, m_nFilesFound, m_nDirsFound, running);
        m_reporter.SetStatusText(text);
    };
    int result = 1;
    // The top folder's outcome is the scan's; a folder left shows, in its parent, the text
    // that follows every entry.
    auto leave = [&](bool readToEnd) {
        m_folderTree.Leave(m_saFiles.size());
        walker.Leave();
        result = readToEnd ? 1 : 0;
        if (walker.InFolder())
            showText(true);
    };

    while (walker.InFolder()) {
        if (walker.AtEnd()) {
            showText(false);
            leave(true);
            continue;
        }
        // The stop test before every entry but the first, which the test after opening covered.
        if (!walker.AtFirstEntry() && !SearchActive()) {
            leave(false);
            continue;
        }
        const dirent64& entry = walker.TakeEntry();
        const char* name = entry.d_name;
        // An entry left out is passed over as if it were not there: no count, no text.
        const bool dots = CDirectoryWalker::IsDotOrDotDot(name);
        FileStatus status; // not regular: no status known
        if (!dots && LeftOut(m_filters, entry, walker, status))
            continue;
        // A mount point is passed over too, but named: the user may not know it is one.
        if (!dots && OnAnotherFileSystem(m_filters, entry, walker)) {
            m_saPassedOver.push_back(walker.PathOf(name));
            continue;
        }
        if (entry.d_type == DT_REG) {
            ++m_nFilesFound;
            m_saFiles.push_back(walker.PathOf(name));
            if (m_filters.LimitsSizes())
                m_scanStatuses.push_back(status);
        } else if (entry.d_type == DT_DIR && !dots) {
            ++m_nDirsFound;
            if (walker.Enter(name)) {
                m_folderTree.Enter(walker.PathLength(), m_saFiles.size());
                if (!SearchActive())
                    leave(false);
                continue;
            }
        }
        showText(true);
    }
    return result;
}
