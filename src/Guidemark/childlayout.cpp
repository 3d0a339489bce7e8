#include "childlayout.h"

namespace ormsel {

ChildLayout::ChildLayout(QQuickItem* parent) : QQuickItem(parent) {}

void ChildLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

QList<QQuickItem*> ChildLayout::placed() const
{
    QList<QQuickItem*> items;
    const bool shown = isVisible();
    for (QQuickItem* child : childItems()) {
        if (child->inherits("QQuickRepeater") || (shown && !child->isVisible()))
            continue;
        items << child;
    }
    return items;
}

void ChildLayout::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void ChildLayout::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem* child = data.item;
        connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void ChildLayout::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.width() != before.width())
        polish();
}

void ChildLayout::updatePolish()
{
    relayout();
}

} // namespace ormsel
