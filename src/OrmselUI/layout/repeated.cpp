#include "OrmselUI/layout/repeated.h"

namespace ormsel {

void Repeated::setRepeater(QQuickItem* repeater)
{
    if (repeater == m_repeater)
        return;
    if (m_repeater)
        disconnect(m_repeater, nullptr, this, nullptr);
    m_repeater = repeater;
    if (repeater) {
        // By name: the Repeater's class is private to Qt Quick.
        connect(repeater, SIGNAL(itemAdded(int,QQuickItem*)), this, SLOT(added(int,QQuickItem*)));
        connect(repeater, SIGNAL(itemRemoved(int,QQuickItem*)), this, SLOT(removed(int,QQuickItem*)));
        // Items that go before ours move it to another index without a word
        // about ours; the count changes once they are gone.
        connect(repeater, SIGNAL(countChanged()), this, SLOT(look()));
    }
    emit repeaterChanged();
    look();
}

void Repeated::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
    look();
}

void Repeated::added(int index, QQuickItem* item)
{
    if (index == m_index)
        show(item);
    else
        look();
}

void Repeated::removed(int, QQuickItem* item)
{
    // The Repeater still holds it while it says so.
    if (item == m_item)
        show(nullptr);
}

void Repeated::look()
{
    QQuickItem* found = nullptr;
    if (m_repeater && m_index >= 0)
        QMetaObject::invokeMethod(m_repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, m_index));
    show(found);
}

void Repeated::show(QQuickItem* item)
{
    if (item == m_item)
        return;
    m_item = item;
    emit itemChanged();
}

} // namespace ormsel
