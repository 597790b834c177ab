/*
 * Lays out small folder trees on disk, runs a real search over them and compares the waste per
 * folder and the pairs of folders with figures worked out by hand. A test writes its files first,
 * then calls Search, which fills the records, the groups made from them and the figures made from
 * both. The first test reads the scan's folder tree instead, and the last builds a tree and a
 * record in memory, with no search.
 */
#include "FolderFigures.h"

#include "MatchFixture.h"
#include "ResultGroups.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unistd.h>

namespace {

// One pair as a test states it: folders relative to the temp folder, shared files and bytes
// of each side, and whether it is a full copy.
struct PairSeen {
    std::string a, b;
    std::int64_t aFiles, aBytes, bFiles, bBytes;
    bool full;
    bool operator==(const PairSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PairSeen& p) {
    return out << "{" << p.a << " (" << p.aFiles << ", " << p.aBytes << ") ~ " << p.b << " ("
               << p.bFiles << ", " << p.bBytes << ")" << (p.full ? " full" : "") << "}";
}

// Trees searched with the originals' search path "o" first and the copies' "c" second, so
// that which file is the original never hangs on the order a folder lists its entries in.
// Each search path also holds a file of its own, so that neither holds only one folder (a
// pair would name the search path then).
class FolderFiguresTest : public MatchFixture {
protected:
    void Search(bool includeEmpty = false) {
        const std::string o = At("o"), c = At("c");
        Write("o/.own", Pattern(3, 1001));
        Write("c/.own", Pattern(3, 1002));
        m_core.m_saSearchPaths = {o, c};
        m_core.m_bIncludeEmptyFiles = includeEmpty;
        m_core.RunSearch();
        // The groups are built from the records and the figures from both, so the order matters.
        // emplace replaces the figures of an earlier call, which lets a test search in a loop.
        m_groups = CResultGroups(m_core);
        m_figures.emplace(m_core, m_groups);
    }
    // A path below the folder the cases are in.
    std::string At(const std::string& relative) const { return m_base + "/" + relative; }
    // WriteFile takes a path relative to the temp folder, so the temp path and its slash are cut
    // off the whole one again. With m_base at the subfolder extra, o/A/1 is written as
    // extra/o/A/1.
    std::string Write(const std::string& relative, std::string_view bytes) const {
        return m_tree.WriteFile(At(relative).substr(m_tree.Path().size() + 1), bytes);
    }
    const CFolderFigures& Figures() const { return *m_figures; }

    std::string Relative(std::string_view path) const {
        return std::string(path.substr(m_base.size() + 1));
    }
    std::uint32_t FolderOf(const std::string& relative) const {
        for (std::uint32_t f = 0; f < Figures().FolderCount(); ++f)
            if (Figures().PathOf(f) == At(relative))
                return f;
        // ADD_FAILURE marks the test failed but does not leave it, so a number must still be
        // returned; the caller then goes on with folder 0.
        ADD_FAILURE() << "no folder " << relative;
        return 0;
    }
    std::int64_t Wasted(const std::string& relative) const {
        return Figures().WasteOf(FolderOf(relative)).wastedBytes;
    }
    std::vector<std::string> RankedFolders() const {
        std::vector<std::string> ranked;
        for (const std::uint32_t f : Figures().Ranked())
            ranked.push_back(Relative(Figures().PathOf(f)));
        return ranked;
    }
    std::vector<PairSeen> Pairs() const {
        std::vector<PairSeen> pairs;
        for (const CFolderPair& p : Figures().Pairs())
            pairs.push_back({Relative(Figures().PathOf(p.a.folder)),
                             Relative(Figures().PathOf(p.b.folder)), p.a.sharedFiles,
                             p.a.sharedBytes, p.b.sharedFiles, p.b.sharedBytes, p.fullCopy});
        return pairs;
    }
    // The duplicates of the records, relative.
    std::set<std::string> DuplicatesOf(const std::vector<int>& records) const {
        std::set<std::string> paths;
        for (const int k : records)
            paths.insert(Relative(RecordOf(m_core, k).duplicate));
        return paths;
    }

    std::string m_base = m_tree.Path();
    CResultGroups m_groups;
    // Empty until Search has run, which must come before any use of Figures or the helpers built
    // on it.
    std::optional<CFolderFigures> m_figures;
};

TEST_F(FolderFiguresTest, TheScanKeepsEachFoldersFilesAndBytes) {
    Write("o/a", std::string(10, 'a'));
    Write("o/sub/b", std::string(20, 'b'));
    Write("o/sub/e", "");
    Write("o/sub/deeper/c", std::string(30, 'c'));
    m_tree.MakeDir("o/none");
    m_tree.MakeDir("c");
    // Set up without Search, whose .own files would add one file and 3 bytes to o and to c.
    m_core.m_saSearchPaths = {m_tree / "o", m_tree / "c"};
    m_core.RunSearch();
    const CFolderTree& tree = m_core.Folders();
    ASSERT_EQ(tree.Count(), 5u); // o, sub, deeper, none, c
    const auto folder = [&](const std::string& relative) -> const CFolderTree::Folder& {
        for (std::size_t f = 0; f < tree.Count(); ++f)
            if (tree[f].FilesBelow() > 0 && tree.PathOf(f, m_core.m_saFiles) == m_tree / relative)
                return tree[f];
        ADD_FAILURE() << "no folder " << relative;
        return tree[0];
    };
    // The counts below include the folder's own files. For o these are a, then b and the empty e
    // in sub, then c in deeper: 4 files and 10 + 20 + 0 + 30 = 60 bytes.
    const struct {
        const char* path;
        std::uint32_t ownFiles, filesBelow, emptyBelow;
        std::int64_t ownBytes, bytesBelow;
    } kCases[] = {
        {"o", 1, 4, 1, 10, 60},
        {"o/sub", 2, 3, 1, 20, 50},
        {"o/sub/deeper", 1, 1, 0, 30, 30},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        const CFolderTree::Folder& f = folder(c.path);
        EXPECT_EQ(f.ownFiles, c.ownFiles);
        EXPECT_EQ(f.FilesBelow(), c.filesBelow);
        EXPECT_EQ(f.emptyFilesBelow, c.emptyBelow);
        EXPECT_EQ(f.ownBytes, c.ownBytes);
        EXPECT_EQ(f.bytesBelow, c.bytesBelow);
    }
    // The folders below a folder follow it: o holds sub, deeper and none, not c.
    EXPECT_EQ(tree[0].end, 4u);
    EXPECT_EQ(tree[4].parent, CFolderTree::kNone);
    EXPECT_EQ(tree[4].FilesBelow(), 0u);
}

TEST_F(FolderFiguresTest, ADuplicateWastesWhereItLiesAndAboveNeverWhereItsOriginalIs) {
    const std::string a = Pattern(100, 1), b = Pattern(200, 2), s = Pattern(50, 3);
    Write("o/orig/a", a);
    Write("o/orig/b", b);
    Write("o/same/s", s);
    Write("o/same/s2", s); // its original is beside it, whichever of them it is
    Write("c/copy/a", a);
    Write("c/copy/deep/b", b);
    Write("c/copy/deep/b2", b);
    Write("c/other", Pattern(60, 4));
    Search();
    // b lies twice in deep, 2 * 200 = 400, and a adds 100 in copy, so copy and c both come to 500.
    // own counts what lies directly in the folder, which is 0 for c. In same, one of the two equal
    // files wastes 50.
    const struct {
        const char* folder;
        std::int64_t wasted, own, duplicates;
    } kCases[] = {
        {"o", 50, 0, 1},  {"o/orig", 0, 0, 0},     {"o/same", 50, 50, 1},
        {"c", 500, 0, 3}, {"c/copy", 500, 100, 3}, {"c/copy/deep", 400, 400, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.folder);
        const CFolderWaste& waste = Figures().WasteOf(FolderOf(c.folder));
        EXPECT_EQ(waste.wastedBytes, c.wasted);
        EXPECT_EQ(waste.ownWastedBytes, c.own);
        EXPECT_EQ(waste.duplicates, c.duplicates);
    }
    // Most waste first; on a tie the folder above comes before the one inside it, as c before
    // c/copy. o/orig wastes nothing and is not ranked.
    EXPECT_EQ(RankedFolders(),
              (std::vector<std::string>{"c", "c/copy", "c/copy/deep", "o", "o/same"}));
    EXPECT_EQ(Figures().WastedBytes(), m_core.m_nWastedBytes);
    EXPECT_EQ(DuplicatesOf(Figures().RecordsBelow(FolderOf("c/copy"))),
              (std::set<std::string>{"c/copy/a", "c/copy/deep/b", "c/copy/deep/b2"}));
    // A duplicate with its original in its own folder makes no pair; the copies of orig do.
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/orig", "c/copy", 2, 300, 3, 500, true}}));
}

// The x folders and the y folders are full copies as well, but A and B hold them whole, so one
// pair stands for all three: 10 + 20 + 30 = 60 bytes in 3 files.
TEST_F(FolderFiguresTest, NestedFullCopiesAreOnePair) {
    const std::string one = Pattern(10, 1), two = Pattern(20, 2), three = Pattern(30, 3);
    for (const char* top : {"o/A", "c/B"}) {
        Write(std::string(top) + "/x/1", one);
        Write(std::string(top) + "/x/2", two);
        Write(std::string(top) + "/y/3", three);
    }
    Write("o/unique", Pattern(40, 4));
    Write("c/unique", Pattern(40, 5));
    Search();
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/A", "c/B", 3, 60, 3, 60, true}}));
}

TEST_F(FolderFiguresTest, AnExtraFileOrEmptyFileIsNoFullCopy) {
    const std::string one = Pattern(10, 1), two = Pattern(20, 2);
    const struct {
        const char* name;
        std::string bytes; // of the file only B holds
        std::int64_t bFiles, bBytes;
    } kCases[] = {{"extra", Pattern(5, 9), 2, 30}, {"empty", "", 2, 30}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        m_base = m_tree.MakeDir(c.name);
        Write("o/A/1", one);
        Write("o/A/2", two);
        Write("c/B/1", one);
        Write("c/B/2", two);
        Write(std::string("c/B/") + c.name, c.bytes);
        Search();
        // The figures count what is shared, 2 files and 30 bytes in both cases. B's third file is
        // not among them, yet it alone takes away the full copy, even when it is empty.
        EXPECT_EQ(Pairs(),
                  (std::vector<PairSeen>{{"o/A", "c/B", 2, 30, c.bFiles, c.bBytes, false}}));
    }
}

TEST_F(FolderFiguresTest, EmptyFilesWasteNothingAndCopyEachOther) {
    const std::string one = Pattern(10, 1);
    for (const bool includeEmpty : {false, true}) {
        SCOPED_TRACE(includeEmpty);
        Write("o/A/1", one);
        Write("o/A/__init__.py", "");
        Write("c/B/1", one);
        Write("c/B/__init__.py", "");
        Write("c/B/also-empty", "");
        Search(includeEmpty);
        EXPECT_EQ(Wasted("c/B"), 10);
        EXPECT_EQ(Figures().WastedBytes(), 10);
        // Empty files match whatever their names: also-empty has its counterpart in A's
        // __init__.py. B therefore shares 3 files to A's 2, with 10 bytes on both sides, and the
        // setting changes nothing.
        EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/A", "c/B", 2, 10, 3, 10, true}}));
    }
}

TEST_F(FolderFiguresTest, HardLinksAreNeverCounted) {
    const std::string one = Pattern(10, 1);
    const std::string original = Write("o/A/1", one);
    m_tree.MakeDir("c/Linked");
    ASSERT_EQ(::link(original.c_str(), (m_tree / "c/Linked/1").c_str()), 0);
    Write("c/B/1", one);
    ASSERT_EQ(::link(original.c_str(), (m_tree / "c/B/linked").c_str()), 0);
    Search();
    // The 10 bytes are c/B/1, the one real copy. Removing one of several hard links frees no data,
    // so c/B/linked and c/Linked/1 add no waste.
    EXPECT_EQ(Wasted("c/B"), 10);
    EXPECT_EQ(Figures().WastedBytes(), 10);
    for (const std::uint32_t f : Figures().Ranked())
        EXPECT_NE(Relative(Figures().PathOf(f)), "c/Linked");
    // B's second name of A's file is no copy: B is not a full copy.
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/A", "c/B", 1, 10, 1, 10, false}}));
}

TEST_F(FolderFiguresTest, PairsNameTheFoldersThatHoldWhatTheyShare) {
    const std::string p1 = Pattern(100, 1), p2 = Pattern(200, 2);
    Write("o/Pictures/2019/p1", p1);
    Write("o/Pictures/2019/p2", p2);
    Write("o/Pictures/2020/p3", Pattern(300, 3));
    // Backup 2019 holds only Photos: the pair names Backup 2019.
    Write("c/Backup 2019/Photos/p1", p1);
    Write("c/Backup 2019/Photos/p2", p2);
    Write("c/Documents/d", Pattern(50, 4));
    Search();
    EXPECT_EQ(Pairs(),
              (std::vector<PairSeen>{{"o/Pictures/2019", "c/Backup 2019", 2, 300, 2, 300, true}}));
}

TEST_F(FolderFiguresTest, AFullCopyLowerDownStandsBesideTheHighestPair) {
    const std::string p1 = Pattern(100, 1), p2 = Pattern(200, 2), ini = Pattern(7, 3);
    Write("o/Pictures/2019/p1", p1);
    Write("o/Pictures/2019/p2", p2);
    Write("o/Pictures/2020/p3", Pattern(300, 3));
    // The same file at the top of both search paths makes o and c share something themselves, 7 +
    // 300 = 307 bytes, so a pair stands above that of 2019 and Photos.
    Write("o/desktop.ini", ini);
    Write("c/Backup/Photos/p1", p1);
    Write("c/Backup/Photos/p2", p2);
    // Without this file Backup would hold only Photos and be named in its place, as in the test
    // before.
    Write("c/Backup/other", Pattern(5, 5));
    Write("c/desktop.ini", ini);
    Search();
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{
                           {"o", "c", 3, 307, 3, 307, false},
                           {"o/Pictures/2019", "c/Backup/Photos", 2, 300, 2, 300, true}}));
}

TEST_F(FolderFiguresTest, FoldersCopyingAThirdPairWithEachOther) {
    const std::string x = Pattern(10, 1), y = Pattern(20, 2);
    Write("o/C/x", x);
    Write("c/A/x", x);
    Write("c/A/y", y);
    Write("c/B/x", x);
    Write("c/B/y", y);
    Search();
    // A and B are each other's full copy though their x's original is in C; which of them
    // the scan entered first depends on how c lists them.
    const std::vector<PairSeen> pairs = Pairs();
    ASSERT_EQ(pairs.size(), 2u) << ::testing::PrintToString(pairs);
    const std::set<std::string> ab{pairs[0].a, pairs[0].b};
    EXPECT_EQ(ab, (std::set<std::string>{"c/A", "c/B"}));
    EXPECT_EQ(pairs[0].aFiles, 2);
    EXPECT_EQ(pairs[0].bBytes, 30);
    EXPECT_TRUE(pairs[0].full);
    // x lies in A and in B, so the folder that holds all that C shares is c, with 2 files and 20
    // bytes against C's 1 and 10. c holds more than that, so the pair is not full.
    EXPECT_EQ(pairs[1], (PairSeen{"o/C", "c", 1, 10, 2, 20, false}));
    // Side a holds y's original, so y gives one record, its duplicate in b. x's original is in C,
    // so both of x's records belong to the pair, one for A's file and one for B's.
    EXPECT_EQ(DuplicatesOf(Figures().RecordsOfPair(0)),
              (std::set<std::string>{pairs[0].b + "/y", "c/A/x", "c/B/x"}));
}

TEST_F(FolderFiguresTest, FiguresFollowTheRecordsStillListed) {
    const std::string one = Pattern(10, 1), two = Pattern(20, 2);
    Write("o/A/1", one);
    Write("o/A/2", two);
    Write("c/B/1", one);
    Write("c/B/2", two);
    Search();
    ASSERT_EQ(Pairs(), (std::vector<PairSeen>{{"o/A", "c/B", 2, 30, 2, 30, true}}));
    // The record is looked up by its duplicate's path, so the test does not depend on the order of
    // the records.
    for (std::size_t k = 0; k < m_core.RecordCount(); ++k)
        if (RecordOf(m_core, int(k)).duplicate == m_tree / "c/B/2")
            m_core.BlankRecord(int(k));
    // Rebuilt by hand, groups first, without a new search. The scan still counts 2 files in each
    // folder while one record is left, so 1 file and 10 bytes are shared and the pair is no longer
    // full.
    m_groups = CResultGroups(m_core);
    m_figures.emplace(m_core, m_groups);
    EXPECT_EQ(Wasted("c/B"), 10);
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/A", "c/B", 1, 10, 1, 10, false}}));
}

TEST_F(FolderFiguresTest, NamesThatAreNotUtf8) {
    const std::string one = Pattern(10, 1);
    Write("o/caf\xe9/1", one);
    Write("c/\xff\xfe/1", one);
    Search();
    EXPECT_EQ(Pairs(), (std::vector<PairSeen>{{"o/caf\xe9", "c/\xff\xfe", 1, 10, 1, 10, true}}));
    EXPECT_EQ(Figures().NameOf(FolderOf("c/\xff\xfe")), "\xff\xfe");
    EXPECT_EQ(Figures().NameOf(FolderOf("c")), m_tree / "c"); // a search path's whole
}

// One folder reached two ways comes twice in the scan with one path: the path keeps its first
// folder, and the folders after it are still found by their own.
TEST(FolderFiguresOfATree, AFolderPathMetTwiceLeavesTheOthersTheirOwn) {
    CFolderTree tree;
    CPackedStringList files;
    for (const auto& [folder, name] :
         {std::pair("/s", "a"), {"/t", "b"}, {"/s", "a"}, {"/u", "c"}}) {
        // Enter takes the length of the folder's path and the number of its first file, so it
        // comes before the push_back and Leave after it. The turns make folders 0 /s, 1 /t, 2 /s
        // again and 3 /u.
        tree.Enter(std::string_view(folder).size(), files.size());
        files.push_back(std::string(folder) + "/" + name);
        tree.Leave(files.size());
    }
    tree.AddSizes(std::vector<std::int64_t>(files.size(), 10), files.size());
    RecordingReporter reporter;
    CSearchCore core(reporter);
    core.AppendRecord("1234ABCD", "10", "/t/b", "/u/c", {{}, {}, true});
    const CFolderFigures figures(tree, files, core, CResultGroups(core));
    // The duplicate /u/c lies in folder 3. If the second /s were left out of the numbering, the 10
    // bytes would land on folder 2 instead.
    EXPECT_EQ(figures.WasteOf(3).wastedBytes, 10);
    EXPECT_EQ(figures.WasteOf(2).wastedBytes, 0);
}

} // namespace
