#pragma once

// Subviews in rows, left to right, each at its own size, with a new row when
// the next one would pass the right edge. The layout is as wide as it is
// made (800 when nothing sets its width) and as tall as its rows.
//
//   FlowLayout { width: parent.width; spacing: 14; Repeater { … } }
//
// Each child stands at its own size: its implicit size, or the size it was
// given. Hidden children take no place, nor does a Repeater among them.
//
// Two quirks are deliberate: the wrap test is made before every subview, so
// one wider than the whole row moves down a row of height 0 (and at the top
// starts `spacing` below the top edge); and a subview is never shrunk, so one
// wider than the layout runs past its right edge.

#include "OrmselUI/layout/childlayout.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace ormsel {

namespace flow {

// The width a layout takes when nothing proposes one.
inline constexpr qreal kOpenWidth = 800;

// The size the rows need, for a proposed width or none.
QSizeF size(std::optional<qreal> proposedWidth, const QList<QSizeF>& subviews, qreal spacing);

// The top-left corner of each subview, in order, inside `bounds`.
QList<QPointF> place(const QRectF& bounds, const QList<QSizeF>& subviews, qreal spacing);

} // namespace flow

// The base is named in full so the QML type tools find it.
class FlowLayout : public ormsel::ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit FlowLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void relayout() override;

private:
    qreal m_spacing = 0;
};

} // namespace ormsel
