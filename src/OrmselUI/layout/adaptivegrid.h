#pragma once

// Cells in as many equal columns as fit at a minimum width, row after row.
// Every cell is given the column's width; a row is as tall as its tallest
// cell, and a shorter cell sits in its row by `alignment` (centred unless told).
//
//   AdaptiveGrid { width: parent.width; minimum: 230; columnSpacing: 12; rowSpacing: 12
//                  Repeater { model: …; Column { … } } }
//
// Below one column's minimum the one column is as wide as the grid. Hidden
// children take no cell, nor does a Repeater among them.

#include "OrmselUI/layout/childlayout.h"

#include <QList>
#include <QPointF>

namespace ormsel {

namespace grid {

// How many columns of at least `minimum` fit in `width`, `spacing` apart; never fewer than one.
int columns(qreal width, qreal minimum, qreal spacing);
// The width each of `columns` equal columns takes.
qreal columnWidth(qreal width, int columns, qreal spacing);

struct Placement {
    int columns = 1;
    qreal columnWidth = 0;
    QList<QPointF> origins; // each cell's top-left, in order
    qreal height = 0;
};

// Where cells of these heights go, in order, in a grid of `width`.
Placement place(qreal width, qreal minimum, qreal columnSpacing, qreal rowSpacing, const QList<qreal>& heights,
                Qt::Alignment alignment = Qt::AlignVCenter);

} // namespace grid

// The base is named in full so the QML type tools find it.
class AdaptiveGrid : public ormsel::ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal minimum READ minimum WRITE setMinimum NOTIFY layoutChanged)
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY layoutChanged)
    // Where a cell shorter than its row sits: Qt.AlignTop, Qt.AlignVCenter or Qt.AlignBottom.
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns NOTIFY placed)
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY placed)

public:
    explicit AdaptiveGrid(QQuickItem* parent = nullptr);

    qreal minimum() const { return m_minimum; }
    void setMinimum(qreal minimum);
    qreal columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(qreal spacing);
    qreal rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(qreal spacing);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int columns() const { return m_columns; }
    qreal columnWidth() const { return m_columnWidth; }

signals:
    void layoutChanged();
    void placed();

protected:
    void relayout() override;

private:
    void set(qreal& field, qreal value);

    qreal m_minimum = 100;
    qreal m_columnSpacing = 0;
    qreal m_rowSpacing = 0;
    Qt::Alignment m_alignment = Qt::AlignVCenter;
    int m_columns = 1;
    qreal m_columnWidth = 0;
};

} // namespace ormsel
