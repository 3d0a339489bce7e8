/*
 * Works out the inherited error flag for one item. An item's own setting wins; otherwise resolve
 * takes the value of the nearest ancestor that has this attached object, or false. When the value
 * changes, propagate walks down to the nearest attached objects below, and each of them resolves
 * again.
 */
#include "OrmselUI/controls/fieldinvalid.h"

#include <QQuickItem>

namespace ormsel {

FieldInvalidAttached::FieldInvalidAttached(QObject* attachee)
    : QObject(attachee), m_item(qobject_cast<QQuickItem*>(attachee))
{
    // Reparenting changes what the item would inherit, so it resolves again.
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, &FieldInvalidAttached::resolve);
    resolve();
}

FieldInvalidAttached* FieldInvalidAttached::of(QObject* object)
{
    return qobject_cast<FieldInvalidAttached*>(qmlAttachedPropertiesObject<FieldInvalid>(object, false));
}

void FieldInvalidAttached::setValue(bool value)
{
    // Setting false on an unset item still counts as set, so the item stops inheriting.
    if (m_set && m_own == value)
        return;
    m_set = true;
    m_own = value;
    resolve();
}

void FieldInvalidAttached::reset()
{
    if (!m_set)
        return;
    m_set = false;
    resolve();
}

void FieldInvalidAttached::resolve()
{
    bool value = m_own;
    if (!m_set) {
        value = false;
        // Ancestors are looked up without creating attached objects (the false passed in of), so
        // the walk never adds any.
        for (QQuickItem* above = m_item ? m_item->parentItem() : nullptr; above; above = above->parentItem()) {
            if (const FieldInvalidAttached* found = of(above)) {
                value = found->m_value;
                break;
            }
        }
    }
    // Without a change there is no signal and no walk down; this is where propagation stops.
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    if (m_item)
        propagate(m_item);
}

void FieldInvalidAttached::propagate(QQuickItem* from)
{
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        // Each branch descends only to its nearest attached objects, which carry on themselves;
        // one with its own setting keeps its value, so the walk stops there.
        if (FieldInvalidAttached* below = of(child))
            below->resolve(); // which carries on below it when it changed
        else
            propagate(child);
    }
}

} // namespace ormsel
