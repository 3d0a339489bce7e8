#include "strike.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace ormsel {

StrikeLines::StrikeLines(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Every text carries one; only a struck text pays for a texture.
    setFlag(ItemHasContents, false);
}

void StrikeLines::setText(QQuickItem* text)
{
    if (m_text == text)
        return;
    disconnect(m_connection);
    m_connection = {};
    m_text = text;
    m_laying.clear();
    m_lines.clear();
    setFlag(ItemHasContents, text != nullptr);
    if (text) {
        const int signal = text->metaObject()->indexOfSignal("lineLaidOut(QQuickTextLine*)");
        const int slot = metaObject()->indexOfSlot("take(QObject*)");
        if (signal >= 0) {
            m_connection = QMetaObject::connect(text, signal, this, slot, Qt::DirectConnection);
            // The text was laid out before anyone listened; lay it out again so
            // its lines reach us.
            QMetaObject::invokeMethod(text, "forceLayout");
        }
    }
    emit textChanged();
    emit linesChanged();
    update();
}

void StrikeLines::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void StrikeLines::take(QObject* line)
{
    if (line->property("number").toInt() == 0)
        m_laying.clear();
    m_laying.append({line->property("x").toDouble(), line->property("y").toDouble(),
                     line->property("implicitWidth").toDouble()});
    // Lines arrive one by one and the layout says nothing when it is done; each
    // line completes the picture so far, and the repaint waits for the frame.
    m_lines = m_laying;
    emit linesChanged();
    update();
}

QList<QRectF> StrikeLines::strikes() const
{
    QList<QRectF> rects;
    if (!m_text || m_text->property("text").toString().isEmpty())
        return rects;
    const QFontMetricsF metrics(m_text->property("font").value<QFont>());
    // Whole pixels, so the line is its own colour and not a blend with the paper.
    const double thickness = qMax(1.0, std::round(metrics.lineWidth()));
    const double left = m_text->property("leftPadding").toDouble();
    const double top = m_text->property("topPadding").toDouble();
    const double room = m_text->width() - left - m_text->property("rightPadding").toDouble();
    const int align = m_text->property("effectiveHorizontalAlignment").toInt();
    for (const Line& line : m_lines) {
        if (line.width <= 0)
            continue;
        double x = left + line.x;
        if (align & Qt::AlignRight)
            x += room - line.width;
        else if (align & Qt::AlignHCenter)
            x += (room - line.width) / 2;
        const double middle = top + line.y + metrics.ascent() - metrics.strikeOutPos();
        rects.append(QRectF(x, std::round(middle - thickness / 2), line.width, thickness));
    }
    return rects;
}

void StrikeLines::paint(QPainter* painter)
{
    if (m_color.alpha() == 0)
        return;
    for (const QRectF& rect : strikes())
        painter->fillRect(rect, m_color);
}

} // namespace ormsel
