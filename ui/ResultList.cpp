/*
 * Carries out the commands on the result rows, whether they come from the menu, the keyboard or a
 * double-click. OnCommand finds the handler of a command in tables; handlers that work on the
 * selection take it as view rows paired with record numbers, since sorting makes the two differ.
 * Removals change the core's records first and the model's rows after. Deleting everything and the
 * freeing actions are only confirmed here, then passed on as signals. The menu is built anew at
 * each opening from the selection and the core's state.
 */
#include "ResultList.h"

#include "ActionCommands.h"
#include "ActionTexts.h"
#include "CLabelProgressCtrl.h"
#include "ControlText.h"
#include "InfoDlg.h"
#include "MenuKey.h"
#include "MessageBox.h"
#include "OpenListedFile.h"
#include "PathParts.h"
#include "PopupMenu.h"
#include "ResourceIds.h"
#include "ResultListModel.h"
#include "ResultSorting.h"
#include "ResultStrings.h"
#include "SelectedRows.h"
#include "Shell.h"
#include "Strings.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace {

// The handler of each command of menu 131 that works on the rows.
struct CommandHandler {
    int command;
    void (CResultList::*handler)();
};

constexpr CommandHandler kCommandHandlers[] = {
    {res::ID_RESULTS_DELETE_SELECTED_DUPLICATES, &CResultList::OnDeleteSelectedDuplicates},
    {res::ID_RESULTS_DELETE_SELECTED_ORIGINALS, &CResultList::OnDeleteSelectedOriginals},
    {res::ID_RESULTS_DELETE_ALL, &CResultList::OnDeleteAll},
    {res::ID_RESULTS_OPEN_SELECTED_DUPLICATES, &CResultList::OnOpenSelectedDuplicates},
    {res::ID_RESULTS_OPEN_SELECTED_ORIGINALS, &CResultList::OnOpenSelectedOriginals},
    {res::ID_RESULTS_REMOVE_SELECTED, &CResultList::OnRemoveSelectedItems},
    {res::ID_RESULTS_OPEN_CONTAINING_FOLDER, &CResultList::OnOpenContainingFolder},
    {res::ID_RESULTS_SHOW_GROUP, &CResultList::OnShowGroup},
};

// The column each command of the Sort By submenu orders the rows by.
struct SortCommand {
    int command;
    int column;
};

constexpr SortCommand kSortCommands[] = {
    {res::ID_RESULTS_SORT_CRC, CResultListModel::ColumnCrc},
    {res::ID_RESULTS_SORT_SIZE, CResultListModel::ColumnSize},
    {res::ID_RESULTS_SORT_ORIGINAL, CResultListModel::ColumnOriginal},
    {res::ID_RESULTS_SORT_DUPLICATE, CResultListModel::ColumnDuplicate},
    {res::ID_RESULTS_SORT_FOUND, CResultListModel::FoundOrder},
};

// The commands that remove or replace files: rows opened from results that do not say which
// files were found cannot be checked again, and these are greyed for them.
bool ChangesFiles(int command) {
    // The three deletions are named one by one, while every command that ActionCommandOf
    // recognises counts as changing files.
    return command == res::ID_RESULTS_DELETE_SELECTED_DUPLICATES ||
           command == res::ID_RESULTS_DELETE_SELECTED_ORIGINALS ||
           command == res::ID_RESULTS_DELETE_ALL || res::ActionCommandOf(command) != nullptr;
}

// Null for a command that is not a sort order: OnCommand then leaves it unhandled, and ShowMenu
// makes its item uncheckable.
const SortCommand* SortCommandOf(int command) {
    for (const SortCommand& row : kSortCommands)
        if (row.command == command)
            return &row;
    return nullptr;
}

} // namespace

// The window owns this object as its QObject parent. The core, model, view and progress control
// are held by reference only and must outlive it.
CResultList::CResultList(CSearchCore& core, CResultListModel& model, QTreeView& view,
                         CLabelProgressCtrl& progress, QWidget& window)
    : QObject(&window), m_core(core), m_model(model), m_view(view), m_viewport(view.viewport()),
      m_progress(progress), m_window(window) {
    m_view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_view, &QWidget::customContextMenuRequested, this, &CResultList::OnRightClick);
    // The Menu key and Shift+F10 on the list, and a double-click anywhere in it, below the last
    // row too.
    m_view.installEventFilter(this);
    // Mouse events of an item view arrive at its viewport and key events at the view itself, so
    // both need the filter.
    m_viewport->installEventFilter(this);
}

// Returns whether the command belongs to the list, not whether it did anything: a command refused
// for a listing, or one whose question is answered No, still counts as handled.
bool CResultList::OnCommand(int command) {
    // Greying covers only what is chosen in the menu; this test holds however OnCommand is called.
    if (m_core.m_bListingOnly && ChangesFiles(command))
        return true;
    for (const auto& [id, handler] : kCommandHandlers)
        if (id == command) {
            (this->*handler)();
            return true;
        }
    if (const res::ActionCommand* row = res::ActionCommandOf(command)) {
        OnReclaimSelected(row->action);
        return true;
    }
    if (const SortCommand* row = SortCommandOf(command)) {
        // The order shown again reverses it; the order found has no reverse.
        const bool again =
            row->column == m_model.SortColumn() && row->column != CResultListModel::FoundOrder;
        // With the size order shown ascending, choosing it again gives descending and a third time
        // ascending. A different column starts ascending.
        const Qt::SortOrder order = again && m_model.SortOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        SortResultsKeepingSelection(m_view, m_model, row->column, order);
        return true;
    }
    return false;
}

// Returning true keeps an event from the view, which is done for the menu key and for the
// keyboard's ContextMenu event. A double-click goes on to the view, and OnDoubleClick runs later
// from the event loop.
bool CResultList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        // After the list has handled the click, which moves the selection mark to the row.
        QMetaObject::invokeMethod(this, &CResultList::OnDoubleClick, Qt::QueuedConnection);
    if (watched == &m_view) {
        if (IsMenuKey(event)) {
            OnMenuKey();
            return true;
        }
        // The menu the window system makes of the Menu key opens at the pointer; the key
        // itself has opened ours at the row already.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void CResultList::OnRightClick() {
    // The signal's position is in the widget's coordinates, while the pointer's is already global,
    // as ShowMenu needs it.
    ShowMenu(QCursor::pos());
}

void CResultList::OnMenuKey() {
    const QModelIndex mark = m_view.selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    // Below the row with the selection mark, brought into view, so the menu leaves it visible.
    m_view.scrollTo(mark);
    // Measured after scrollTo, which can move the row, and from column 0 whichever column holds
    // the mark. In a list scrolled sideways the left edge may be -120, say; it is raised to 0 so
    // that the menu starts inside the view.
    const QRect row = m_view.visualRect(mark.siblingAtColumn(0));
    ShowMenu(m_view.viewport()->mapToGlobal(QPoint(std::max(row.left(), 0), row.bottom())));
}

void CResultList::ShowMenu(const QPoint& globalPos) {
    if (!m_view.selectionModel()->currentIndex().isValid())
        return;
    // What each of the freeing commands would free is taken from the selection as it is now.
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    // Captures by reference, which is sound because Create calls it only while building the menu.
    // Commands that free nothing get an empty suffix.
    const auto suffix = [&](int command) {
        const res::ActionCommand* row = res::ActionCommandOf(command);
        if (!row)
            return QString();
        const CFreedSpace freed = WhatActionFrees(m_core, records, row->action);
        return " (" + FreedSpaceText(freed.files, freed.bytes) + ")";
    };
    // The menu lives to the end of this function, since the chosen action read after exec belongs
    // to it.
    const std::unique_ptr<QMenu> popup(PopupMenu::Create(res::kResultsMenu, &m_window, suffix));
    if (m_core.m_bListingOnly) {
        // QMenu shows no tooltips of its items unless told to, and the tip is what explains the
        // greyed commands.
        popup->setToolTipsVisible(true);
        for (QAction* item : popup->actions())
            if (ChangesFiles(item->data().toInt())) {
                item->setEnabled(false);
                item->setToolTip(ControlText::FromTemplate(res::kListingOnlyTip));
            }
    }
    // The order shown is checked in the Sort By submenu.
    for (QAction* item : popup->actions()) {
        if (!item->menu())
            continue;
        for (QAction* sort : item->menu()->actions()) {
            const SortCommand* row = SortCommandOf(sort->data().toInt());
            sort->setCheckable(row != nullptr);
            // The item is checked for either direction of its column; the menu does not tell
            // ascending from descending.
            sort->setChecked(row && row->column == m_model.SortColumn());
        }
    }
    const QAction* chosen = popup->exec(globalPos);
    if (chosen)
        OnCommand(chosen->data().toInt());
}

// Fills two parallel vectors: records[i] is the record shown in rows[i]. DeleteSelected relies on
// this pairing to turn positions among the records back into rows.
void CResultList::SelectedRows(std::vector<int>& rows, std::vector<int>& records) const {
    rows = SelectedRowsTopDown(*m_view.selectionModel());
    records.clear();
    records.reserve(rows.size());
    for (int row : rows)
        records.push_back(m_model.RecordAt(row));
}

// The records of all rows from top to bottom, selected or not, in the order they are sorted now.
std::vector<int> CResultList::RowRecords() const {
    std::vector<int> records(static_cast<std::size_t>(m_model.rowCount()));
    for (int row = 0; row < m_model.rowCount(); ++row)
        records[static_cast<std::size_t>(row)] = m_model.RecordAt(row);
    return records;
}

// Flags the wanted records in a table indexed by record number, so one pass over the rows finds
// them already in top-down order. With rows showing records 2, 7 and 5, asking for {5, 2} selects
// rows 0 and 2 and scrolls to row 0. Numbers outside the records are passed over, and if no row
// matches the view does not scroll.
void CResultList::SelectRecords(const std::vector<int>& records) {
    std::vector<char> wanted(m_core.RecordCount(), 0);
    for (const int k : records)
        if (k >= 0 && static_cast<std::size_t>(k) < wanted.size())
            wanted[static_cast<std::size_t>(k)] = 1;
    std::vector<int> rows;
    for (int row = 0; row < m_model.rowCount(); ++row)
        if (const std::size_t k = static_cast<std::size_t>(m_model.RecordAt(row));
            k < wanted.size() && wanted[k])
            rows.push_back(row);
    SelectRowsTopDown(*m_view.selectionModel(), rows);
    if (!rows.empty())
        m_view.scrollTo(m_model.index(rows.front(), 0));
}

// True only for Yes, so any other answer counts as a refusal.
bool CResultList::Confirm(const QString& question, bool warning) {
    using platform::MessageBox;
    return MessageBox::Show(&m_window,
                            {question, ControlText::FromTemplate(res::kAreYouSureCaption),
                             warning ? MessageBox::Icon::Warning : MessageBox::Icon::Question,
                             MessageBox::Buttons::YesNo}) == MessageBox::Answer::Yes;
}

// The positions index the vector of rows, not the model: rows {3, 8, 9} with positions {0, 2}
// remove rows 3 and 9. They are collected first and removed in one call, because removing them
// singly would shift the rows below.
void CResultList::RemoveRowsAt(const std::vector<int>& rows, const std::vector<int>& positions) {
    std::vector<int> gone;
    gone.reserve(positions.size());
    for (int i : positions)
        gone.push_back(rows[i]);
    m_model.RemoveRows(gone);
}

// Takes rows off the list without a question, unlike the commands that delete files. The record
// numbers are read before any row goes, as RecordAt answers for the rows as they stand.
void CResultList::OnRemoveSelectedItems() {
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    if (rows.empty())
        return;
    for (int k : records)
        m_core.BlankRecord(k);
    m_model.RemoveRows(rows);
    emit RowsRemoved();
}

// The callers have asked the question already. Only the rows at the positions in deletedAt leave
// the list, so a row whose file was not deleted stays. RowsRemoved is emitted even when that list
// is empty.
void CResultList::DeleteSelected(CSearchCore::DeleteTarget target) {
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    if (rows.empty())
        return;
    const CSearchCore::DeletionTally tally = m_core.DeleteSelected(records, target);
    RemoveRowsAt(rows, tally.deletedAt);
    m_progress.SetWindowText(tally.resultLine);
    emit RowsRemoved();
}

void CResultList::OnDeleteSelectedDuplicates() {
    if (Confirm(ControlText::FromTemplate(res::kDeleteDuplicatesQuestion), false))
        DeleteSelected(CSearchCore::DeleteTarget::Duplicate);
}

void CResultList::OnDeleteSelectedOriginals() {
    // Asks with the warning icon, where the other questions use the plain one.
    if (Confirm(ControlText::FromTemplate(res::kDeleteOriginalsQuestion), true))
        DeleteSelected(CSearchCore::DeleteTarget::Original);
}

void CResultList::OnDeleteAll() {
    // Nothing is deleted here: the signal hands over the record numbers of every row, whatever the
    // selection.
    if (Confirm(ControlText::FromTemplate(res::kDeleteAllQuestion), false))
        emit DeleteAllConfirmed(RowRecords());
}

void CResultList::OnReclaimSelected(ReclaimAction action) {
    const res::ActionCommand* command = nullptr;
    for (const res::ActionCommand& row : res::kActionCommands)
        if (row.action == action)
            command = &row;
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    const CFreedSpace freed = WhatActionFrees(m_core, records, action);
    // Returns without a question when the action has no row in kActionCommands or when nothing in
    // the selection would be freed.
    if (!command || freed.files == 0)
        return;
    if (!Confirm(ActionQuestion(command->question, freed.files, freed.bytes), false))
        return;
    std::vector<CFreeAct> acts;
    acts.reserve(records.size());
    // RecordAct may give nothing for a record, which is then left out, so there can be fewer acts
    // than selected rows.
    for (const int k : records)
        if (std::optional<CFreeAct> act = RecordAct(m_core, k))
            acts.push_back(std::move(*act));
    emit FreeingConfirmed(std::move(acts), action);
}

// Works on the row with the selection mark alone, however many are selected, and opens the folder
// of its duplicate, not of its original.
void CResultList::OnOpenContainingFolder() {
    const QModelIndex mark = m_view.selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    const std::optional<CRecordView> record = m_core.Record(m_model.RecordAt(mark.row()));
    if (!record)
        return;
    // The folder is a view, so it is copied into a string for OpenFile; a path without a folder
    // part opens nothing.
    const std::string_view folder = FolderOfPath(record->duplicate);
    if (!folder.empty())
        platform::Shell::OpenFile(std::string(folder));
}

void CResultList::OnShowGroup() {
    const QModelIndex mark = m_view.selectionModel()->currentIndex();
    if (mark.isValid())
        emit ShowGroupRequested(m_model.RecordAt(mark.row()));
}

// Opens one side of each selected record after a single question for all of them. Where the
// original is the empty file's text instead of a path, OpenListedFile passes over it.
void CResultList::OpenSelected(bool originals) {
    if (!Confirm(ControlText::FromTemplate(originals ? res::kOpenOriginalsQuestion
                                                     : res::kOpenDuplicatesQuestion),
                 false))
        return;
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    for (int k : records)
        if (const std::optional<CRecordView> record = m_core.Record(k))
            OpenListedFile(std::string(originals ? record->original : record->duplicate));
}

void CResultList::OnOpenSelectedDuplicates() {
    OpenSelected(false);
}

void CResultList::OnOpenSelectedOriginals() {
    OpenSelected(true);
}

// Goes by the row with the selection mark, not by where the click fell, so a double-click below
// the last row shows the details of the marked row.
void CResultList::OnDoubleClick() {
    const QModelIndex mark = m_view.selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    const int k = m_model.RecordAt(mark.row());
    // A run may be appending records meanwhile, and a packed list's bytes move as it grows:
    // the texts are copied under the lock. An index outside the records opens nothing.
    CInfoDlg info(&m_window);
    {
        const auto lock = m_core.LockRecords();
        const std::optional<CRecordView> record = m_core.Record(k);
        if (!record)
            return;
        info.m_strDuplicate = record->duplicate;
        info.m_strCrc = record->crc;
        info.m_strSize = record->size;
        info.m_strOriginal = record->original;
    }
    // The lock was released at the end of the block above. Held through this modal call, it would
    // keep a run from taking it until the user closed the dialog.
    info.DoModal();
}

#include "moc_ResultList.cpp"
