#include "Guidemark/chapters/layout/columngrid.h"

#include "Guidemark/shell/kit/sharerow.h"
#include "OrmselCore/room.h"

#include <algorithm>
#include <numeric>

namespace ormsel {

namespace columns {

namespace {

QList<qreal> widest(const QList<QList<qreal>>& rows)
{
    QList<qreal> columns;
    for (const QList<qreal>& row : rows) {
        if (row.size() > columns.size())
            columns.resize(row.size(), 0);
        for (qsizetype c = 0; c < row.size(); ++c)
            columns[c] = std::max(columns[c], finiteRoom(row[c]));
    }
    return columns;
}

qreal gaps(qsizetype columns, qreal spacing)
{
    return columns > 1 ? finiteRoom(spacing) * qreal(columns - 1) : 0;
}

} // namespace

QList<qreal> widths(const QList<QList<qreal>>& rows, qreal available, qreal spacing)
{
    const QList<qreal> ideal = widest(rows);
    return shareWidth(ideal, {}, finiteRoom(available) - gaps(ideal.size(), spacing));
}

qreal wanted(const QList<QList<qreal>>& rows, qreal spacing)
{
    const QList<qreal> ideal = widest(rows);
    return std::accumulate(ideal.begin(), ideal.end(), gaps(ideal.size(), spacing));
}

} // namespace columns

void ColumnGrid::set(qreal& field, qreal value)
{
    if (field == value)
        return;
    field = value;
    emit spacingChanged();
    polish();
}

void ColumnGrid::setColumnSpacing(qreal spacing)
{
    set(m_columnSpacing, spacing);
}

void ColumnGrid::setRowSpacing(qreal spacing)
{
    set(m_rowSpacing, spacing);
}

void ColumnGrid::itemChange(ItemChange change, const ItemChangeData& data)
{
    // A row's cells may come later than the row (a Repeater inside it).
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::childrenChanged, this, &QQuickItem::polish);
    ChildLayout::itemChange(change, data);
}

QList<QQuickItem*> ColumnGrid::cellsOf(QQuickItem* row)
{
    QList<QQuickItem*> cells;
    for (QQuickItem* cell : row->childItems()) {
        // The grid gives a cell its width, so what a cell wants is its implicit size.
        connect(cell, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        connect(cell, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        connect(cell, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        if (cell->inherits("QQuickRepeater") || (row->isVisible() && !cell->isVisible()))
            continue;
        cells << cell;
    }
    return cells;
}

void ColumnGrid::relayout()
{
    const QList<QQuickItem*> rows = subviews();
    QList<QList<QQuickItem*>> cells;
    QList<QList<qreal>> ideal;
    for (QQuickItem* row : rows) {
        cells << cellsOf(row);
        QList<qreal> wants;
        for (QQuickItem* cell : cells.last())
            wants << cell->implicitWidth();
        ideal << wants;
    }
    const qreal wanted = columns::wanted(ideal, m_columnSpacing);
    const QList<qreal> widths = columns::widths(ideal, widthValid() ? width() : wanted, m_columnSpacing);

    qreal y = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Widths first: a cell that wraps its text knows its height only then.
        qreal x = 0, tallest = 0;
        for (qsizetype c = 0; c < cells[r].size(); ++c) {
            QQuickItem* cell = cells[r][c];
            cell->setX(x);
            cell->setWidth(std::min(ideal[r][c], widths[c]));
            tallest = std::max(tallest, cell->height());
            x += widths[c] + finiteRoom(m_columnSpacing);
        }
        for (QQuickItem* cell : cells[r])
            cell->setY((tallest - cell->height()) / 2);
        rows[r]->setPosition({0, y});
        rows[r]->setSize({widthValid() ? width() : wanted, tallest});
        y += tallest + finiteRoom(m_rowSpacing);
    }
    setImplicitSize(wanted, rows.isEmpty() ? 0 : y - finiteRoom(m_rowSpacing));
}

} // namespace ormsel
