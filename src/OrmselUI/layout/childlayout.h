#pragma once

// What a layout of its own child items shares (FlowLayout, AdaptiveGrid):
// it lays them out again, before the next frame, whenever a child comes or
// goes, is shown, hidden or resized, and whenever its own width changes.
// A subclass places `subviews()` in `relayout()` and calls polish() when a
// setting of its own changes.

#include <QList>
#include <QQuickItem>

namespace ormsel {

class ChildLayout : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

protected:
    // The children that take a place, in order: the visible ones, and never
    // a Repeater, which stands among the items it makes but is none of them.
    QList<QQuickItem*> subviews() const;
    virtual void relayout() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
};

} // namespace ormsel
