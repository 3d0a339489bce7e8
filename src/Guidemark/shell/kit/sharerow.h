#pragma once

#include "OrmselUI/layout/childlayout.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

namespace ormsel {

// The widths of items side by side in `available` points: each its `ideal`
// when they all fit; otherwise the widest give way first, towards an equal
// share, and none below its `least` (least wins over ideal).
QList<qreal> shareWidth(const QList<qreal>& ideal, const QList<qreal>& least, qreal available);

class ShareRowAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal least READ least WRITE setLeast NOTIFY leastChanged)

public:
    using QObject::QObject;
    qreal least() const { return m_least; }
    void setLeast(qreal least);

signals:
    void leastChanged();

private:
    qreal m_least = 0;
};

// Items side by side, top-aligned, from the leading edge: each at its
// implicit width while they fit the row's width, else narrowed by
// shareWidth() so that text inside them wraps. An item keeps at least
// `ShareRow.least` (a control of a fixed width inside it, say).
//
//   ShareRow { width: parent.width; spacing: 28; OField { ShareRow.least: 200; … } … }
//
// Its implicit size is what the items want; the items' implicit widths must
// not follow the widths it gives them. (The base is named in full so the QML
// type tools find it.)
class ShareRow : public ormsel::ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ormsel::ShareRowAttached)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    using ChildLayout::ChildLayout;

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    static ShareRowAttached* qmlAttachedProperties(QObject* object) { return new ShareRowAttached(object); }

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void relayout() override;

private:
    qreal m_spacing = 0;
};

} // namespace ormsel
