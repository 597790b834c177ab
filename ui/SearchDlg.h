#pragma once

#include "DialogReporter.h"
#include "ResultList.h"
#include "ResultListModel.h"
#include "RowWorker.h"
#include "SearchCore.h"
#include "SearchWorker.h"
#include "TemplateDialog.h"

#include <QIcon>
#include <QPointer>
#include <QStandardItemModel>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDesktopNotice;
class CGroupWindow;
class CLabelProgressCtrl;
struct COpenedResults;
class CFolderFigures;
class CWasteWindow;
class QAction;
class QMenu;
class QTreeView;

// The main window: the search path list, the two options, the Add and Start/Stop buttons, the
// result list and the progress control that is also the status line. It owns the search state
// (m_core) for the life of the program. Closing it ends the program.
class CSearchDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // The states of the window. Each makes a fixed set of controls and menu items usable.
    enum class RunState {
        Idle,
        Searching,
        Stopping, // a search was asked to stop and its worker has not ended yet
        DeletingAll,
        // The selected rows' duplicates are being trashed, linked or cloned on a worker; the
        // window is locked as for Delete All.
        Freeing,
        // Open Results reads a file on a worker; the rows shown stay until it has been read
        // whole, and nothing else can start.
        Opening,
    };

    explicit CSearchDlg(QWidget* parent = nullptr);
    ~CSearchDlg() override;

    // Puts every control and window-menu item in the condition that `state` gives it.
    void ApplyRunState(RunState state);
    RunState GetRunState() const { return m_runState; }

    // The search path list's operations.
    void OnAddPath();
    void OnRemoveSelectedPaths();
    void OnRemoveAllPaths();
    // Adds each path, in order, as the add-path dialog's OK would, with its checks and
    // messages; a file stands for the folder that holds it. For folders dropped on the window
    // or given when the program starts.
    void AddSearchPaths(const std::vector<std::string>& paths);
    // The About box, from the window menu or F1.
    void OnAbout();
    // The Options dialog and Save Results, from the window menu (SearchDlgOptions.cpp).
    void OnOptions();
    void OnSaveResults();
    // Open Results: rows saved earlier in place of those shown, the file read on the rows'
    // worker (SearchDlgOptions.cpp).
    void OnOpenResults();
    // The group window, from the window menu, and at a record's group from menu 131
    // (SearchDlgGroups.cpp).
    void OnGroups();
    void OnShowGroup(int record);
    // The group window once opened; null before.
    CGroupWindow* GroupWindow() const { return m_groupWindow; }
    // Where the wasted space lies, in a window of its own, from the records as they are now
    // and as rows go; chosen again, the open window comes to the front. A click there selects
    // rows here.
    void OnWastedSpace();
    // That window while it is open, else nothing.
    CWasteWindow* WasteWindow() const;
    // A command chosen from one of the window's menus.
    void OnCommand(int command);

    QMenu* WindowMenu() const { return m_windowMenu; }

    // Every way of ending the dialog comes here; refused while a worker runs, since the worker
    // works on this dialog's state.
    void done(int result) override;

    // Start/Stop (button 1000), and the workers' runs (SearchDlgRun.cpp).
    void OnStartSearch();
    // Delete All over these records, the rows' from the top, on its worker.
    void OnDeleteAll(std::vector<int> records);
    // Frees the copies of these acts on the rows' worker.
    void OnFreeCopies(std::vector<CFreeAct> acts, ReclaimAction action);
    void OnCancelDeleteAll();

    // A search that ran longer than kNoticeAfter and ended while the window was not the active
    // one is told by a desktop notification with its summary; a click on it brings the window
    // back. The notice goes through `notice` from now on.
    static constexpr std::chrono::seconds kNoticeAfter{10};
    static bool NoticeWorthy(std::chrono::steady_clock::duration run, bool windowActive);
    void SetDesktopNotice(std::unique_ptr<CDesktopNotice> notice);
    // When the search running, or the last one, started.
    std::chrono::steady_clock::time_point m_searchStarted;

    QIcon m_hIcon;
    CResultListModel m_resultModel; // reads its rows' texts from m_core
    CDialogReporter m_reporter;
    CSearchCore m_core; // the search state: paths, options, counters, file and result lists
    QTreeView* m_listPaths = nullptr;
    QTreeView* m_listResults = nullptr;
    CLabelProgressCtrl* m_progress = nullptr;
    // The result list's commands (menu 131, the double-click, the order of the rows).
    CResultList* m_results = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Local files dropped anywhere on the window add their folders (SearchDlgDrop.cpp); a
    // drop is refused while a worker runs, and when it carries no local file.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Enter where no button takes it ends the program, but only while no worker runs.
    void OnOK() override;

private:
    void OnInitDialog();
    void InitWindowMenu();
    void InitProgress();
    void InitPathList();
    void InitResultList();
    void InitRunHandlers();
    // A worker has given the controls back (its last report has been shown).
    void OnControlsUnlocked();
    // The worker of Open Results has read its file: the rows it holds, or why not.
    void OnResultsRead();
    // The group window, made the first time, with the groups of the records as they are now.
    CGroupWindow* OpenGroupWindow();
    // The records changed: the group window follows, or reads them again after a search.
    void GroupsChanged();
    void OnPathsRightClick();
    // Adds a path that exists unless it overlaps listed entry `overlapped`, which a box then
    // says.
    void AddExistingPath(const std::string& path, std::optional<std::size_t> overlapped);
    void InsertPathRow(const std::string& path, int index);
    void RecordLayout();
    // Where the wasted space lies among the records listed now (SearchDlgOptions.cpp).
    std::unique_ptr<const CFolderFigures> TakeFolderFigures() const;
    // The figures of the open window taken anew, after rows were dropped.
    void RefreshWasteWindow();
    void ApplyLayout();

    QStandardItemModel m_pathModel;
    QMenu* m_windowMenu = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_optionsAction = nullptr;
    QAction* m_openResultsAction = nullptr;
    QAction* m_saveResultsAction = nullptr;
    QAction* m_groupsAction = nullptr;
    QAction* m_wastedSpaceAction = nullptr;
    QAction* m_closeAction = nullptr;
    RunState m_runState = RunState::Idle;
    std::unique_ptr<CDesktopNotice> m_notice;
    CGroupWindow* m_groupWindow = nullptr;
    // The group window shows the groups of the records as they are (false: read them again).
    bool m_groupsRead = false;
    // Its figures name records by index, which a new search gives to other records: it closes
    // when one starts. Rows dropped while a worker runs are counted in once it is done.
    QPointer<CWasteWindow> m_wasteWindow;
    bool m_wasteWindowBehind = false;
    // Declared after m_core: destroyed first, each stops its thread and waits for it, so no
    // worker outlives the state it works on.
    CSearchWorker m_searchWorker{m_core};
    CRowWorker m_rowWorker;
    // What the worker of Open Results read, or why it could not (empty when read): written by
    // the worker before it gives the controls back, taken after it has been joined.
    std::shared_ptr<COpenedResults> m_opened;
};
