#include "OrmselUI/giveway.h"

#include <QQuickWindow>

namespace ormsel {

void GiveWay::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;
    m_item = item;
    disconnect(m_windowWatch);
    if (item)
        m_windowWatch = connect(item, &QQuickItem::windowChanged, this, &GiveWay::watch);
    watch();
    emit itemChanged();
}

void GiveWay::setTo(QQuickItem* to)
{
    if (to == m_to)
        return;
    m_to = to;
    emit toChanged();
    leave();
}

void GiveWay::setAway(bool away)
{
    if (away == m_away)
        return;
    m_away = away;
    emit awayChanged();
    leave();
}

void GiveWay::watch()
{
    disconnect(m_focusWatch);
    // Queued: moving the focus again while the window still hands it over
    // would leave the item it was handed to believing it has it.
    if (QQuickWindow* window = m_item ? m_item->window() : nullptr)
        m_focusWatch =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &GiveWay::leave, Qt::QueuedConnection);
    leave();
}

void GiveWay::leave()
{
    if (!m_away || !m_item || !m_to || !m_item->window())
        return;
    QQuickItem* focused = m_item->window()->activeFocusItem();
    if (focused && m_item->isAncestorOf(focused))
        m_to->forceActiveFocus();
}

} // namespace ormsel
