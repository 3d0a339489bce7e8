#include "OrmselUI/controls/wheelscroll.h"

#include "OrmselUI/controls/pagekeyboard.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

namespace ormsel {

namespace wheel {

std::optional<qreal> scrolled(qreal top, qreal least, qreal most, qreal delta)
{
    most = std::max(least, most);
    const qreal to = std::clamp(top - delta, least, most);
    if (delta == 0 || qFuzzyCompare(1 + to, 1 + top))
        return std::nullopt;
    return to;
}

} // namespace wheel

WheelScroll::WheelScroll(QQuickItem* parent) : QQuickItem(parent) {}

void WheelScroll::setFlickable(QQuickItem* flickable)
{
    if (flickable == m_flickable)
        return;
    m_flickable = flickable;
    emit flickableChanged();
}

void WheelScroll::setLine(qreal line)
{
    if (line == m_line)
        return;
    m_line = line;
    emit lineChanged();
}

void WheelScroll::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    if (!m_flickable)
        return;
    // A touchpad says how far in points; a wheel says how many notches (120 each).
    const qreal delta = !event->pixelDelta().isNull()
                            ? qreal(event->pixelDelta().y())
                            : event->angleDelta().y() / 120.0 * QGuiApplication::styleHints()->wheelScrollLines() * m_line;
    const pagescroll::View at = pagescroll::viewOf(m_flickable);
    const auto to = wheel::scrolled(at.top, at.least, at.most, delta);
    if (!to)
        return;
    m_flickable->setProperty("contentY", *to);
    event->accept();
}

} // namespace ormsel
