/*
 * List models that hand the store's records to QML views. NeedModel and LogModel keep their own
 * copies of the rows: Comm either replaces them whole through update, or edits one row at a time
 * through append, replace and addNewest. AckModel instead reads its Comm back on sync. It diffs
 * the current bubbles against its rows so a view animates just the rows that came and went, and
 * each row carries the curve it animates on.
 */
#include "OrmselUI/store/recordmodels.h"

#include "OrmselUI/store/comm.h"

namespace ormsel {

KeyedListModel::KeyedListModel(QByteArray name, QObject* parent)
    : QAbstractListModel(parent), m_name(std::move(name))
{
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    // Refuses invalid indexes and ones with a parent, so record() and id() only see rows inside
    // the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case RecordRole: return record(index.row());
    case IdRole: return id(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    // Both role names derive from the model's name: a name x yields the roles x and xId.
    return {{RecordRole, m_name}, {IdRole, m_name + "Id"}};
}

void NeedModel::update(const QList<Need>& needs)
{
    sync(m_rows, needs, [](const Need& a, const Need& b) { return a.label == b.label && a.done == b.done; });
    // The open count is recounted from the new rows, since a wholesale update may change any of
    // them.
    setOpen(int(std::count_if(m_rows.begin(), m_rows.end(), [](const Need& n) { return !n.done; })));
}

void NeedModel::append(const Need& need)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows << need;
    endInsertRows();
    emit countChanged();
    setOpen(m_open + (need.done ? 0 : 1));
}

void NeedModel::replace(qsizetype row, const Need& need)
{
    Need& held = m_rows[row];
    if (held.label == need.label && held.done == need.done)
        return;
    // Adjusts the count by the flip alone. With 3 open, an open row turning done gives 3 + 0 − 1 =
    // 2.
    const int open = m_open + (held.done ? 1 : 0) - (need.done ? 1 : 0);
    held = need;
    emit dataChanged(index(int(row)), index(int(row)));
    setOpen(open);
}

void NeedModel::setOpen(int open)
{
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
}

void LogModel::update(const QList<LogLine>& log)
{
    sync(m_rows, log, [](const LogLine& a, const LogLine& b) {
        return a.at == b.at && a.text == b.text && a.channels == b.channels && a.origin == b.origin &&
               a.via == b.via && a.trace == b.trace && a.effect == b.effect;
    });
}

void LogModel::addNewest(const LogLine& line, qsizetype keep)
{
    // The oldest go first, so a full list never holds one line too many.
    const qsizetype before = m_rows.size();
    // With keep 40 and 40 rows, kept is 39, so row 39 is removed before the prepend, leaving 40
    // rows and no countChanged. With keep 0 every row goes and nothing is added.
    if (const qsizetype kept = std::max<qsizetype>(0, keep - 1); m_rows.size() > kept) {
        beginRemoveRows({}, int(kept), int(m_rows.size() - 1));
        m_rows.resize(kept);
        endRemoveRows();
    }
    if (keep > 0) {
        beginInsertRows({}, 0, 0);
        m_rows.prepend(line);
        endInsertRows();
    }
    if (m_rows.size() != before)
        emit countChanged();
}

AckModel::AckModel(Comm* comm)
    : QAbstractListModel(comm), m_comm(comm)
{
}

int AckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AckModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case AckRole: return QVariant::fromValue(row.ack);
    case IdRole: return row.ack.id;
    case ChangeRole: return QVariant::fromValue(row.change);
    default: return {};
    }
}

QHash<int, QByteArray> AckModel::roleNames() const
{
    return {{AckRole, "ack"}, {IdRole, "ackId"}, {ChangeRole, "change"}};
}

void AckModel::append(const Ack& ack, Curve change)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append({ack, change});
    endInsertRows();
    emit countChanged();
}

void AckModel::sync()
{
    const QList<Ack> now = m_comm->bubbles();
    const Curve change = m_comm->change();
    const int before = int(m_rows.size());

    // Rows go and come one by one so that a view animates exactly those;
    // rows that stay only report that their content changed. A row that
    // goes first takes the curve it leaves on, which its view still reads
    // while it leaves.
    QSet<int> staying;
    for (const Ack& ack : now)
        staying.insert(ack.id);
    // Walks backwards so a removal never shifts a row not yet visited.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (staying.contains(m_rows[row].ack.id))
            continue;
        if (m_rows[row].change != change) {
            m_rows[row].change = change;
            emit dataChanged(index(row), index(row), {ChangeRole});
        }
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    int row = 0;
    for (const Ack& ack : now) {
        // After the removals the remaining rows keep their old order, so a kept id is met at the
        // current row. For example, with rows 1, 2, 3 and bubbles 1, 3, 4: 2 is removed, 1 and 3
        // match at rows 0 and 1, and 4 is inserted at row 2.
        if (row < m_rows.size() && m_rows[row].ack.id == ack.id) {
            // It keeps the curve it came in on, which may still be running.
            m_rows[row].ack = ack;
            emit dataChanged(index(row), index(row), {AckRole});
        } else if (const auto at = std::find_if(m_rows.begin() + row, m_rows.end(),
                                                [&](const Row& r) { return r.ack.id == ack.id; });
                   at != m_rows.end()) {
            // Someone reordered the items by hand: start over rather than guess.
            beginResetModel();
            m_rows.clear();
            for (const Ack& each : now)
                m_rows << Row{each, change};
            endResetModel();
            break;
        } else {
            // An id not among the rows is new and goes in at this position with the current curve.
            beginInsertRows({}, row, row);
            m_rows.insert(row, {ack, change});
            endInsertRows();
        }
        ++row;
    }
    if (before != m_rows.size())
        emit countChanged();
}

} // namespace ormsel
