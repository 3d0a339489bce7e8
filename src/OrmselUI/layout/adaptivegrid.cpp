#include "OrmselUI/layout/adaptivegrid.h"

#include "OrmselCore/room.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ormsel {

namespace grid {

int columns(qreal width, qreal minimum, qreal spacing)
{
    const qreal step = std::max<qreal>(finiteRoom(minimum), 1) + finiteRoom(spacing);
    // A width that is exactly n columns wide must give n, whatever the rounding.
    const qreal fit = std::floor((finiteRoom(width) + finiteRoom(spacing)) / step + 1e-9);
    // A width out of all proportion to the minimum still names a count an int holds.
    return int(std::clamp<qreal>(fit, 1, std::numeric_limits<int>::max()));
}

qreal columnWidth(qreal width, int columns, qreal spacing)
{
    return std::max<qreal>(0, (finiteRoom(width) - (columns - 1) * spacing) / columns);
}

Placement place(qreal width, qreal minimum, qreal columnSpacing, qreal rowSpacing, const QList<qreal>& heights,
                Qt::Alignment alignment)
{
    Placement placement;
    placement.columns = columns(width, minimum, columnSpacing);
    const int n = placement.columns;
    placement.columnWidth = columnWidth(width, n, columnSpacing);
    placement.origins.reserve(heights.size());

    qreal top = 0;
    for (qsizetype first = 0; first < heights.size(); first += n) {
        const qsizetype last = std::min(first + n, heights.size());
        const qreal rowHeight = *std::max_element(heights.begin() + first, heights.begin() + last);
        for (qsizetype i = first; i < last; ++i) {
            const qreal room = rowHeight - heights[i];
            const qreal y = alignment & Qt::AlignTop      ? 0
                            : alignment & Qt::AlignBottom ? room
                                                          : room / 2;
            placement.origins << QPointF(qreal(i - first) * (placement.columnWidth + columnSpacing), top + y);
        }
        top += rowHeight + rowSpacing;
    }
    placement.height = heights.isEmpty() ? 0 : top - rowSpacing;
    return placement;
}

} // namespace grid

AdaptiveGrid::AdaptiveGrid(QQuickItem* parent) : ChildLayout(parent)
{
    setImplicitWidth(m_minimum);
}

void AdaptiveGrid::set(qreal& field, qreal value)
{
    if (field == value)
        return;
    field = value;
    emit layoutChanged();
    polish();
}

void AdaptiveGrid::setMinimum(qreal minimum)
{
    set(m_minimum, minimum);
    setImplicitWidth(m_minimum);
}

void AdaptiveGrid::setColumnSpacing(qreal spacing)
{
    set(m_columnSpacing, spacing);
}

void AdaptiveGrid::setRowSpacing(qreal spacing)
{
    set(m_rowSpacing, spacing);
}

void AdaptiveGrid::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    emit layoutChanged();
    polish();
}

void AdaptiveGrid::relayout()
{
    const QList<QQuickItem*> items = subviews();
    const qreal columnWidth =
        grid::columnWidth(width(), grid::columns(width(), m_minimum, m_columnSpacing), m_columnSpacing);

    // Widths first: a cell that wraps its text at the column's width knows
    // its height only then.
    QList<qreal> heights;
    heights.reserve(items.size());
    for (QQuickItem* item : items) {
        item->setWidth(columnWidth);
        heights << item->height();
    }
    const grid::Placement placement =
        grid::place(width(), m_minimum, m_columnSpacing, m_rowSpacing, heights, m_alignment);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setPosition(placement.origins[i]);
    setImplicitHeight(placement.height);

    if (placement.columns != m_columns || placement.columnWidth != m_columnWidth) {
        m_columns = placement.columns;
        m_columnWidth = placement.columnWidth;
        emit placed();
    }
}

} // namespace ormsel
