#pragma once

// Rows of a table whose state changes while a view shows them: the checkbox
// that is ticked, the question that is open. A row that changes tells its
// delegate alone, so the delegate stays (its focus, its animation under way)
// and reads the new value under the role the model is named with:
//
//   Repeater { model: chapter.switches; OToggle { required property formsChoice choice; on: choice.on } }
//
// A list handed in at another length starts the rows over.

#include "Guidemark/shell/kit/chapters.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>
#include <QVariant>

#include <concepts>

namespace ormsel {

class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Each row's value, under the role `name`.
    RowModel(QByteArray name, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }
    const QVariantList& rows() const { return m_rows; }

    void setRows(const QVariantList& rows);
    template <typename Row>
    void setRows(const QList<Row>& rows)
    {
        // A row counts as changed when QVariant finds it unequal, which it
        // asks of the row's own operator==; without one every row would look
        // changed on every call.
        static_assert(std::equality_comparable<Row>, "a row needs operator== to tell which rows changed");
        setRows(rowsForQml(rows));
    }

signals:
    void countChanged();

private:
    QByteArray m_name;
    QVariantList m_rows;
};

} // namespace ormsel
