#include "OrmselUI/controls/giveway.h"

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
    if (m_to)
        disconnect(m_to, nullptr, this, nullptr);
    m_to = to;
    if (to) {
        connect(to, &QQuickItem::visibleChanged, this, &GiveWay::enter);
        connect(to, &QQuickItem::opacityChanged, this, &GiveWay::enter);
    }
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
    if (focused && m_item->isAncestorOf(focused)) {
        const QVariant reason = focused->property("focusReason");
        m_byKeyboard = !reason.isValid() || reason.toInt() != Qt::MouseFocusReason;
        m_to->forceActiveFocus();
    }
    enter();
}

void GiveWay::enter()
{
    // Not before the view is wholly in: a key pressed twice must not reach
    // a control the reader has not seen yet.
    if (!m_away || !m_to || !m_to->window() || m_to->window()->activeFocusItem() != m_to || !m_to->isVisible() ||
        m_to->opacity() < 1)
        return;
    QQuickItem* first = m_to->nextItemInFocusChain(true);
    if (first && m_to->isAncestorOf(first))
        first->forceActiveFocus(m_byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

} // namespace ormsel
