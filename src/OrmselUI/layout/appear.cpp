#include "OrmselUI/layout/appear.h"

#include "OrmselUI/layout/fold.h"

#include <QQuickItem>

namespace ormsel {

Appear::Appear(QObject* parent) : QObject(parent) {}

void Appear::componentComplete()
{
    for (QObject* up = parent(); up && !m_item; up = up->parent())
        m_item = qobject_cast<QQuickItem*>(up);
    if (!m_item) {
        qWarning("OAppear: no item to watch among its parents");
        return;
    }
    connect(m_item, &QQuickItem::visibleChanged, this, &Appear::update);
    m_page = FoldPage::of(m_item);
    if (m_page)
        connect(m_page, &FoldPage::leaving, this, &Appear::stopListening);
    // Not yet: the view's behaviours take effect only once the whole of it
    // is complete, and an entrance started before then would jump.
    QMetaObject::invokeMethod(this, &Appear::update, Qt::QueuedConnection);
}

void Appear::update()
{
    const bool shown = m_item && m_item->isVisible();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown)
        emit appeared();
}

void Appear::stopListening()
{
    // The page goes, and the view with it: unparented as the page is torn
    // down, the item may look shown again, but nothing on it is to start.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_item = nullptr;
    m_page = nullptr;
}

} // namespace ormsel
