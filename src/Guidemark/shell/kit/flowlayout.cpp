#include "Guidemark/shell/kit/flowlayout.h"

#include <algorithm>

namespace ormsel {

namespace flow {

QSizeF size(std::optional<qreal> proposedWidth, const QList<QSizeF>& subviews, qreal spacing)
{
    const qreal maxW = proposedWidth.value_or(kOpenWidth);
    qreal x = 0, y = 0, rowH = 0;
    for (const QSizeF& subview : subviews) {
        if (x + subview.width() > maxW) {
            y += rowH + spacing;
            x = 0;
            rowH = 0;
        }
        x += subview.width() + spacing;
        rowH = std::max(rowH, subview.height());
    }
    return {maxW, y + rowH};
}

QList<QPointF> place(const QRectF& bounds, const QList<QSizeF>& subviews, qreal spacing)
{
    QList<QPointF> origins;
    origins.reserve(subviews.size());
    qreal x = bounds.left(), y = bounds.top(), rowH = 0;
    for (const QSizeF& subview : subviews) {
        if (x + subview.width() > bounds.right()) {
            x = bounds.left();
            y += rowH + spacing;
            rowH = 0;
        }
        origins << QPointF(x, y);
        rowH = std::max(rowH, subview.height());
        x += subview.width() + spacing;
    }
    return origins;
}

} // namespace flow

FlowLayout::FlowLayout(QQuickItem* parent) : ChildLayout(parent)
{
    setImplicitWidth(flow::kOpenWidth);
}

void FlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

void FlowLayout::relayout()
{
    const QList<QQuickItem*> items = subviews();
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QQuickItem* item : items)
        sizes << item->size();

    const std::optional<qreal> proposed = widthValid() ? std::optional<qreal>(width()) : std::nullopt;
    const QSizeF needed = flow::size(proposed, sizes, m_spacing);
    setImplicitSize(needed.width(), needed.height());

    const QList<QPointF> origins = flow::place(QRectF(0, 0, width(), height()), sizes, m_spacing);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setPosition(origins[i]);
}

} // namespace ormsel
