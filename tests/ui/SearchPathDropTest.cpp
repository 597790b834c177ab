// Folders dropped on the window from a file manager, and the folders given at start.
#include "SearchDlg.h"

#include "ModalAnswerer.h"
#include "TempDir.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Box = ModalAnswerer::BoxSeen;

const char* const kMissing = "Path Does Not Exist Or Is Not Accessable!";
const char* const kOverlap = "Cannot Add Search Path Because It Overlaps With Another Added "
                             "Path.\n\nAlready Added Path Is...\n";

// A file: URL of the path's bytes, each byte outside the unreserved ones escaped, as a file
// manager writes it.
QUrl FileUrl(const std::string& path) {
    return QUrl(QStringLiteral("file://") +
                QString::fromLatin1(QByteArray::fromStdString(path).toPercentEncoding("/")));
}

class PathDrop : public ::testing::Test {
protected:
    // Drags the URLs over `target` (the path list's viewport or the window) and drops them,
    // the events going wherever Qt sends a drag over that widget; every box that opens is
    // answered with OK and returned. accepted: whether the window took the drop.
    std::vector<Box> Drop(QWidget* target, const QList<QUrl>& urls, bool* accepted = nullptr) {
        m_dialog.show();
        std::vector<Box> boxes;
        ModalAnswerer answerer({ModalAnswerer::AnswerBox(&boxes), ModalAnswerer::AnswerBox(&boxes),
                                ModalAnswerer::AnswerBox(&boxes)});
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted())
            QApplication::sendEvent(target, &drop);
        if (accepted)
            *accepted = enter.isAccepted() && drop.isAccepted();
        // The paths are added once the drop has ended: from the next turn of the event loop,
        // which returns when the last box is answered.
        QCoreApplication::processEvents();
        EXPECT_FALSE(answerer.GaveUp());
        return boxes;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const QAbstractItemModel* model = m_dialog.m_listPaths->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows.push_back(QFile::encodeName(model->index(r, 0).data().toString()).toStdString());
        return rows;
    }

    TempDir m_tmp;
    CSearchDlg m_dialog;
};

TEST_F(PathDrop, FoldersOnTheListAreAddedNewestOnTop) {
    const std::string a = m_tmp.MakeDir("A"), b = m_tmp.MakeDir("B");
    EXPECT_TRUE(Drop(m_dialog.m_listPaths->viewport(), {FileUrl(a), FileUrl(b)}).empty());
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, (std::vector<std::string>{a, b}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{b, a}));
}

TEST_F(PathDrop, AFileAddsItsFolder) {
    const std::string file = m_tmp.WriteFile("docs/letter.txt", "x");
    EXPECT_TRUE(Drop(&m_dialog, {FileUrl(file)}).empty());
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, std::vector<std::string>{m_tmp / "docs"});
}

// The bytes of the name reach the search as they are, though they are no UTF-8.
TEST_F(PathDrop, ANameThatIsNotUtf8KeepsItsBytes) {
    const std::string odd = m_tmp.MakeDir("caf\xe9");
    EXPECT_TRUE(Drop(&m_dialog, {FileUrl(odd)}).empty());
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, std::vector<std::string>{odd});
}

TEST_F(PathDrop, OverlappingFoldersAreRefusedAsTheAddDialogRefusesThem) {
    const std::string data = m_tmp.MakeDir("Data"), sub = m_tmp.MakeDir("Data/sub");
    const std::vector<Box> boxes = Drop(&m_dialog, {FileUrl(data), FileUrl(sub)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kOverlap + data);
    EXPECT_EQ(boxes[0].caption, "Cannot Add Search Path");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, std::vector<std::string>{data});
}

TEST_F(PathDrop, AMissingPathGetsTheAddDialogsBox) {
    const std::string there = m_tmp.MakeDir("there");
    const std::vector<Box> boxes = Drop(&m_dialog, {FileUrl(m_tmp / "gone"), FileUrl(there)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kMissing);
    EXPECT_EQ(boxes[0].caption, "Cannot Access Path");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, std::vector<std::string>{there});
}

struct RefusedDrop {
    const char* name;
    const char* url; // "@" stands for the temp folder
};

void PrintTo(const RefusedDrop& c, std::ostream* os) {
    *os << c.name;
}

class RefusedDropTest : public PathDrop, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, IsNotTakenAndAddsNothing) {
    m_tmp.MakeDir("A");
    QString url = QString::fromUtf8(GetParam().url);
    url.replace(QLatin1Char('@'), QString::fromStdString(m_tmp.Path()));
    bool accepted = true;
    EXPECT_TRUE(Drop(&m_dialog, {QUrl(url)}, &accepted).empty());
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(m_dialog.m_core.m_saSearchPaths.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDropTest,
                         ::testing::Values(RefusedDrop{"WebAddress", "https://example.org/A"},
                                           RefusedDrop{"OtherHost", "file://elsewhere@/A"},
                                           RefusedDrop{"Sftp", "sftp://host@/A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathDrop, IsRefusedWhileASearchRuns) {
    const std::string a = m_tmp.MakeDir("A");
    m_dialog.ApplyRunState(CSearchDlg::RunState::Searching);
    bool accepted = true;
    EXPECT_TRUE(Drop(&m_dialog, {FileUrl(a)}, &accepted).empty());
    EXPECT_FALSE(accepted);
    m_dialog.ApplyRunState(CSearchDlg::RunState::Idle);
    EXPECT_TRUE(m_dialog.m_core.m_saSearchPaths.empty());
}

// The folders given at start go through the same checks, in order.
TEST_F(PathDrop, FoldersAtStartAreCheckedAsDropsAre) {
    const std::string a = m_tmp.MakeDir("A"), file = m_tmp.WriteFile("A/in.txt", "x");
    std::vector<Box> boxes;
    ModalAnswerer answerer({ModalAnswerer::AnswerBox(&boxes), ModalAnswerer::AnswerBox(&boxes)});
    m_dialog.AddSearchPaths({a, m_tmp / "gone", file});
    EXPECT_TRUE(answerer.AllAnswered());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, kMissing);
    EXPECT_EQ(boxes[1].text, kOverlap + a);
    EXPECT_EQ(m_dialog.m_core.m_saSearchPaths, std::vector<std::string>{a});
}

} // namespace
