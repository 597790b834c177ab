// The main dialog's group window: opened from the window menu or at a row's group, told when
// a worker runs, and following the records as rows leave the list.
#include "SearchDlg.h"

#include "GroupWindow.h"

CGroupWindow* CSearchDlg::OpenGroupWindow() {
    if (!m_groupWindow) {
        m_groupWindow = new CGroupWindow(m_core, this);
        connect(m_groupWindow, &CGroupWindow::FreeingConfirmed, this, &CSearchDlg::OnFreeCopies);
        connect(m_groupWindow, &CGroupWindow::CancelRequested, this,
                &CSearchDlg::OnCancelDeleteAll);
    }
    if (!m_groupsRead) {
        m_groupWindow->Reload();
        m_groupsRead = true;
    }
    m_groupWindow->show();
    m_groupWindow->raise();
    m_groupWindow->activateWindow();
    return m_groupWindow;
}

void CSearchDlg::OnGroups() {
    OpenGroupWindow();
}

void CSearchDlg::OnShowGroup(int record) {
    OpenGroupWindow()->ShowRecord(record);
}

void CSearchDlg::GroupsChanged() {
    // A worker's changes are followed once it is done.
    if (!m_groupWindow || m_runState != RunState::Idle)
        return;
    if (m_groupsRead) {
        m_groupWindow->Refresh();
    } else if (m_groupWindow->isVisible()) {
        // A search has ended since the window last read the records.
        m_groupWindow->Reload();
        m_groupsRead = true;
    }
}
