// Save Results through the window menu: the rows as shown, in the format the name asks for,
// read back; and what happens when the file cannot be written.
#include "ResultsWindow.h"

#include "FilePicker.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

using namespace res;

// Binary mode keeps the carriage returns, so the CSV line ends are compared byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture puts its own function in place of the file picker, so a save runs through the
// dialog's real command without a picker window. SearchAndSort fills and orders the list, Save
// sets the path to pick and runs the command, and the tests then compare the file on disk, or the
// message box, with what the list shows.
class SaveResults : public ResultsWindow {
protected:
    void SetUp() override {
        // The function captures this fixture, so TearDown must put the earlier picker back before
        // the fixture is destroyed.
        m_previous = platform::SaveFilePicker::Replace(
            [this](QWidget*, const QString& title, const QString& filters) {
                m_pickerTitle = title;
                m_pickerFilters = filters;
                // Read when the picker is called, so each Save can choose another path.
                return m_pick;
            });
    }
    void TearDown() override { platform::SaveFilePicker::Replace(m_previous); }

    // Two pairs and an empty file; a comma and a quote in one name. Sorted by size, the
    // empty file first.
    void SearchAndSort() {
        m_original = m_tmp.WriteFile("o/a", std::string(300, 'a'));
        m_duplicate = m_tmp.WriteFile("p/a, \"b\"", std::string(300, 'a'));
        m_tmp.WriteFile("o/c", std::string(20, 'c'));
        m_small = m_tmp.WriteFile("p/c", std::string(20, 'c'));
        m_empty = m_tmp.WriteFile("p/e", "");
        // The tests count on the copy under o being listed as the original and the one under p as
        // its duplicate.
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "p"};
        SearchAll(true);
        ASSERT_EQ(Rows(), 3);
        // One sort command gives ascending sizes 0, 20, 300, the rows 0, 1 and 2 that the tests
        // index. A second one would reverse them.
        Dlg().OnCommand(res::ID_RESULTS_SORT_SIZE);
    }
    // Chooses Save Results, picking `path`; the boxes shown land in m_boxes.
    void Save(const std::string& path, int boxes = 0) {
        m_pick = QString::fromStdString(path);
        std::vector<ModalAnswerer::Step> steps;
        // One answer is queued for each box the caller expects; with 0, the save should bring up
        // none.
        for (int i = 0; i < boxes; ++i)
            steps.push_back(ModalAnswerer::AnswerBox(&m_boxes));
        ModalAnswerer answerer(steps);
        Dlg().OnSaveResults();
        EXPECT_TRUE(answerer.AllAnswered());
    }
    std::string Crc(int row) { return Column(CResultListModel::ColumnCrc)[row]; }
    // Lists only files directly in the folder, so the subfolders o and p never count as output.
    QStringList FilesIn(const std::string& folder) {
        return QDir(QString::fromStdString(folder)).entryList(QDir::Files);
    }

    platform::SaveFilePicker::Picker m_previous;
    QString m_pick, m_pickerTitle, m_pickerFilters;
    std::string m_original, m_duplicate, m_small, m_empty;
};

TEST_F(SaveResults, TsvHasTheRowsAsShown) {
    SearchAndSort();
    const std::string path = m_tmp / "out.tsv";
    Save(path);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_pickerTitle, "Save Results");
    EXPECT_TRUE(m_pickerFilters.contains("*.csv"));
    // The empty file has no original: its field is empty, hence two tabs in a row, though the list
    // shows a text there. The comma and quotes in the last name stay as they are.
    EXPECT_EQ(ReadAll(path), "00000000\t0\t\t" + m_empty + "\n" + Crc(1) + "\t20\t" +
                                 m_tmp / "o/c" + "\t" + m_small + "\n" + Crc(2) + "\t300\t" +
                                 m_original + "\t" + m_duplicate + "\n");
}

TEST_F(SaveResults, CsvQuotesWhatNeedsIt) {
    SearchAndSort();
    // The upper-case ending must select CSV just as a lower-case one would.
    const std::string path = m_tmp / "OUT.CSV";
    Save(path);
    EXPECT_TRUE(m_boxes.empty());
    // Only the field with a comma and quotes is enclosed, its inner quotes doubled: a, "b" ends as
    // a, ""b"" before the closing quote.
    EXPECT_EQ(ReadAll(path), "crc,size,original,duplicate\r\n00000000,0,," + m_empty + "\r\n" +
                                 Crc(1) + ",20," + m_tmp / "o/c" + "," + m_small + "\r\n" + Crc(2) +
                                 ",300," + m_original + ",\"" + m_tmp / "p/a, \"\"b\"\"" +
                                 "\"\r\n");
}

TEST_F(SaveResults, JsonReadsBackAsTheRows) {
    SearchAndSort();
    const std::string path = m_tmp / "out.json";
    Save(path);
    EXPECT_TRUE(m_boxes.empty());
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(ReadAll(path)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray rows = document.object()["records"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toObject()["original"].isNull());
    EXPECT_EQ(rows[0].toObject()["duplicate"].toString().toStdString(), m_empty);
    // toInt gives 0 for a JSON string, so this passes only when the size is written as a number.
    EXPECT_EQ(rows[1].toObject()["size"].toInt(), 20);
    EXPECT_EQ(rows[2].toObject()["crc"].toString().toStdString(), Crc(2));
    EXPECT_EQ(rows[2].toObject()["duplicate"].toString().toStdString(), m_duplicate);
}

TEST_F(SaveResults, OnlyTheRowsStillListed) {
    SearchAndSort();
    Select({0});
    Dlg().OnCommand(ID_RESULTS_REMOVE_SELECTED);
    const std::string path = m_tmp / "out.tsv";
    Save(path);
    EXPECT_EQ(ReadAll(path).find(m_empty), std::string::npos);
    // Shows that a file was written at all; the check above would also pass on a missing one.
    EXPECT_NE(ReadAll(path).find(m_small), std::string::npos);
}

TEST_F(SaveResults, CancelWritesNothing) {
    SearchAndSort();
    Save("");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(FilesIn(m_tmp.Path()), QStringList());
}

TEST_F(SaveResults, UnknownFormatIsRefused) {
    SearchAndSort();
    Save(m_tmp / "out.txt", 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text,
              "Name the file with .tsv, .csv or .json at its end: the format follows the name.");
    EXPECT_EQ(m_boxes[0].caption, "Save Results");
    EXPECT_EQ(FilesIn(m_tmp.Path()), QStringList());
}

TEST_F(SaveResults, MissingFolderIsAnErrorBox) {
    SearchAndSort();
    const std::string path = m_tmp / "no/such/out.tsv";
    Save(path, 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    // Only the start of the text is compared, since the reason after the line break comes from the
    // system.
    EXPECT_EQ(m_boxes[0].text.rfind("The results could not be written to " + path + ":\n", 0), 0u)
        << m_boxes[0].text;
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Critical);
}

// A write that fails halfway (here: past the file size limit) leaves the file that was there
// before as it was, and no temporary file.
TEST_F(SaveResults, FailedWriteKeepsTheOldFile) {
    SearchAndSort();
    const std::string path = m_tmp.WriteFile("out.tsv", "before\n");
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The old file's 7 bytes
    // fit in 64; the three rows with their five full paths do not.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(path, 1);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].text.find("File too large"), std::string::npos) << m_boxes[0].text;
    EXPECT_EQ(ReadAll(path), "before\n");
    // A temporary file left behind would show as a second name here.
    EXPECT_EQ(FilesIn(m_tmp.Path()), QStringList{"out.tsv"});
}

} // namespace
