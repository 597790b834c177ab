/*
 * Puts the group tree into a window where the user chooses which copies to free. Rules, mark
 * buttons and the keeper entry change the CGroupMarks that m_model owns and then call MarksReset,
 * whose MarksChanged signal makes ShowMarks update the totals line; a single check box goes
 * through the model's setData, which sends the same signal. The window frees nothing itself: once
 * the user has said yes, OnAction emits FreeingConfirmed with the acts to carry out. SetBusy locks
 * the marks while copies are freed, and Refresh then brings the tree up to date.
 */
#include "GroupWindow.h"

#include "ActionTexts.h"
#include "ControlText.h"
#include "FolderBrowser.h"
#include "GroupTexts.h"
#include "MenuKey.h"
#include "MessageBox.h"
#include "ResultStrings.h"
#include "Strings.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr QSize kInitialSize{900, 560};

QString Text(std::string_view text) {
    return ControlText::FromTemplate(text);
}

// A line of text whose accessible name is its role and what it says now, so that a screen
// reader finds it by its role and hears each change.
void SetLine(QLabel* label, std::string_view role, const QString& text) {
    // Both are set together, since an accessible name set once would go on reading out the old
    // text.
    label->setText(text);
    label->setAccessibleName(Text(role) + QStringLiteral(": ") + text);
}

QPushButton* AddButton(QBoxLayout* layout, std::string_view text) {
    auto* button = new QPushButton(Text(text));
    // The button's text may hold an access key mark, which a screen reader should not be given as
    // part of the name.
    button->setAccessibleName(ControlText::WithoutAccessKey(button->text()));
    layout->addWidget(button);
    return button;
}

} // namespace

CGroupWindow::CGroupWindow(const CSearchCore& core, QWidget* parent)
    : QWidget(parent, Qt::Window), m_core(core), m_model(core) {
    setWindowTitle(Text(res::kGroupsCaption));
    auto* layout = new QVBoxLayout(this);
    // The bars are laid out from top to bottom in the order of these calls. Their widgets are made
    // without a parent and get this window as theirs through the layout.
    InitRuleBar(layout);
    InitMarkBar(layout);
    InitTree(layout);
    InitStatus(layout);
    connect(&m_model, &CGroupTreeModel::MarksChanged, this, &CGroupWindow::ShowMarks);
    resize(kInitialSize);
    // Fills the totals line for the first time, as no signal has come yet; it needs the label that
    // InitStatus made.
    ShowMarks();
    // Space and the Menu key work on the tree as soon as the window opens; Escape closes it.
    m_tree->setFocus();
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

void CGroupWindow::InitRuleBar(QBoxLayout* layout) {
    auto* bar = new QHBoxLayout;
    auto* label = new QLabel(Text(res::kKeepLabel));
    m_rule = new QComboBox;
    // Entries go in by the table's order because ApplyRule uses the chosen position as an index
    // into the same table.
    for (const res::KeepRuleItem& item : res::kKeepRuleItems)
        m_rule->addItem(Text(item.text));
    // As the label's buddy, the box gets the focus when the label's access key is pressed.
    label->setBuddy(m_rule);
    m_rule->setAccessibleName(
        ControlText::WithoutAccessKey(label->text()).remove(QLatin1Char(':')));
    bar->addWidget(label);
    bar->addWidget(m_rule);
    QPushButton* all = AddButton(bar, res::kApplyToAllText);
    QPushButton* selected = AddButton(bar, res::kApplyToSelectedText);
    connect(all, &QPushButton::clicked, this, [this] { ApplyRule(false); });
    connect(selected, &QPushButton::clicked, this, [this] { ApplyRule(true); });
    bar->addStretch();
    layout->addLayout(bar);
    // SetBusy turns off whatever is in this list, so a new control that changes marks belongs in
    // it too.
    m_markControls.insert(m_markControls.end(), {m_rule, all, selected});
}

void CGroupWindow::InitMarkBar(QBoxLayout* layout) {
    auto* bar = new QHBoxLayout;
    QPushButton* mark = AddButton(bar, res::kMarkAllButKeepersText);
    QPushButton* unmark = AddButton(bar, res::kUnmarkAllText);
    QPushButton* invert = AddButton(bar, res::kInvertMarksText);
    connect(mark, &QPushButton::clicked, this, &CGroupWindow::OnMarkAllButKeepers);
    connect(unmark, &QPushButton::clicked, this, &CGroupWindow::OnUnmarkAll);
    connect(invert, &QPushButton::clicked, this, &CGroupWindow::OnInvertMarks);
    bar->addStretch();
    QPushButton* actions = AddButton(bar, res::kActionsText);
    // The window is the menu's parent because setMenu does not take ownership. The same menu
    // serves the button, the right click and the Menu key.
    m_actions = new QMenu(this);
    for (const res::GroupActionItem& item : res::kGroupActionItems) {
        QAction* action = m_actions->addAction(Text(item.text));
        // The reference is to the table's entry, not to the loop's variable, so it still holds
        // when the action is triggered later.
        connect(action, &QAction::triggered, this, [this, &item] { OnAction(item.action); });
        m_freeingActions.push_back(action);
    }
    m_actions->addSeparator();
    // Menus don't show their actions' tooltips by default, and EnableFreeing explains a disabled
    // action in one.
    m_actions->setToolTipsVisible(true);
    // Left out of m_freeingActions: choosing a keeper frees nothing, so it stays available when
    // the core only lists.
    connect(m_actions->addAction(Text(res::kKeepThisCopyText)), &QAction::triggered, this,
            &CGroupWindow::KeepCurrentCopy);
    actions->setMenu(m_actions);
    layout->addLayout(bar);
    m_markControls.insert(m_markControls.end(), {mark, unmark, invert, actions});
}

void CGroupWindow::InitTree(QBoxLayout* layout) {
    m_tree = new QTreeView;
    m_tree->setModel(&m_model);
    m_tree->setAccessibleName(Text(res::kGroupListName));
    // Lets the view measure one row and use its height for the others, which matters with very
    // many groups.
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int c = 0; c < CGroupTreeModel::ColumnCount; ++c)
        m_tree->setColumnWidth(c, res::kGroupColumnWidths[static_cast<std::size_t>(c)]);
    // Must come before sorting is enabled, because enabling it sorts at once by the column the
    // header shows; this way that is the model's own choice.
    m_tree->header()->setSortIndicator(m_model.SortColumn(), m_model.SortOrder());
    m_tree->setSortingEnabled(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_actions->exec(m_tree->viewport()->mapToGlobal(at)); });
    m_tree->installEventFilter(this);
    layout->addWidget(m_tree, 1);
}

void CGroupWindow::InitStatus(QBoxLayout* layout) {
    m_status = new QLabel;
    layout->addWidget(m_status);
    auto* bar = new QHBoxLayout;
    m_progress = new QLabel;
    SetLine(m_progress, res::kProgressName, QString());
    bar->addWidget(m_progress, 1);
    m_cancel = AddButton(bar, res::kCancelText);
    // Shown by SetBusy only while there is work to cancel.
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &CGroupWindow::CancelRequested);
    layout->addLayout(bar);
}

void CGroupWindow::Reload() {
    m_model.Reload();
    // The core's listing-only flag is read again with each load, and the freeing actions follow
    // it.
    EnableFreeing();
}

void CGroupWindow::EnableFreeing() {
    const bool listingOnly = m_core.m_bListingOnly;
    for (QAction* action : m_freeingActions) {
        action->setEnabled(!m_busy && !listingOnly);
        action->setToolTip(listingOnly ? Text(res::kListingOnlyTip) : QString());
    }
}

void CGroupWindow::Clear() {
    m_model.Clear();
}

void CGroupWindow::Refresh() {
    m_model.Refresh();
}

// Goes through ChangeMarks, so without groups there is nothing to do.
void CGroupWindow::ProtectionChanged() {
    ChangeMarks(&CGroupMarks::ProtectionChanged);
}

void CGroupWindow::ShowRecord(int k) {
    const QModelIndex index = m_model.IndexOfRecord(k);
    if (!index.isValid())
        return;
    // A copy's row can be scrolled to only once its group is open; a group's own row has no parent
    // and skips this.
    if (index.parent().isValid())
        m_tree->expand(index.parent());
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

// Ignored without groups or while busy. An empty list is still passed to MarkOnly, but then there
// is no row to go to.
void CGroupWindow::MarkRecords(std::span<const int> records) {
    CGroupMarks* marks = m_model.Marks();
    if (!marks || m_busy)
        return;
    marks->MarkOnly(records);
    m_model.MarksReset();
    if (!records.empty())
        ShowRecord(records.front());
}

void CGroupWindow::SetBusy(bool busy) {
    // The tree still scrolls and opens groups meanwhile.
    m_busy = busy;
    for (QWidget* control : m_markControls)
        control->setEnabled(!busy);
    for (QAction* action : m_actions->actions())
        action->setEnabled(!busy);
    // Must follow the loop above, which enables every action when the work ends; this turns the
    // freeing ones off again if the core only lists.
    EnableFreeing();
    m_model.SetLocked(busy);
    m_cancel->setVisible(busy);
}

void CGroupWindow::ShowProgress(const std::string& text) {
    SetLine(m_progress, res::kProgressName, Text(text));
}

QString CGroupWindow::StatusText() const {
    return m_status->text();
}

QString CGroupWindow::ProgressText() const {
    return m_progress->text();
}

void CGroupWindow::ShowMarks() {
    // Without groups the default totals are shown, so the line is rewritten after Clear as well.
    CGroupMarks::Totals totals;
    if (CGroupMarks* marks = m_model.Marks())
        totals = marks->MarkedTotals();
    SetLine(m_status, res::kStatusName, MarkedSpaceText(totals.files, totals.bytes, totals.groups));
}

// A selected copy stands for its group, so one group can turn up several times: a group's row and
// two of its copies give 4, 4, 4, which sorting and unique reduce to 4.
std::vector<std::size_t> CGroupWindow::SelectedGroups() const {
    std::vector<std::size_t> groups;
    for (const QModelIndex& index : m_tree->selectionModel()->selectedRows())
        if (const std::optional<std::size_t> g = m_model.GroupOf(index))
            groups.push_back(*g);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

void CGroupWindow::ApplyRule(bool selectedOnly) {
    CGroupMarks* marks = m_model.Marks();
    // The position is -1 when no entry is chosen.
    const int item = m_rule->currentIndex();
    if (!marks || item < 0)
        return;
    const res::KeepRuleItem& rule = res::kKeepRuleItems[static_cast<std::size_t>(item)];
    CKeepChoice choice{rule.rule, {}};
    if (rule.belowFolder) {
        CFolderBrowser browser;
        browser.SetTitle(Text(res::kKeepBelowPickerTitle));
        std::string folder;
        // Leaving the picker without a path ends here, before any keeper or mark has changed.
        if (browser.Browse(this, &folder) != CFolderBrowser::kPath)
            return;
        choice.below.push_back(folder);
    }
    if (selectedOnly)
        marks->ApplyRule(choice, SelectedGroups());
    else
        marks->ApplyRule(choice);
    m_model.MarksReset();
}

// Takes the change as a pointer to a member function, so that the null check and the MarksReset
// afterwards are written once for each command without arguments.
void CGroupWindow::ChangeMarks(void (CGroupMarks::*change)()) {
    if (CGroupMarks* marks = m_model.Marks()) {
        (marks->*change)();
        m_model.MarksReset();
    }
}

void CGroupWindow::OnMarkAllButKeepers() {
    ChangeMarks(&CGroupMarks::MarkAllButKeepers);
}

void CGroupWindow::OnUnmarkAll() {
    ChangeMarks(&CGroupMarks::UnmarkAll);
}

void CGroupWindow::OnInvertMarks() {
    ChangeMarks(&CGroupMarks::InvertMarks);
}

void CGroupWindow::ToggleCurrentMark() {
    // The check state belongs to the name column, but the current cell may be in any other column
    // of the row.
    const QModelIndex copy = m_tree->currentIndex().siblingAtColumn(CGroupTreeModel::ColumnName);
    if (!m_model.CopyOf(copy))
        return;
    const bool marked = copy.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // A copy without a check box reads as unmarked and is sent on as Checked; the model's setData
    // decides whether the mark is taken, and refuses while locked.
    m_model.setData(copy, marked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CGroupWindow::KeepCurrentCopy() {
    const QModelIndex current = m_tree->currentIndex();
    const std::optional<std::size_t> g = m_model.GroupOf(current);
    const std::optional<std::size_t> c = m_model.CopyOf(current);
    if (!g || !c || m_busy)
        return;
    // Marks() can't be null here, since GroupOf finds a group only when there are marks.
    m_model.Marks()->SetKeeper(*g, *c);
    m_model.MarksReset();
}

void CGroupWindow::OnAction(ReclaimAction action) {
    CGroupMarks* marks = m_model.Marks();
    const auto item =
        std::find_if(std::begin(res::kGroupActionItems), std::end(res::kGroupActionItems),
                     [action](const auto& row) { return row.action == action; });
    // Nothing is asked when no file is marked, the core only lists or work is already running,
    // whatever state the menu entry is in.
    if (!marks || m_busy || m_core.m_bListingOnly || item == std::end(res::kGroupActionItems) ||
        marks->MarkedTotals().files == 0)
        return;
    const CGroupMarks::Totals totals = marks->MarkedTotals();
    using platform::MessageBox;
    const bool yes =
        MessageBox::Show(this, {ActionQuestion(item->question, totals.files, totals.bytes),
                                Text(res::kAreYouSureCaption),
                                action == ReclaimAction::Delete ? MessageBox::Icon::Warning
                                                                : MessageBox::Icon::Question,
                                MessageBox::Buttons::YesNo}) == MessageBox::Answer::Yes;
    // The acts are taken from the marks only after the answer is yes; any other answer leaves the
    // marks as they were.
    if (yes)
        emit FreeingConfirmed(marks->Acts(), action);
}

void CGroupWindow::ShowActionsMenu() {
    const QModelIndex current = m_tree->currentIndex();
    QPoint at = m_tree->viewport()->rect().topLeft();
    if (current.isValid()) {
        // Scrolling comes first because visualRect gives the row's place in the viewport as it is
        // at that moment.
        m_tree->scrollTo(current);
        const QRect row = m_tree->visualRect(current.siblingAtColumn(0));
        // A row scrolled to the left has a negative edge, say -40, which becomes 0 so that the
        // menu opens within the list. Without a current row it opens at the top left corner.
        at = QPoint(std::max(row.left(), 0), row.bottom());
    }
    m_actions->exec(m_tree->viewport()->mapToGlobal(at));
}

// Sees the tree's events before the tree does; returning true keeps the tree from handling them as
// well.
bool CGroupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && IsMenuKey(event)) {
        ShowActionsMenu();
        return true;
    }
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Space is taken only on a copy's row and without modifiers; on a group's row, or with
        // Ctrl or Shift, the tree handles it as usual.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            m_model.CopyOf(m_tree->currentIndex())) {
            ToggleCurrentMark();
            return true;
        }
    }
    // The menu the window system makes of the Menu key opens at the pointer; the key itself
    // has opened ours at the row already.
    if (watched == m_tree && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    return QWidget::eventFilter(watched, event);
}

#include "moc_GroupWindow.cpp"
