#pragma once

// Rows of cells lined up in columns. Each column is as wide as its widest
// cell while the columns fit the grid's width together; when they do not,
// the widest give way first, towards an equal share (shareWidth), and text
// in their cells wraps. A cell stands at the leading edge of its column and
// is narrowed to the column only when it is wider; a row is as tall as its
// tallest cell, and a shorter cell is centred in it.
//
//   ColumnGrid {
//       width: parent.width; columnSpacing: 24; rowSpacing: 10
//       Item { OText { … } OText { … } }                    // one row: its cells, in column order
//       Repeater { model: …; Item { OText { … } OText { … } } }
//   }
//
// A row is any item; the grid gives it its place and size and places its
// children. Hidden rows and hidden cells take no place, nor does a Repeater
// among them. Without a width the grid is as wide as its columns want.

#include "OrmselUI/layout/childlayout.h"

#include <QList>

namespace ormsel {

namespace columns {

// The width of each column for rows of cells of these widths (a short row
// leaves its last columns empty), in `available` points, `spacing` apart.
QList<qreal> widths(const QList<QList<qreal>>& rows, qreal available, qreal spacing);
// What the columns want, spacing included.
qreal wanted(const QList<QList<qreal>>& rows, qreal spacing);

} // namespace columns

// The base is named in full so the QML type tools find it.
class ColumnGrid : public ormsel::ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY spacingChanged)

public:
    using ChildLayout::ChildLayout;

    qreal columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(qreal spacing);
    qreal rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void relayout() override;

private:
    QList<QQuickItem*> cellsOf(QQuickItem* row);
    void set(qreal& field, qreal value);

    qreal m_columnSpacing = 0;
    qreal m_rowSpacing = 0;
};

} // namespace ormsel
