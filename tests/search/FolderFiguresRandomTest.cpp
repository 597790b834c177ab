// The folder figures of random trees against a plain count over paths: every folder's waste,
// every pair's sharing and full-copy flag, pairs of folders that lie apart, every two
// neighbouring copies of a group covered by a pair, and no pair inside a full pair.
#include "FolderFigures.h"

#include "MatchFixture.h"
#include "ResultGroups.h"

#include <filesystem>
#include <map>
#include <random>

namespace {

// The slash test keeps siblings with a common prefix apart: "/t/o2/f" is not below "/t/o". The
// length test comes first, so the index is in range, and a folder is not below itself.
bool Below(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}
bool InOrBelow(std::string_view path, std::string_view folder) {
    return path == folder || Below(path, folder);
}
// "/t/o/f" gives "/t/o", without the closing slash, the form Below expects of a folder.
std::string_view FolderOfPath(std::string_view path) {
    return path.substr(0, path.rfind('/'));
}

// Builds the random trees. Every random choice goes through Draw and thus m_rng, so adding,
// removing or reordering a draw changes all that follows it for the same seed.
class FolderFiguresRandomTest : public MatchFixture {
protected:
    // Folders of files drawn from a small pool of contents (so that copies abound), some
    // empty, some unique; then copies of whole folders, some changed a little.
    // The trees of one seed below their own folder: its "o" and "c".
    std::string MakeTrees(unsigned seed) {
        // Seeding anew for each tree keeps its draws independent of how many trees were made
        // before it.
        m_rng.seed(seed);
        const std::string root = "s" + std::to_string(seed) + "/";
        // "o" must be filled before folders are picked from it, and "c/own" before the copies are
        // made, since a recursive copy creates its target folder but not the target's parent.
        Fill(root + "o", 3);
        Fill(root + "c/own", 2);
        for (int copy = 0; copy < 3; ++copy) {
            const std::string to = root + "c/copy" + std::to_string(copy);
            std::filesystem::copy(PickFolder(root + "o"), m_tree / to,
                                  std::filesystem::copy_options::recursive);
            // An added file need not spoil a full copy: its content may come from the pool and
            // also occur in the other folder.
            if (Chance(2))
                m_tree.WriteFile(to + "/added", Content(Chance(2)));
        }
        // The closing slash of root matters to the caller, which appends "o" and "c" directly.
        return m_tree / root;
    }

    // Depth 3 gives at most 1 + 3 + 9 + 27 = 40 folders. The folder is made first, so one that
    // draws no files and no subfolders still exists.
    void Fill(const std::string& folder, int depth) {
        m_tree.MakeDir(folder);
        const int files = Draw(0, 3);
        for (int i = 0; i < files; ++i)
            m_tree.WriteFile(folder + "/f" + std::to_string(i), Content(Chance(4)));
        if (depth > 0)
            for (int i = Draw(0, 3); i > 0; --i)
                Fill(folder + "/d" + std::to_string(i), depth - 1);
    }
    // One draw in 13 gives an empty file, even where a unique one was asked for. The pool has
    // twelve contents, of 11 to 22 bytes; a unique one has 40 bytes and so never equals any of
    // them.
    std::string Content(bool unique) {
        const int kind = Draw(0, 12);
        if (kind == 0)
            return {};
        if (unique)
            return Pattern(40, 1000 + m_unique++);
        return Pattern(static_cast<std::size_t>(10 + kind), static_cast<unsigned>(kind));
    }
    // The top folder is in the list too, so the whole of "o" can be copied. The seed fixes the
    // index drawn, but the directory iterator's order, which is unspecified, decides which folder
    // stands there.
    std::string PickFolder(const std::string& top) {
        std::vector<std::string> folders{m_tree / top};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_tree / top))
            if (entry.is_directory())
                folders.push_back(entry.path().string());
        return folders[static_cast<std::size_t>(Draw(0, int(folders.size()) - 1))];
    }
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool Chance(int oneIn) { return Draw(1, oneIn) == 1; }

    std::mt19937 m_rng;
    // Not reset with the seed, so unique contents stay distinct across all the trees of the test.
    int m_unique = 0;
};

TEST_F(FolderFiguresRandomTest, FiguresEqualAPlainCountOverPaths) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::string root = MakeTrees(seed);
        m_core.m_saSearchPaths = {root + "o", root + "c"};
        m_core.RunSearch();
        const CResultGroups groups(m_core);
        const CFolderFigures figures(m_core, groups);

        // Each file's size, and the copies of each original (its duplicates, then itself).
        std::map<std::string, std::int64_t> sizes;
        for (std::size_t i = 0; i < m_core.m_saFiles.size(); ++i)
            sizes[std::string(m_core.m_saFiles[i])] =
                std::stoll(std::string(m_core.m_saFileSizes[i]));
        std::map<std::string, std::vector<std::string>> copiesOf;
        for (std::size_t k = 0; k < m_core.RecordCount(); ++k) {
            const CRecordView r = RecordOf(m_core, int(k));
            copiesOf[std::string(r.original)].emplace_back(r.duplicate);
        }
        // A file that no record names has no entry here. The original joins its list only now,
        // after all records are in, so that it is there once however many duplicates it has.
        std::map<std::string, std::string> groupOf; // file -> its original
        for (auto& [original, copies] : copiesOf) {
            copies.push_back(original);
            for (const std::string& copy : copies)
                groupOf[copy] = original;
        }

        for (std::uint32_t f = 0; f < figures.FolderCount(); ++f) {
            // Below would put every path that starts with a slash under an empty folder name.
            const std::string_view folder = figures.PathOf(f);
            if (folder.empty())
                continue;
            // Only duplicates count as waste, not the original. Three copies of 15 bytes make two
            // records, so a folder with both duplicates below it wastes 30 bytes.
            std::int64_t wasted = 0;
            for (std::size_t k = 0; k < m_core.RecordCount(); ++k)
                if (Below(RecordOf(m_core, int(k)).duplicate, folder))
                    wasted += RecordOf(m_core, int(k)).SizeValue();
            EXPECT_EQ(figures.WasteOf(f).wastedBytes, wasted) << folder;
        }

        // What the files below one folder share with those below the other.
        const auto shared = [&](std::string_view from, std::string_view other) {
            // The count has a direction: if one folder holds a 15-byte content twice and the other
            // once, the first shares 2 files and 30 bytes, the second 1 file and 15.
            std::int64_t files = 0, bytes = 0;
            bool empty = false, otherEmpty = false;
            // A full pass of its own, because whether an empty file counts as shared depends on
            // both sides having one, wherever it stands in the map.
            for (const auto& [path, size] : sizes) {
                empty = empty || (Below(path, from) && size == 0);
                otherEmpty = otherEmpty || (Below(path, other) && size == 0);
            }
            for (const auto& [path, size] : sizes) {
                if (!Below(path, from))
                    continue;
                const auto group = groupOf.find(path);
                bool copied = false;
                if (group != groupOf.end())
                    for (const std::string& copy : copiesOf[group->second])
                        copied = copied || Below(copy, other);
                // A file counts once, however many copies the other folder has. Empty files match
                // by size alone, whatever the records say.
                if (copied || (size == 0 && empty && otherEmpty)) {
                    ++files;
                    bytes += size;
                }
            }
            return std::pair(files, bytes);
        };
        // Returns the same pair of figures as shared, so that the two can be compared directly.
        const auto whole = [&](std::string_view folder) {
            std::int64_t files = 0, bytes = 0;
            for (const auto& [path, size] : sizes)
                if (Below(path, folder)) {
                    ++files;
                    bytes += size;
                }
            return std::pair(files, bytes);
        };
        for (const CFolderPair& pair : figures.Pairs()) {
            const std::string_view a = figures.PathOf(pair.a.folder);
            const std::string_view b = figures.PathOf(pair.b.folder);
            SCOPED_TRACE(std::string(a) + " ~ " + std::string(b));
            EXPECT_FALSE(InOrBelow(a, b) || InOrBelow(b, a));
            EXPECT_EQ(std::pair(pair.a.sharedFiles, pair.a.sharedBytes), shared(a, b));
            EXPECT_EQ(std::pair(pair.b.sharedFiles, pair.b.sharedBytes), shared(b, a));
            // Both directions are needed: a copy with one unique file added still contains all of
            // the first folder, but is not contained in it.
            EXPECT_EQ(pair.fullCopy, shared(a, b) == whole(a) && shared(b, a) == whole(b));
            for (const CFolderPair& other : figures.Pairs()) {
                // A pair lies inside itself, so it must be skipped. Partial pairs may contain
                // others; only full ones rule them out.
                if (&other == &pair || !other.fullCopy)
                    continue;
                EXPECT_FALSE(InOrBelow(a, figures.PathOf(other.a.folder)) &&
                             InOrBelow(b, figures.PathOf(other.b.folder)))
                    << "inside " << figures.PathOf(other.a.folder) << " ~ "
                    << figures.PathOf(other.b.folder);
            }
        }

        // Every two copies of a group in folders that lie apart, next to each other in the
        // order the scan entered their folders, are inside one pair.
        std::map<std::string, std::size_t> folderIndex;
        for (std::uint32_t f = 0; f < figures.FolderCount(); ++f)
            folderIndex[std::string(figures.PathOf(f))] = f;
        for (const auto& [original, copies] : copiesOf) {
            std::vector<std::pair<std::size_t, std::string>> byFolder;
            // A folder that the figures do not know makes at() throw, which fails the test.
            for (const std::string& copy : copies)
                byFolder.emplace_back(folderIndex.at(std::string(FolderOfPath(copy))), copy);
            // Sorts by folder index and then by path, so copies in the same folder end up next to
            // each other.
            std::sort(byFolder.begin(), byFolder.end());
            // For copies in folders 3, 7 and 9 this asks for pairs covering 3 with 7 and 7 with 9,
            // but not 3 with 9.
            for (std::size_t i = 1; i < byFolder.size(); ++i) {
                const std::string_view x = FolderOfPath(byFolder[i - 1].second);
                const std::string_view y = FolderOfPath(byFolder[i].second);
                // Equal or nested folders cannot form a pair, as checked above.
                if (InOrBelow(x, y) || InOrBelow(y, x))
                    continue;
                bool covered = false;
                // x comes from the earlier folder and must be on side a, y on side b, so this also
                // checks the order of a pair's sides.
                for (const CFolderPair& pair : figures.Pairs())
                    covered = covered || (InOrBelow(x, figures.PathOf(pair.a.folder)) &&
                                          InOrBelow(y, figures.PathOf(pair.b.folder)));
                EXPECT_TRUE(covered) << x << " ~ " << y;
            }
        }
    }
}

} // namespace
