#include "recordmodels.h"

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
    return {{RecordRole, m_name}, {IdRole, m_name + "Id"}};
}

void NeedModel::update(const QList<Need>& needs)
{
    sync(m_rows, needs, [](const Need& a, const Need& b) { return a.label == b.label && a.done == b.done; });
    const int open = int(std::count_if(m_rows.begin(), m_rows.end(), [](const Need& n) { return !n.done; }));
    if (open != m_open) {
        m_open = open;
        emit openChanged();
    }
}

void LogModel::update(const QList<LogLine>& log)
{
    sync(m_rows, log, [](const LogLine& a, const LogLine& b) {
        return a.at == b.at && a.text == b.text && a.channels == b.channels && a.origin == b.origin &&
               a.via == b.via && a.trace == b.trace && a.effect == b.effect;
    });
}

} // namespace ormsel
