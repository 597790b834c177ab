#pragma once

#include "GroupTreeModel.h"
#include "ResultActions.h"

#include <QWidget>

#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeView;

// Every copy of each file together, in a window of its own beside the main one: a keeper in
// each group, by a rule or by hand, the other copies marked to be freed, what the marks free,
// and the actions that free them. The main window runs the actions on its rows' worker and
// tells this window while one runs (SetBusy, ShowProgress) and when it is done (Refresh).
class CGroupWindow : public QWidget {
    Q_OBJECT
public:
    CGroupWindow(const CSearchCore& core, QWidget* parent);

    CGroupTreeModel& Model() { return m_model; }
    QTreeView* Tree() const { return m_tree; }

    // The groups of the records as they are now, every group collapsed, no mark set.
    void Reload();
    // No groups: the records are about to go.
    void Clear();
    // The records changed: the groups follow, the marks of the copies still listed stay.
    void Refresh();
    // The protected folders changed: protected copies lose their marks and check boxes.
    void ProtectionChanged();
    // Opens record k's group and makes its duplicate the current row.
    void ShowRecord(int k);
    // Marks the duplicates of these records instead of what was marked (a folder chosen in the
    // window of wasted space), and shows the first of them; nothing while a worker runs.
    void MarkRecords(std::span<const int> records);

    // While a worker changes the records, nothing here changes the marks; Cancel asks it to
    // stop. The progress line shows the worker's texts, and its result line afterwards.
    void SetBusy(bool busy);
    void ShowProgress(const std::string& text);

    // The rule chosen in the bar, over every group or the selected ones.
    void ApplyRule(bool selectedOnly);
    void OnMarkAllButKeepers();
    void OnUnmarkAll();
    void OnInvertMarks();
    // The current copy's mark, as Space toggles it; the current copy as its group's keeper.
    void ToggleCurrentMark();
    void KeepCurrentCopy();
    // Asks first with what the marks free, then has the main window free the marked copies.
    void OnAction(ReclaimAction action);
    // The actions' menu, below the current row.
    void ShowActionsMenu();

    QString StatusText() const;
    QString ProgressText() const;

signals:
    void FreeingConfirmed(std::vector<CFreeAct> acts, ReclaimAction action);
    void CancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitRuleBar(QBoxLayout* layout);
    void InitMarkBar(QBoxLayout* layout);
    void InitTree(QBoxLayout* layout);
    void InitStatus(QBoxLayout* layout);
    void ShowMarks();
    // Changes marks or keepers anywhere, then shows them.
    void ChangeMarks(void (CGroupMarks::*change)());
    std::vector<std::size_t> SelectedGroups() const;

    // The freeing actions are usable while no worker runs, and only for records that say
    // which files were found (not those read from tsv or csv results; a tooltip says why).
    void EnableFreeing();

    const CSearchCore& m_core;
    CGroupTreeModel m_model;
    QComboBox* m_rule = nullptr;
    QTreeView* m_tree = nullptr;
    QMenu* m_actions = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<QWidget*> m_markControls; // what a worker's run makes unusable
    std::vector<QAction*> m_freeingActions;
    bool m_busy = false;
};
