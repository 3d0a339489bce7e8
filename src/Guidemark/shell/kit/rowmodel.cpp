#include "Guidemark/shell/kit/rowmodel.h"

namespace ormsel {

RowModel::RowModel(QByteArray name, QObject* parent) : QAbstractListModel(parent), m_name(std::move(name)) {}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::UserRole)
        return {};
    return m_rows[index.row()];
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{Qt::UserRole, m_name}};
}

void RowModel::setRows(const QVariantList& rows)
{
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = rows[i];
        emit dataChanged(index(int(i)), index(int(i)), {Qt::UserRole});
    }
}

} // namespace ormsel
