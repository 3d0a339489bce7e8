/*
 * List models that give QML one record per row under two roles: the record and its id, with role
 * names made from the model's name. NeedModel keeps a count of needs not done; update() recounts
 * it from the synced rows, while append() and replace() adjust it step by step. LogModel holds its
 * newest line first, and addNewest() trims the list to `keep` rows.
 */
#include "OrmselUI/recordmodels.h"

namespace ormsel {

KeyedListModel::KeyedListModel(QByteArray name, QObject* parent)
    : QAbstractListModel(parent), m_name(std::move(name))
{
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    // An index from another model or out of range gives an empty QVariant.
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
    // For the name "need": the roles "need" and "needId".
    return {{RecordRole, m_name}, {IdRole, m_name + "Id"}};
}

void NeedModel::update(const QList<Need>& needs)
{
    // Rows count as equal on label and done alone; open is then recounted as the needs not done.
    sync(m_rows, needs, [](const Need& a, const Need& b) { return a.label == b.label && a.done == b.done; });
    setOpen(int(std::count_if(m_rows.begin(), m_rows.end(), [](const Need& n) { return !n.done; })));
}

void NeedModel::append(const Need& need)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows << need;
    endInsertRows();
    emit countChanged();
    // Only a need not yet done raises the open count.
    setOpen(m_open + (need.done ? 0 : 1));
}

void NeedModel::replace(qsizetype row, const Need& need)
{
    // `row` must already be in range.
    Need& held = m_rows[row];
    if (held.label == need.label && held.done == need.done)
        return;
    // With open 3, a held need that was done, and a new one that is not: 3 + 1 − 0 = 4.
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
    // With keep 3 and 5 rows, kept is 2: rows 2 to 4 go, then the prepend gives 3. A keep of 0 or
    // less empties the list and adds nothing.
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
    // A full list loses one line and gains one, so countChanged is not emitted.
    if (m_rows.size() != before)
        emit countChanged();
}

} // namespace ormsel
