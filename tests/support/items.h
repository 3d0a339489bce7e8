#pragma once

// Finding one's way in a tree of Qt Quick items, as the window tests do: an
// item by its objectName, what the visible texts say, where an item's centre
// lies in the window.

#include <QPoint>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace ormsel::testing {

// From here to the end of the test function, any warning (the QML engine's
// included) fails it, unless the test expects it with QTest::ignoreMessage.
// Only Qt's animation timer may speak: the tests' still clock (animationclock.h)
// takes the place of the render loop's driver, and the timer notes the swap.
inline void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!QUnifiedTimer)")));
}

// The item of that objectName at or under `from` (none under none), the
// first met going depth first in the order the children are drawn.
inline QQuickItem* findItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// What the texts at or under `root` show, in the order they are drawn,
// leaving out every text under an item that is not visible.
inline QStringList visibleTexts(QQuickItem* root)
{
    QStringList list;
    if (!root || !root->isVisible())
        return list;
    if (root->inherits("QQuickText"))
        list << root->property("text").toString();
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children)
        list << visibleTexts(child);
    return list;
}

// The item's centre in the window, where a click on it lands.
inline QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace ormsel::testing
