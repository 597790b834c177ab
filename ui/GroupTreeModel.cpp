/*
 * Shows duplicate groups as a two-level tree, groups at the top and their copies below.
 * CGroupMarks holds the groups, copies and marks, while m_rows and m_rowOf translate between
 * top-level rows and group numbers and must change together. An index carries an internal id from
 * which GroupOf and CopyOf recover the group and copy that data, flags and setData work on. Reload
 * builds it all from the core's records; Refresh and sort keep the marks and pass a new row order
 * from SortedRows to ChangeLayout. Before Reload and after Clear there are no marks and the tree
 * is empty.
 */
#include "GroupTreeModel.h"

#include "ControlText.h"
#include "GroupTexts.h"
#include "PathParts.h"
#include "PathText.h"
#include "SearchCore.h"
#include "SizeText.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// headerData looks up its caption by column number, so a column added to the enum without a
// caption must stop the build.
static_assert(res::kGroupColumns.size() == CGroupTreeModel::ColumnCount);

// A group's row has internal id 0; a copy's row the id of its group plus one.
constexpr quintptr kGroupRowId = 0;

// A file time in the user's locale: the one text here that is not the C locale's.
QString TimeText(std::int64_t ns) {
    // Nanoseconds become whole milliseconds, the rest is dropped: 1,999,999 ns gives 1 ms.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ns / 1000000), QLocale::ShortFormat);
}

// The length is passed along because a string_view need not end in a null character.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A sort key of one group: a number or bytes, as the column compares.
struct GroupKey {
    // The defaults count: a group whose record can't be read keeps 0 or an empty text and so sorts
    // with the smallest.
    std::int64_t number = 0;
    std::string text;
    std::uint32_t group = 0;
};

} // namespace

CGroupTreeModel::CGroupTreeModel(const CSearchCore& core, QObject* parent)
    : QAbstractItemModel(parent), m_core(core) {}

CGroupTreeModel::~CGroupTreeModel() = default;

// Builds the marks anew, so marks set earlier are gone, while the sort column and order last
// chosen still apply.
void CGroupTreeModel::Reload() {
    beginResetModel();
    // The lock covers just the gathering of the groups and ends with the lambda; SortedRows takes
    // it again for itself further down.
    CResultGroups groups = [this] {
        const auto lock = m_core.LockRecords();
        return CResultGroups(m_core);
    }();
    m_marks = std::make_unique<CGroupMarks>(m_core, std::move(groups));
    std::vector<std::uint32_t> rows;
    rows.reserve(m_marks->Count());
    for (std::size_t g = 0; g < m_marks->Count(); ++g)
        if (m_marks->Shown(g))
            rows.push_back(static_cast<std::uint32_t>(g));
    // m_marks must be in place by now, since SortedRows reads the figures of each group from it.
    m_rows = SortedRows(std::move(rows));
    // The inverse of m_rows. With four groups, group 2 not shown and rows 3, 0, 1, it becomes 1,
    // 2, -1, 0.
    m_rowOf.assign(m_marks->Count(), -1);
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rowOf[m_rows[r]] = static_cast<std::int32_t>(r);
    endResetModel();
    emit MarksChanged();
}

void CGroupTreeModel::Clear() {
    beginResetModel();
    m_marks.reset();
    m_rows.clear();
    m_rowOf.clear();
    endResetModel();
    emit MarksChanged();
}

// Starts from the rows now shown, so a group that has gone comes back only with Reload. The rows
// are sorted again because the figures they are sorted by may have changed.
void CGroupTreeModel::Refresh() {
    if (!m_marks)
        return;
    const std::vector<std::size_t> changedGroups = m_marks->Refresh();
    // One flag per group, indexed by group number and not by row, as ChangeLayout expects.
    std::vector<char> changed(m_marks->Count(), 0);
    for (const std::size_t g : changedGroups)
        changed[g] = 1;
    std::vector<std::uint32_t> rows;
    rows.reserve(m_rows.size());
    for (const std::uint32_t g : m_rows)
        if (m_marks->Shown(g))
            rows.push_back(g);
    ChangeLayout(SortedRows(std::move(rows)), changed);
    emit MarksChanged();
}

void CGroupTreeModel::MarksReset() {
    // Keepers and check boxes anywhere: the view lays out and paints again what it shows.
    emit layoutAboutToBeChanged();
    // No row moves between the two signals, so the persistent indexes stay right and the view
    // keeps its selection and opened groups.
    emit layoutChanged();
    emit MarksChanged();
}

void CGroupTreeModel::SetLocked(bool locked) {
    if (locked == m_locked)
        return;
    m_locked = locked;
    // The check boxes shown change whether they can be clicked.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// A group's row is looked up in m_rows, but a copy's id names its group directly: id 8 is a copy
// of group 7, wherever that group's row now stands.
std::optional<std::size_t> CGroupTreeModel::GroupOf(const QModelIndex& index) const {
    if (!index.isValid() || !m_marks)
        return std::nullopt;
    if (index.internalId() == kGroupRowId)
        return m_rows[static_cast<std::size_t>(index.row())];
    return static_cast<std::size_t>(index.internalId() - 1);
}

// A copy's row number is its position in the group's Copies list, which sorting leaves alone.
std::optional<std::size_t> CGroupTreeModel::CopyOf(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kGroupRowId)
        return std::nullopt;
    return static_cast<std::size_t>(index.row());
}

// Gives an invalid index both for a number beyond the groups and for a group that has no row.
QModelIndex CGroupTreeModel::GroupIndex(std::size_t g, int column) const {
    if (g >= m_rowOf.size() || m_rowOf[g] < 0)
        return {};
    return createIndex(m_rowOf[g], column, kGroupRowId);
}

QModelIndex CGroupTreeModel::IndexOfRecord(int k) {
    if (!m_marks)
        return {};
    const std::size_t g = m_marks->GroupOfRecord(k);
    const QModelIndex group = g == CResultGroups::kNone ? QModelIndex() : GroupIndex(g);
    if (!group.isValid())
        return {};
    const std::vector<CMatchedFile>& copies = m_marks->Copies(g);
    // An original is passed over even if its record is k, so the row found is a duplicate's;
    // without one the group's own row is the answer.
    for (std::size_t c = 0; c < copies.size(); ++c)
        if (copies[c].record == k && !copies[c].original)
            return index(static_cast<int>(c), 0, group);
    return group;
}

QModelIndex CGroupTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount || !m_marks)
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(m_rows.size()) ? createIndex(row, column, kGroupRowId)
                                                     : QModelIndex();
    // Copies have no children of their own. The range check goes through rowCount, which asks for
    // the group's copies and also refuses a parent in any column but the first.
    if (parent.internalId() != kGroupRowId || row >= rowCount(parent))
        return {};
    // Adding one keeps group 0's copies apart from the id 0 that marks a group's row.
    return createIndex(row, column, quintptr(m_rows[static_cast<std::size_t>(parent.row())]) + 1);
}

// The parent is given in column 0, the one column whose indexes have children.
QModelIndex CGroupTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kGroupRowId)
        return {};
    return GroupIndex(static_cast<std::size_t>(child.internalId() - 1));
}

int CGroupTreeModel::rowCount(const QModelIndex& parent) const {
    if (!m_marks)
        return 0;
    if (!parent.isValid())
        return static_cast<int>(m_rows.size());
    if (parent.internalId() != kGroupRowId || parent.column() != 0)
        return 0;
    // This asks the marks for the group's copies, so a caller that only needs to know whether
    // there are some should use hasChildren.
    return static_cast<int>(m_marks->Copies(m_rows[static_cast<std::size_t>(parent.row())]).size());
}

bool CGroupTreeModel::hasChildren(const QModelIndex& parent) const {
    // Every group shown has two copies at least: its copies need not be read to say so.
    if (!parent.isValid())
        return !m_rows.empty();
    return parent.internalId() == kGroupRowId && parent.column() == 0;
}

int CGroupTreeModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QVariant CGroupTreeModel::data(const QModelIndex& index, int role) const {
    const std::optional<std::size_t> g = GroupOf(index);
    if (!g)
        return {};
    if (const std::optional<std::size_t> c = CopyOf(index))
        return CopyData(*g, *c, index.column(), role);
    return GroupData(*g, index.column(), role);
}

// Copies, size and wasted space come from the group's figures alone and are answered before the
// lock is taken. The other columns need the group's first record.
QVariant CGroupTreeModel::GroupData(std::size_t g, int column, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const CGroupFigures& figures = m_marks->Figures(g);
    switch (column) {
    case ColumnCopies:
        return QString::number(figures.copies);
    case ColumnSize:
        return SizeText(figures.size);
    case ColumnWasted:
        return SizeText(figures.wastedBytes);
    default:
        break;
    }
    // Held until the function returns, so the text is finished before a worker can change the
    // record it is made from.
    const auto lock = m_core.LockRecords();
    const int k = m_marks->FirstRecord(g);
    const std::optional<CRecordView> record = m_core.Record(k);
    if (!record)
        return {};
    switch (column) {
    case ColumnName:
        return platform::PathText::ToDisplay(NameOfPath(record->original));
    case ColumnFolder:
        return platform::PathText::ToDisplay(FolderOfPath(record->original));
    case ColumnModified:
        return TimeText(record->identity.original.mtimeNs);
    case ColumnChecksum:
        return Latin1(record->crc);
    default:
        return {};
    }
}

// The order of the role checks matters: the name column's tooltip is answered with its longer text
// before the general case below would give the bare name.
QVariant CGroupTreeModel::CopyData(std::size_t g, std::size_t c, int column, int role) const {
    const std::vector<CMatchedFile>& copies = m_marks->Copies(g);
    if (c >= copies.size())
        return {};
    const CMatchedFile& copy = copies[c];
    const bool keeper = c == m_marks->Keeper(g);
    const bool protect = m_marks->Protected(g, c);
    if (role == Qt::CheckStateRole) {
        // An empty value means no check box at all, which differs from Qt::Unchecked, an empty
        // box.
        if (column != ColumnName || !m_marks->Markable(g, c))
            return {};
        return m_marks->Marked(g, c) ? Qt::Checked : Qt::Unchecked;
    }
    // The column is not looked at, so the keeper's whole row is bold.
    if (role == Qt::FontRole) {
        if (!keeper)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if ((role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) && column == ColumnName) {
        // What the copy is to the user beside its name: kept, protected, or one to free.
        QString text = platform::PathText::ToDisplay(NameOfPath(copy.path));
        // The additions are independent: a keeper that is also protected gets both texts, and the
        // last one is for a copy that is neither.
        if (keeper)
            text += QStringLiteral(", ") + ControlText::FromTemplate(res::kKeeperText);
        if (protect)
            text += QStringLiteral(", ") + ControlText::FromTemplate(res::kProtectedText);
        if (!keeper && !protect)
            text += QStringLiteral(", ") + ControlText::FromTemplate(res::kFreeThisCopyText);
        return text;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (column) {
    case ColumnName:
        return platform::PathText::ToDisplay(NameOfPath(copy.path));
    case ColumnFolder:
        return platform::PathText::ToDisplay(FolderOfPath(copy.path));
    case ColumnSize:
        // Every copy of a group has the group's size.
        return SizeText(m_marks->Figures(g).size);
    case ColumnModified:
        return TimeText(copy.status.mtimeNs);
    case ColumnCopies:
        // The protected copies say so where the group says how many copies it has.
        return protect ? ControlText::FromTemplate(res::kProtectedText) : QVariant();
    default:
        return {};
    }
}

bool CGroupTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::optional<std::size_t> g = GroupOf(index);
    const std::optional<std::size_t> c = CopyOf(index);
    if (role != Qt::CheckStateRole || !c || index.column() != ColumnName || m_locked)
        return false;
    // Anything but Qt::Checked, a partial check included, takes the mark off.
    const bool marked = value.toInt() == Qt::Checked;
    // A mark that CGroupMarks refuses sends no signal, and false tells the view that nothing
    // changed.
    if (!m_marks->SetMark(*g, *c, marked))
        return false;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit MarksChanged();
    return true;
}

Qt::ItemFlags CGroupTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const std::optional<std::size_t> c = CopyOf(index);
    // While locked, data still reports the check state, so the boxes stay visible and only lose
    // the flag that lets them be clicked.
    if (c && index.column() == ColumnName && !m_locked && m_marks->Markable(*GroupOf(index), *c))
        flags |= Qt::ItemIsUserCheckable;
    if (c)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant CGroupTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return ControlText::FromTemplate(res::kGroupColumns[static_cast<std::size_t>(section)]);
}

void CGroupTreeModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    // Remembered even when there are no groups yet, so that the next Reload sorts by it.
    m_sortColumn = column;
    m_sortOrder = order;
    if (!m_marks)
        return;
    // With no group flagged as changed, the copies keep their persistent indexes and a selection
    // among them survives the sort.
    ChangeLayout(SortedRows(m_rows), std::vector<char>(m_marks->Count(), 0));
}

// Collects one key per row under the lock and sorts after releasing it, so comparing needs neither
// the lock nor another look at the records.
std::vector<std::uint32_t> CGroupTreeModel::SortedRows(std::vector<std::uint32_t> rows) const {
    const bool byText = m_sortColumn == ColumnName || m_sortColumn == ColumnFolder ||
                        m_sortColumn == ColumnChecksum;
    std::vector<GroupKey> keys(rows.size());
    {
        const auto lock = m_core.LockRecords();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::uint32_t g = rows[r];
            GroupKey& key = keys[r];
            key.group = g;
            const CGroupFigures& figures = m_marks->Figures(g);
            if (m_sortColumn == ColumnCopies)
                key.number = figures.copies;
            else if (m_sortColumn == ColumnSize)
                key.number = figures.size;
            else if (m_sortColumn == ColumnWasted)
                key.number = figures.wastedBytes;
            // The number columns other than the time are done here, without fetching a record.
            if (m_sortColumn != ColumnModified && !byText)
                continue;
            const std::optional<CRecordView> record = m_core.Record(m_marks->FirstRecord(g));
            if (!record)
                continue;
            // The folder column's key is the whole path, so originals in one folder are ordered by
            // name as well. Bytes compare without regard to language: "B" (66) comes before "a"
            // (97).
            if (m_sortColumn == ColumnModified)
                key.number = record->identity.original.mtimeNs;
            else if (m_sortColumn == ColumnName)
                key.text = NameOfPath(record->original);
            else if (m_sortColumn == ColumnFolder)
                key.text = record->original;
            else
                key.text = record->crc;
        }
    }
    // Ties stay in the order found, whichever way the column goes.
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::sort(keys.begin(), keys.end(), [&](const GroupKey& a, const GroupKey& b) {
        const int order = byText ? a.text.compare(b.text)
                                 : (a.number < b.number   ? -1
                                    : a.number > b.number ? 1
                                                          : 0);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        // The group number settles ties outside the descending switch and also makes up for
        // std::sort not being stable. If groups 0, 1, 2 waste 500, 900, 500, descending gives 1,
        // 0, 2 and ascending 0, 2, 1.
        return a.group < b.group;
    });
    for (std::size_t r = 0; r < keys.size(); ++r)
        rows[r] = keys[r].group;
    return rows;
}

// Needs m_marks, which both callers check first.
void CGroupTreeModel::ChangeLayout(std::vector<std::uint32_t> rows,
                                   const std::vector<char>& changed) {
    // Must come before the persistent indexes are listed, because views may store more of them in
    // answer to this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::int32_t> rowOf(m_marks->Count(), -1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rowOf[rows[r]] = static_cast<std::int32_t>(r);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        // GroupOf reads the old m_rows here, which is why the new rows are put in place only after
        // this loop.
        const std::size_t g = *GroupOf(index);
        // Three outcomes: a vanished group, or a copy of a changed group, loses its index; a
        // group's row follows its group; a copy's index stays as it is, since its id and row do
        // not depend on where its group stands.
        if (rowOf[g] < 0 || (index.internalId() != kGroupRowId && changed[g]))
            to.append(QModelIndex());
        else if (index.internalId() == kGroupRowId)
            to.append(createIndex(rowOf[g], index.column(), kGroupRowId));
        else
            to.append(index);
    }
    // The two lists are matched by position, so the loop must append exactly one entry for each
    // old index.
    changePersistentIndexList(from, to);
    m_rows = std::move(rows);
    m_rowOf = std::move(rowOf);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

#include "moc_GroupTreeModel.cpp"
