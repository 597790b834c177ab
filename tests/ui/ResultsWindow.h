#pragma once

#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ModalAnswerer.h"
#include "ResourceIds.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The main dialog over files in a temp folder, driven as a user drives it: the Start button,
// the result list's commands, message boxes answered from a timer.
class ResultsWindow : public ::testing::Test {
protected:
    using RunState = CSearchDlg::RunState;

    CSearchDlg& Dlg() { return *m_dlg; }
    QPushButton* StartButton() { return m_dlg->DlgItem<QPushButton>(res::IDC_SEARCH_START); }
    QWidget* CancelButton() { return m_dlg->GetDlgItem(res::IDC_SEARCH_CANCEL_DELETE); }
    std::string Status() { return m_dlg->m_progress->GetWindowText(); }
    int Rows() { return m_dlg->m_resultModel.rowCount(); }

    // Waits, handling events, until the window is idle again; false when it never is.
    bool WaitIdle(int giveUpMs = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (m_dlg->GetRunState() != RunState::Idle && clock.elapsed() < giveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return m_dlg->GetRunState() == RunState::Idle;
    }
    // Handles events until `done` holds; false when it never does.
    template <class Done> bool WaitFor(Done done, int giveUpMs = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < giveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    // Searches the temp folder to the end with the given options.
    void SearchAll(bool includeEmpty = false, bool fast = false) {
        if (m_dlg->m_core.m_saSearchPaths.empty())
            m_dlg->m_core.m_saSearchPaths.push_back(m_tmp.Path());
        m_dlg->DlgItem<QCheckBox>(res::IDC_SEARCH_INCLUDE_EMPTY)->setChecked(includeEmpty);
        m_dlg->DlgItem<QCheckBox>(res::IDC_SEARCH_FAST_CRC)->setChecked(fast);
        StartButton()->click();
        ASSERT_TRUE(WaitIdle());
    }

    // Column texts from the top row down.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int r = 0; r < Rows(); ++r)
            texts.push_back(m_dlg->m_resultModel.index(r, column).data().toString().toStdString());
        return texts;
    }
    int RowOf(const std::string& duplicate) {
        const auto dups = Column(CResultListModel::ColumnDuplicate);
        for (int r = 0; r < int(dups.size()); ++r)
            if (dups[r] == duplicate)
                return r;
        return -1;
    }
    // Selects exactly these rows; the last one gets the selection mark.
    void Select(const std::vector<int>& rows) {
        QItemSelectionModel* selection = m_dlg->m_listResults->selectionModel();
        selection->clearSelection();
        for (int r : rows)
            selection->setCurrentIndex(m_dlg->m_resultModel.index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (const QModelIndex& i : m_dlg->m_listResults->selectionModel()->selectedRows())
            rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Chooses a menu command and answers its question; the boxes shown land in m_boxes.
    void Command(int command, QMessageBox::StandardButton answer = QMessageBox::Yes) {
        ModalAnswerer answerer({ModalAnswerer::AnswerBox(&m_boxes, answer)});
        m_dlg->OnCommand(command);
        EXPECT_TRUE(answerer.AllAnswered());
    }

    bool Exists(const std::string& path) {
        return std::filesystem::exists(std::filesystem::symlink_status(path));
    }

    TempDir m_tmp;
    std::unique_ptr<CSearchDlg> m_dlg = std::make_unique<CSearchDlg>();
    std::vector<ModalAnswerer::BoxSeen> m_boxes;
};
