#pragma once

#include "ResultActions.h"
#include "SearchCore.h"

#include <QObject>

#include <optional>
#include <string_view>
#include <vector>

class CLabelProgressCtrl;
class CResultListModel;
class QPoint;
class QTreeView;
class QWidget;

// The result list's commands: its menu (131) at the pointer or at the row with the selection
// mark, removing rows, deleting, trashing, linking and cloning what the selected rows name,
// opening their files and folders, the info dialog of a double-clicked row, and the order of
// the rows. The window owns the rows (the model) and the run state; a command that runs on a
// worker asks the window for it.
class CResultList : public QObject {
    Q_OBJECT

public:
    CResultList(CSearchCore& core, CResultListModel& model, QTreeView& view,
                CLabelProgressCtrl& progress, QWidget& window);

    // A command of menu 131; false for any other command.
    bool OnCommand(int command);

    // The menu: at the pointer for a right click, below the row with the selection mark for the
    // Menu key or Shift+F10; none without a selection mark.
    void OnRightClick();
    void OnMenuKey();
    void OnDoubleClick();

    void OnRemoveSelectedItems();
    void OnDeleteSelectedDuplicates();
    void OnDeleteSelectedOriginals();
    void OnDeleteAll();
    void OnOpenSelectedDuplicates();
    void OnOpenSelectedOriginals();
    // The folder holding the duplicate of the row with the selection mark, in the file manager.
    void OnOpenContainingFolder();
    // The group of the row with the selection mark, in the group window.
    void OnShowGroup();
    // Moves the selected duplicates to the trash or replaces them by links or clones of their
    // originals, after a question that names what that frees.
    void OnReclaimSelected(ReclaimAction action);

    // The records of the rows, top first, as they are shown.
    std::vector<int> RowRecords() const;
    // Makes the rows of these records the selection, the top one current and scrolled to; a
    // record with no row (removed, or freed) is passed over.
    void SelectRecords(const std::vector<int>& records);

signals:
    // Delete All was confirmed over these records, the rows' from the top: the window runs it.
    void DeleteAllConfirmed(std::vector<int> records);
    // Freeing the selected rows' duplicates was confirmed: the window runs these acts.
    void FreeingConfirmed(std::vector<CFreeAct> acts, ReclaimAction action);
    // The group of this record is to be shown.
    void ShowGroupRequested(int record);
    // Rows left the list on this thread, their records blanked.
    void RowsRemoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const QPoint& globalPos);
    // The record indexes of the selected rows, from the top down, and those rows.
    void SelectedRows(std::vector<int>& rows, std::vector<int>& records) const;
    // Removes the rows at these positions of `rows` (the rows whose files went).
    void RemoveRowsAt(const std::vector<int>& rows, const std::vector<int>& positions);
    // Deletes the selected rows' files, removes the rows that went, writes the result line.
    void DeleteSelected(CSearchCore::DeleteTarget target);
    // Asks the command's question, captioned "Are you Sure?"; true for Yes.
    bool Confirm(const QString& question, bool warning);
    void OpenSelected(bool originals);

    CSearchCore& m_core;
    CResultListModel& m_model;
    QTreeView& m_view;
    // The list's viewport, kept: while the list is destroyed its events still reach the filter,
    // and asking the half-destroyed list for it then is undefined.
    QWidget* const m_viewport;
    CLabelProgressCtrl& m_progress;
    QWidget& m_window;
};
