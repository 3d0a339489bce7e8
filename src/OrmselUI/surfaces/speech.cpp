#include "OrmselUI/surfaces/speech.h"

#include "OrmselUI/design/tokens.h"

#include <QHoverEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace ormsel {

namespace {

// A rectangle with a radius of its own at each corner, clockwise from the top left.
QPainterPath roundedRect(const QRectF& r, double topLeft, double topRight, double bottomRight, double bottomLeft)
{
    const double most = std::min(r.width(), r.height()) / 2;
    auto clamp = [most](double radius) { return std::clamp(radius, 0.0, most); };
    const double tl = clamp(topLeft), tr = clamp(topRight), br = clamp(bottomRight), bl = clamp(bottomLeft);

    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

QPolygonF tailTriangle(const QRectF& b, Tail tail)
{
    const double midY = b.center().y();
    switch (tail) {
    case Tail::BottomLeading:
        return {{b.left() + 22, b.bottom()}, {b.left() + 18, b.bottom() + kTailReach}, {b.left() + 38, b.bottom()}};
    case Tail::TopLeading:
        return {{b.left() + 22, b.top()}, {b.left() + 18, b.top() - kTailReach}, {b.left() + 38, b.top()}};
    case Tail::Leading:
        return {{b.left(), midY - 9}, {b.left() - kTailReach, midY + 2}, {b.left(), midY + 9}};
    case Tail::Trailing:
        return {{b.right(), midY - 9}, {b.right() + kTailReach, midY + 2}, {b.right(), midY + 9}};
    }
    return {};
}

QPainterPath bubblePath(const QRectF& body, Tail tail)
{
    QPainterPath path;
    switch (tail) {
    case Tail::BottomLeading: path = roundedRect(body, 18, 18, 18, 6); break;
    case Tail::TopLeading: path = roundedRect(body, 6, 18, 18, 18); break;
    case Tail::Leading:
    case Tail::Trailing: path = roundedRect(body, 18, 18, 18, 18); break;
    }
    // The two pieces only meet along the tail's base: filled, they are one
    // silhouette whichever way each runs; stroked, the ink closes the body
    // across the base and rings the tail on its own.
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(tailTriangle(body, tail));
    path.closeSubpath();
    return path;
}

SpeechColors speechColors(Tone tone)
{
    switch (tone) {
    case Tone::Paper: return {Tokens::white(), Tokens::magma(), Tokens::ink(), false};
    case Tone::Ink: return {Tokens::ink(), Tokens::magma(), Tokens::white(), true};
    case Tone::Flat: return {Tokens::white(), Tokens::ink(), Tokens::ink(), false};
    }
    return {Tokens::white(), Tokens::magma(), Tokens::ink(), false};
}

QMarginsF tailRoom(Tail tail)
{
    switch (tail) {
    case Tail::BottomLeading: return {0, 0, 0, kTailReach};
    case Tail::TopLeading: return {0, kTailReach, 0, 0};
    case Tail::Leading: return {kTailReach, 0, 0, 0};
    case Tail::Trailing: return {0, 0, kTailReach, 0};
    }
    return {};
}

QPointF tailAnchor(Tail tail, QSizeF frame)
{
    switch (tail) {
    case Tail::BottomLeading: return {0, frame.height()};
    case Tail::TopLeading: return {0, 0};
    case Tail::Leading: return {0, frame.height() / 2};
    case Tail::Trailing: return {frame.width(), frame.height() / 2};
    }
    return {};
}

void SpeechLook::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    emit changed();
}

void SpeechLook::setTail(Tail tail)
{
    if (tail == m_tail)
        return;
    m_tail = tail;
    emit changed();
}

QColor SpeechLook::body() const
{
    return speechColors(m_tone).body;
}

QColor SpeechLook::shadow() const
{
    return speechColors(m_tone).shadow;
}

QColor SpeechLook::text() const
{
    return speechColors(m_tone).text;
}

bool SpeechLook::onInk() const
{
    return speechColors(m_tone).onInk;
}

double SpeechLook::roomLeft() const
{
    return tailRoom(m_tail).left();
}

double SpeechLook::roomTop() const
{
    return tailRoom(m_tail).top();
}

double SpeechLook::roomRight() const
{
    return tailRoom(m_tail).right();
}

double SpeechLook::roomBottom() const
{
    return tailRoom(m_tail).bottom();
}

QPointF SpeechLook::anchor(double width, double height) const
{
    return tailAnchor(m_tail, {width, height});
}

QString svgPath(const QPainterPath& path)
{
    auto number = [](double v) { return QString::number(v, 'f', 2); };
    QString svg;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!svg.isEmpty())
                svg += u"Z "_s;
            svg += u"M"_s + number(e.x) + u' ' + number(e.y) + u' ';
            break;
        case QPainterPath::LineToElement:
            svg += u"L"_s + number(e.x) + u' ' + number(e.y) + u' ';
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            svg += u"C"_s + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' ' + number(c2.y) + u' ' +
                   number(end.x) + u' ' + number(end.y) + u' ';
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break;
        }
    }
    if (!svg.isEmpty())
        svg += u'Z';
    return svg;
}

BubbleArea::BubbleArea(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void BubbleArea::setTail(Tail tail)
{
    if (tail == m_tail)
        return;
    m_tail = tail;
    emit pathChanged();
}

void BubbleArea::setSolid(bool solid)
{
    if (solid == m_solid)
        return;
    m_solid = solid;
    setAcceptedMouseButtons(solid ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(solid);
    emit solidChanged();
}

QString BubbleArea::path() const
{
    return width() > 0 && height() > 0 ? svgPath(bubblePath(QRectF(0, 0, width(), height()), m_tail)) : QString();
}

bool BubbleArea::contains(const QPointF& point) const
{
    return m_solid && bubblePath(QRectF(0, 0, width(), height()), m_tail).contains(point);
}

void BubbleArea::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit pathChanged();
}

void BubbleArea::mousePressEvent(QMouseEvent* event)
{
    // Swallowed: a press on the bubble is not a press on the page beneath.
    event->accept();
}

void BubbleArea::hoverEnterEvent(QHoverEvent* event)
{
    event->accept();
}

void BubbleArea::hoverMoveEvent(QHoverEvent* event)
{
    event->accept();
}

} // namespace ormsel
