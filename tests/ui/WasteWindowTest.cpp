// The window of wasted space by folder over a real search: its tables, a click that selects
// the folder's rows in the result list and marks them in the group window, zoom and Back, the
// treemap's pixels, the picture saved as PNG and SVG, and the figures after rows went.
#include "ResultsWindow.h"

#include "FilePicker.h"
#include "FolderFigures.h"
#include "FolderPairModel.h"
#include "GroupWindow.h"
#include "TreemapPainter.h"
#include "TreemapView.h"
#include "WasteFolderModel.h"
#include "WasteShare.h"
#include "WasteWindow.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace res;

// Drives the window of wasted space as a user would, over a real search of three small folders.
// SetUp writes the files, searches, opens the window and waits until it is on screen; the tests
// then click tables and rectangles and read the outcome from the treemap's cells and pixels, the
// result list's selection and the group window's marks. The file chooser is replaced for the
// length of each test by one that returns m_pick, which SavePicture sets before it saves. The
// group window exists only in the test that opens it, and the helpers reading marks need it.
class WasteWindowTest : public ResultsWindow {
protected:
    void SetUp() override {
        // The picker reads m_pick at each call, so a test only has to change the member. It
        // captures the fixture, which is why TearDown must put the previous picker back before the
        // fixture is gone.
        m_previous = platform::SaveFilePicker::Replace(
            [this](QWidget*, const QString&, const QString&) { return m_pick; });
        // c copies all of o; d holds a copy of o/a beside a file of its own.
        m_tmp.WriteFile("o/a", std::string(3000, 'a'));
        m_tmp.WriteFile("o/b", std::string(2000, 'b'));
        m_tmp.WriteFile("c/a", std::string(3000, 'a'));
        m_tmp.WriteFile("c/b", std::string(2000, 'b'));
        m_tmp.WriteFile("d/x", std::string(3000, 'a'));
        m_tmp.WriteFile("d/y", std::string(9000, 'y'));
        // o is listed first, so its files are the originals. c then wastes 5000 of its 5000 bytes
        // and d 3000 of its 12000; nearly all figures expected below come from these.
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "c", m_tmp / "d"};
        SearchAll();
        // One row each for c/a, c/b and d/x; d/y has no copy. If an assertion fails here the test
        // body is skipped, but TearDown still runs.
        ASSERT_EQ(Rows(), 3);
        Dlg().show();
        Dlg().OnWastedSpace();
        ASSERT_NE(Window(), nullptr);
        // A fixed size leaves the cells room for the points the tests click and read.
        Window()->resize(1000, 600);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    }
    void TearDown() override { platform::SaveFilePicker::Replace(m_previous); }

    // Asked of the dialog each time instead of being kept, because a new search closes the window
    // and a later command makes another.
    CWasteWindow* Window() { return Dlg().WasteWindow(); }
    CTreemapView& Treemap() { return *Window()->Treemap(); }
    const CFolderFigures& Figures() { return Window()->Figures(); }

    // The top-level rows in the model's order, as displayed text, so the tests check ranking and
    // formatting together.
    std::vector<std::string> TableColumn(QTreeView* table, int column) {
        std::vector<std::string> texts;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            texts.push_back(table->model()->index(r, column).data().toString().toStdString());
        return texts;
    }
    // Compares full paths under the temporary folder and gives kNone when no folder matches.
    std::uint32_t FolderNamed(const std::string& name) {
        for (std::uint32_t f = 0; f < Figures().FolderCount(); ++f)
            if (Figures().PathOf(f) == m_tmp / name)
                return f;
        return CFolderFigures::kNone;
    }
    // The pointer leads into the treemap's own list of cells, so look it up again after a zoom or
    // after rows went. Null when the folder has no cell in the present view.
    const CTreemapCell* CellOf(std::uint32_t folder) {
        const auto& cells = Treemap().Cells();
        const auto cell = std::find_if(cells.begin(), cells.end(),
                                       [&](const CTreemapCell& c) { return c.folder == folder; });
        return cell == cells.end() ? nullptr : &*cell;
    }
    // A point well inside a cell, near its lower left corner: its fill, clear of its frame
    // and of its name.
    QPoint FillPoint(const CTreemapCell& cell) {
        return {int(cell.rect.x + 6), int(cell.rect.y + cell.rect.height - 6)};
    }
    QPoint Centre(const CTreemapCell& cell) {
        return {int(cell.rect.x + cell.rect.width / 2), int(cell.rect.y + cell.rect.height / 2)};
    }
    // The expected colour comes from the same share and colour functions the program has, so
    // comparing pixels with it checks which figure fills which cell, not the colour scale itself.
    // For d the share is 3000 of 12000, a quarter.
    QRgb FillOf(std::uint32_t folder) {
        return WasteColour(WasteShare(Figures().WasteOf(folder).wastedBytes,
                                      Figures().Tree()[folder].bytesBelow))
            .rgb();
    }
    // Sorted, so that comparisons don't depend on how the result list is ordered.
    std::vector<std::string> SelectedDuplicates() {
        std::vector<std::string> paths;
        const auto dups = Column(CResultListModel::ColumnDuplicate);
        for (const int r : SelectedRows())
            paths.push_back(dups[static_cast<std::size_t>(r)]);
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // The copies marked in the group window, and the one current there.
    std::vector<std::string> MarkedCopies() {
        // Needs the group window to have been opened with OnGroups; it may be hidden, since the
        // marks are read from its model.
        CGroupMarks& marks = *Dlg().GroupWindow()->Model().Marks();
        std::vector<std::string> paths;
        for (std::size_t g = 0; g < marks.Count(); ++g)
            for (std::size_t c = 0; c < marks.Copies(g).size(); ++c)
                if (marks.Marked(g, c))
                    paths.push_back(marks.Copies(g)[c].path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // Empty when the current row is not a copy, or when there is no current row.
    std::string CurrentCopy() {
        CGroupTreeModel& model = Dlg().GroupWindow()->Model();
        const QModelIndex current = Dlg().GroupWindow()->Tree()->currentIndex();
        const std::optional<std::size_t> g = model.GroupOf(current);
        const std::optional<std::size_t> c = model.CopyOf(current);
        return g && c ? model.Marks()->Copies(*g)[*c].path : std::string();
    }
    // visualRect is in the viewport's coordinates, so the events go to the viewport and not to the
    // table. With `twice` a single click comes first, so the folder is selected before the
    // double-click zooms.
    void ClickRow(QTreeView* table, int row, bool twice = false) {
        const QRect r = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
        if (twice)
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Save Picture to `path`, the boxes it shows answered and kept in m_boxes.
    void SavePicture(const std::string& path, int boxes = 0) {
        m_pick = QString::fromStdString(path);
        std::vector<ModalAnswerer::Step> steps;
        for (int i = 0; i < boxes; ++i)
            steps.push_back(ModalAnswerer::AnswerBox(&m_boxes));
        // One step for each box expected: if fewer appear, the check below fails.
        ModalAnswerer answerer(steps);
        Window()->OnSavePicture();
        EXPECT_TRUE(answerer.AllAnswered());
    }

    platform::SaveFilePicker::Picker m_previous;
    QString m_pick;
};

TEST_F(WasteWindowTest, TablesRankTheFoldersAndPairTheCopies) {
    QTreeView* folders = Window()->FolderTable();
    // Most waste first: c with 5000 bytes, then d with 3000.
    EXPECT_EQ(TableColumn(folders, CWasteFolderModel::ColumnFolder),
              (std::vector<std::string>{m_tmp / "c", m_tmp / "d"}));
    EXPECT_EQ(TableColumn(folders, CWasteFolderModel::ColumnDuplicates),
              (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(TableColumn(folders, CWasteFolderModel::ColumnShare),
              (std::vector<std::string>{"100%", "25%"}));

    QTreeView* pairs = Window()->PairTable();
    // The file a lies in o, c and d, yet d is paired with c alone: two rows, not one for every two
    // folders that share a file.
    EXPECT_EQ(TableColumn(pairs, CFolderPairModel::ColumnFolder),
              (std::vector<std::string>{m_tmp / "o", m_tmp / "c"}));
    EXPECT_EQ(TableColumn(pairs, CFolderPairModel::ColumnOtherFolder),
              (std::vector<std::string>{m_tmp / "c", m_tmp / "d"}));
    // c holds everything o does, so the first pair is a full copy; c and d have only one file in
    // common.
    EXPECT_EQ(TableColumn(pairs, CFolderPairModel::ColumnFullCopy),
              (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(TableColumn(pairs, CFolderPairModel::ColumnSharedFiles),
              (std::vector<std::string>{"2", "1"}));
    // 8000 wasted bytes over 1024 are 7.81 KB.
    EXPECT_TRUE(Window()->SummaryLabel()->text().startsWith(
        "7.81 KB wasted in 2 folders; 2 pairs of folders copy each other, 1 of them full copies."))
        << Window()->SummaryLabel()->text().toStdString();
}

TEST_F(WasteWindowTest, TooltipAndAccessibleDescriptionTellTheFigures) {
    // 3000 bytes are 2.93 KB, and with the 9000 of d/y the folder holds 12000, or 11.72 KB.
    EXPECT_EQ(Treemap().ToolTipOf(FolderNamed("d")).toStdString(),
              m_tmp / "d" + "\nWasted: 2.93 KB of 11.72 KB (25%)\nDuplicates: 1\nFiles: 2");
    EXPECT_EQ(Treemap().accessibleDescription().toStdString(),
              "Rectangles sized by wasted space. The folders wasting the most: " + m_tmp / "c" +
                  ", 4.88 KB (100%); " + m_tmp / "d" + ", 2.93 KB (25%).");
    // Zoomed into a folder with nothing below it that wastes space.
    Window()->ZoomInto(FolderNamed("c"));
    // The description covers the folders below the one zoomed into. c itself wastes 5000 bytes,
    // but it has no subfolder to name.
    EXPECT_EQ(Treemap().accessibleDescription(), "No folder wastes space.");
}

TEST_F(WasteWindowTest, AClickSelectsTheFoldersDuplicatesInTheResultList) {
    // A folder's row, then a pair's, then a rectangle.
    const std::vector<std::string> inC{m_tmp / "c/a", m_tmp / "c/b"};
    const std::vector<std::string> inD{m_tmp / "d/x"};
    ClickRow(Window()->FolderTable(), 1);
    EXPECT_EQ(SelectedDuplicates(), inD);
    EXPECT_EQ(Treemap().Selected(), FolderNamed("d"));
    // The first pair is o and c. o holds only originals, so the rows selected, and the folder
    // chosen in the treemap, are c's.
    ClickRow(Window()->PairTable(), 0);
    EXPECT_EQ(SelectedDuplicates(), inC);
    EXPECT_EQ(Treemap().Selected(), FolderNamed("c"));

    const CTreemapCell* d = CellOf(FolderNamed("d"));
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(&Treemap(), Qt::LeftButton, {}, Centre(*d));
    EXPECT_EQ(SelectedDuplicates(), inD);
    // The choice travels both ways: a click on a rectangle moves the folder table's current row as
    // well.
    EXPECT_EQ(Window()->FolderTable()->currentIndex().row(), 1);
    // The arrow keys choose rows too.
    Window()->FolderTable()->setFocus();
    // The click on d's rectangle left row 1 current, so Up reaches row 0, which is c.
    QTest::keyClick(Window()->FolderTable(), Qt::Key_Up);
    EXPECT_EQ(SelectedDuplicates(), inC);
}

// Marked instead of what was marked, but never a keeper or a protected copy; a group window
// closed is left as it is.
TEST_F(WasteWindowTest, AClickMarksTheFoldersCopiesInTheOpenGroupWindow) {
    Dlg().OnGroups();
    CGroupWindow& groups = *Dlg().GroupWindow();
    // Hidden, the window still exists and its marks can be read, which is how the test sees that
    // the click left them alone.
    groups.hide();
    ClickRow(Window()->FolderTable(), 0);
    EXPECT_TRUE(MarkedCopies().empty());

    groups.show();
    ClickRow(Window()->FolderTable(), 1);
    EXPECT_EQ(MarkedCopies(), (std::vector<std::string>{m_tmp / "d/x"}));
    EXPECT_EQ(CurrentCopy(), m_tmp / "d/x");
    ClickRow(Window()->PairTable(), 0);
    // d/x, marked by the click before, is no longer in the list: each click replaces the earlier
    // marks.
    EXPECT_EQ(MarkedCopies(), (std::vector<std::string>{m_tmp / "c/a", m_tmp / "c/b"}));
    EXPECT_EQ(SelectedDuplicates(), MarkedCopies());

    CGroupMarks& marks = *groups.Model().Marks();
    // From the path to its row, from the row to its record, from the record to its group; the loop
    // then finds the copy's place within that group, which SetKeeper needs.
    const int dx = Dlg().m_resultModel.RecordAt(RowOf(m_tmp / "d/x"));
    const std::size_t g = marks.GroupOfRecord(dx);
    for (std::size_t c = 0; c < marks.Copies(g).size(); ++c)
        if (marks.Copies(g)[c].path == m_tmp / "d/x")
            marks.SetKeeper(g, c);
    const CTreemapCell* d = CellOf(FolderNamed("d"));
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(&Treemap(), Qt::LeftButton, {}, Centre(*d));
    EXPECT_EQ(SelectedDuplicates(), (std::vector<std::string>{m_tmp / "d/x"}));
    // d/x is now the keeper and stays unmarked, and the marks from c are cleared all the same. The
    // result list's selection takes no notice of keepers.
    EXPECT_TRUE(MarkedCopies().empty());

    ASSERT_TRUE(Dlg().m_core.m_protected.Add(m_tmp / "c"));
    // The protected list was changed directly in the core, so the group window has to be told
    // before the next click.
    groups.ProtectionChanged();
    ClickRow(Window()->FolderTable(), 0);
    EXPECT_EQ(SelectedRows().size(), 2u);
    EXPECT_TRUE(MarkedCopies().empty());
}

TEST_F(WasteWindowTest, DoubleClickZoomsInAndBackComesOut) {
    const std::uint32_t d = FolderNamed("d");
    EXPECT_FALSE(Window()->BackButton()->isEnabled());
    EXPECT_EQ(Window()->ShowingLabel()->text(), "All search paths");
    ClickRow(Window()->FolderTable(), 1, true);
    EXPECT_EQ(Treemap().Root(), d);
    EXPECT_EQ(Window()->ShowingLabel()->text().toStdString(), m_tmp / "d");
    ASSERT_TRUE(Window()->BackButton()->isEnabled());
    // Zoomed into d, the treemap is d's alone: it fills it.
    ASSERT_FALSE(Treemap().Cells().empty());
    EXPECT_EQ(Treemap().Cells().front().folder, d);
    // An exact comparison works here because the outermost cell takes the whole bounds, with no
    // share worked out.
    EXPECT_EQ(Treemap().Cells().front().rect.Area(), Treemap().width() * Treemap().height());
    QTest::mouseClick(Window()->BackButton(), Qt::LeftButton);
    EXPECT_EQ(Treemap().Root(), CFolderFigures::kNone);
    EXPECT_FALSE(Window()->BackButton()->isEnabled());

    // A rectangle's double-click, and Backspace.
    const CTreemapCell* c = CellOf(FolderNamed("c"));
    // Looked up only after Back, since the cells laid out for d's view did not include c.
    ASSERT_NE(c, nullptr);
    QTest::mouseDClick(&Treemap(), Qt::LeftButton, {}, Centre(*c));
    EXPECT_EQ(Treemap().Root(), FolderNamed("c"));
    QTest::keyClick(&Treemap(), Qt::Key_Backspace);
    EXPECT_EQ(Treemap().Root(), CFolderFigures::kNone);
    // With nothing left to go back to, Backspace changes nothing.
    QTest::keyClick(&Treemap(), Qt::Key_Backspace);
    EXPECT_EQ(Treemap().Root(), CFolderFigures::kNone);
}

TEST_F(WasteWindowTest, TreemapIsFilledByEachFoldersShareOfWaste) {
    const std::uint32_t c = FolderNamed("c");
    const std::uint32_t d = FolderNamed("d");
    const QImage shown = Treemap().grab().toImage();
    // A grab is measured in device pixels, so the widget's size is scaled by the ratio before
    // comparing.
    ASSERT_EQ(shown.size(), Treemap().size() * shown.devicePixelRatio());
    for (const std::uint32_t f : {c, d}) {
        const CTreemapCell* cell = CellOf(f);
        ASSERT_NE(cell, nullptr) << f;
        EXPECT_EQ(shown.pixel(FillPoint(*cell)), FillOf(f)) << f;
    }
    // All of c is waste, a quarter of d: c the deeper red, and twice d's area.
    EXPECT_NE(FillOf(c), FillOf(d));
    // On this scale more waste means a smaller hue, nearer to red, so d's hue must be the larger.
    EXPECT_GT(QColor(FillOf(d)).hsvHue(), QColor(FillOf(c)).hsvHue());
    // Areas follow the bytes wasted, 5000 to 3000, a ratio of about 1.67.
    EXPECT_NEAR(CellOf(c)->rect.Area() / CellOf(d)->rect.Area(), 5000.0 / 3000.0, 0.01);

    // The chosen folder is outlined in the highlight colour.
    ClickRow(Window()->FolderTable(), 0);
    const QImage marked = Treemap().grab().toImage();
    const CTreemapRect& r = CellOf(c)->rect;
    // Halfway along the cell's top edge and two pixels down, a point on the outline.
    EXPECT_EQ(marked.pixel(int(r.x + r.width / 2), int(r.y + 2)),
              Treemap().palette().highlight().color().rgb());
}

TEST_F(WasteWindowTest, SavesThePictureAsPngAndSvg) {
    // The upper-case ending checks that the format is chosen without regard to case.
    const std::string png = m_tmp / "map.PNG";
    SavePicture(png);
    EXPECT_TRUE(m_boxes.empty());
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "png"));
    EXPECT_EQ(image.size(), Treemap().size());
    const std::uint32_t c = FolderNamed("c");
    // The picture has the treemap's own size and layout, so a cell's position on screen also finds
    // its fill in the file.
    EXPECT_EQ(image.pixel(FillPoint(*CellOf(c))), FillOf(c));

    const std::string svg = m_tmp / "map.svg";
    SavePicture(svg);
    EXPECT_TRUE(m_boxes.empty());
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<svg"), std::string::npos);
    EXPECT_NE(text.str().find("<title>Treemap of Wasted Space</title>"), std::string::npos);
    // SVG is text, so c's fill can be looked for as its #rrggbb name.
    EXPECT_NE(text.str().find(QColor(FillOf(c)).name().toStdString()), std::string::npos);
}

TEST_F(WasteWindowTest, APictureThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    // An ending that names neither format is refused with a box before any file is made.
    SavePicture(m_tmp / "map.jpg", 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text,
              "Name the file with .png or .svg at its end: the format follows the name.");
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(Exists(m_tmp / "map.jpg"));

    const std::string missing = m_tmp / "no/such/map.png";
    SavePicture(missing, 1);
    // m_boxes keeps growing through the test, so the second failure is found at index 1.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].caption, "Save Picture");
    // rfind from position 0 returns 0 only if the text starts with this. The reason after the line
    // break is left open, as its wording is not fixed here.
    EXPECT_EQ(m_boxes[1].text.rfind("The picture could not be written to " + missing + ":\n", 0),
              0u)
        << m_boxes[1].text;
    // Saving doesn't create missing folders on the way to the file.
    EXPECT_FALSE(Exists(m_tmp / "no"));

    // Cancelled in the chooser: no box, no file.
    SavePicture("");
    // An empty name is what the picker gives for a cancelled choice; the count is still the two
    // boxes from before.
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(WasteWindowTest, FiguresFollowTheRowsThatWent) {
    // This number is used again after rows have gone, so the test relies on a folder keeping its
    // number when the figures are taken anew.
    const std::uint32_t c = FolderNamed("c");
    Treemap().SetSelected(c);
    Select({RowOf(m_tmp / "c/a")});
    Dlg().OnCommand(ID_RESULTS_REMOVE_SELECTED);
    EXPECT_EQ(Figures().WasteOf(c).duplicates, 1);
    // Without c/a, c wastes 2000 bytes against d's 3000, so the two change places. The total is
    // 5000, or 4.88 KB.
    EXPECT_EQ(TableColumn(Window()->FolderTable(), CWasteFolderModel::ColumnFolder),
              (std::vector<std::string>{m_tmp / "d", m_tmp / "c"}));
    EXPECT_TRUE(Window()->SummaryLabel()->text().startsWith("4.88 KB wasted in 2 folders"))
        << Window()->SummaryLabel()->text().toStdString();
    EXPECT_EQ(Treemap().Selected(), c);
    // The selection follows the folder and not the row: c was first and is now at row 1.
    EXPECT_TRUE(Window()->FolderTable()->selectionModel()->isRowSelected(1, {}));

    // Zoomed into d, then d's only duplicate removed: the treemap comes out of d.
    Window()->ZoomInto(FolderNamed("d"));
    Select({RowOf(m_tmp / "d/x")});
    Dlg().OnCommand(ID_RESULTS_REMOVE_SELECTED);
    // d no longer wastes anything, so there is nothing to show inside it; the view returns to all
    // search paths and leaves no step for Back.
    EXPECT_EQ(Treemap().Root(), CFolderFigures::kNone);
    EXPECT_FALSE(Window()->BackButton()->isEnabled());
    EXPECT_EQ(Window()->ShowingLabel()->text(), "All search paths");

    // Delete All runs on a worker: the figures are taken again at its end, and the chosen
    // folder, holding no waste any more, is let go.
    Command(ID_RESULTS_DELETE_ALL);
    // The deletion must have finished before the lists are read, or they could still hold rows.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Window()->FolderTable()->model()->rowCount(), 0);
    EXPECT_EQ(Window()->PairTable()->model()->rowCount(), 0);
    EXPECT_EQ(Treemap().Selected(), CFolderFigures::kNone);
    EXPECT_TRUE(Treemap().Cells().empty());
}

TEST_F(WasteWindowTest, ANewSearchClosesItAndTheMenuOpensItAgain) {
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted window
    // from one merely closed.
    const QPointer<CWasteWindow> first = Window();
    Dlg().OnWastedSpace();
    // Asked for while it is open, the window is reused and not made a second time.
    EXPECT_EQ(Window(), first.data());
    StartButton()->click();
    ASSERT_TRUE(WaitIdle());
    // Objects given to deleteLater go only when their DeferredDelete event is delivered; sending
    // those events here makes the deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Window(), nullptr);
    Dlg().OnCommand(IDM_WASTED_SPACE);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
}

// Built without the fixture, on a dialog that has never searched: the window must open on empty
// figures, with no rows, no cells and no folder under any point asked for.
TEST(WasteWindowBeforeASearch, ShowsNothingToFree) {
    CSearchDlg dialog;
    dialog.OnWastedSpace();
    CWasteWindow* window = dialog.WasteWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FolderTable()->model()->rowCount(), 0);
    EXPECT_EQ(window->PairTable()->model()->rowCount(), 0);
    EXPECT_TRUE(window->Treemap()->Cells().empty());
    EXPECT_EQ(window->Treemap()->FolderAt({5, 5}), CFolderFigures::kNone);
    EXPECT_EQ(window->Treemap()->accessibleDescription(), "No folder wastes space.");
    EXPECT_TRUE(window->SummaryLabel()->text().startsWith("0.00 bytes wasted in 0 folders"))
        << window->SummaryLabel()->text().toStdString();
}

} // namespace
