// The window reads its rows' texts from the core while a worker changes the records: a run
// appending them (the empty files' records before any room is reserved), Delete All blanking
// them. Run under ThreadSanitizer, a read that is not ordered with a change shows here.
#include "RecordLists.h"
#include "ResultsWindow.h"

#include <QTimer>

namespace {

using namespace res;

class ResultReads : public ResultsWindow {
protected:
    // Reads every cell of every row, as painting and screen readers do, on each turn.
    void ReadRowsMeanwhile() {
        m_reader.setInterval(0);
        QObject::connect(&m_reader, &QTimer::timeout, [this] {
            const CResultListModel& model = m_dlg->m_resultModel;
            for (int r = 0; r < model.rowCount(); ++r)
                for (int c = 0; c < CResultListModel::ColumnCount; ++c)
                    m_cellsRead += !model.index(r, c).data().toString().isNull();
        });
        m_reader.start();
    }

    QTimer m_reader;
    long m_cellsRead = 0;
};

TEST_F(ResultReads, WhileARunAppendsAndWhileDeleteAllBlanks) {
    for (int i = 0; i < 1500; ++i)
        m_tmp.WriteFile("e/" + std::to_string(i), "");
    // Pairs of sizes of their own: groups of two, matched one after the other.
    for (int i = 0; i < 250; ++i) {
        const std::string bytes(64 + i, 'p');
        m_tmp.WriteFile("o/" + std::to_string(i), bytes);
        m_tmp.WriteFile("d/" + std::to_string(i), bytes);
    }
    Dlg().m_core.m_saSearchPaths = {m_tmp / "e", m_tmp / "o", m_tmp / "d"};
    ReadRowsMeanwhile();
    SearchAll(true);
    ASSERT_EQ(Rows(), 1750);
    const CSearchCore& core = Dlg().m_core;
    for (int r = 0; r < Rows(); r += 7) {
        const int k = Dlg().m_resultModel.RecordAt(r);
        EXPECT_EQ(Column(CResultListModel::ColumnDuplicate)[r], RecordOf(core, k).duplicate);
    }

    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Rows(), 0);
    EXPECT_GT(m_cellsRead, 0);
}

} // namespace
