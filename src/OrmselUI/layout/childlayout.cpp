#include "OrmselUI/layout/childlayout.h"

namespace ormsel {

QList<QQuickItem*> ChildLayout::subviews() const
{
    QList<QQuickItem*> items;
    const bool shown = isVisible();
    for (QQuickItem* child : childItems()) {
        // A hidden item is left out, as the positioners do.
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
