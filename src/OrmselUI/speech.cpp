/*
 * Draws speech bubbles: a body with rounded corners joined to a small tail on one side, with
 * colors chosen by tone. tailRoom() gives the margin the tail needs outside the body, and
 * tailAnchor() gives the point of the frame the tail sits by. bubblePath() merges roundedRect()
 * and tailTriangle() into one silhouette. BubbleShape insets its rectangle by bleed() and paints
 * shadow, fill and outline from that path. When solid, it also takes the presses and hovers that
 * fall inside the path.
 */
#include "speech.h"

#include "tokens.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlInfo>

namespace ormsel {

namespace {

// A rectangle with a radius of its own at each corner, clockwise from the top left.
QPainterPath roundedRect(const QRectF& r, double topLeft, double topRight, double bottomRight, double bottomLeft)
{
    // No radius may exceed half the shorter side, so the arcs along one edge never overlap. A
    // 100×30 body asked for 18 gets 15.
    const double most = std::min(r.width(), r.height()) / 2;
    auto clamp = [most](double radius) { return std::clamp(radius, 0.0, most); };
    const double tl = clamp(topLeft), tr = clamp(topRight), br = clamp(bottomRight), bl = clamp(bottomLeft);

    QPainterPath path;
    // Every arc sweeps −90°, which runs clockwise on screen, so the outline goes clockwise from
    // the top edge.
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

// An unknown word leaves `field` as it was and warns, listing the caller's own `choices`. Returns
// true only when `field` took a new value.
template <class E>
bool parse(QObject* owner, const QString& raw, E& field, const char* what, const char* choices)
{
    const auto parsed = fromRaw<E>(raw);
    if (!parsed) {
        qmlWarning(owner) << "no " << what << " \"" << raw << "\"; the " << what << "s are " << choices;
        return false;
    }
    if (*parsed == field)
        return false;
    field = *parsed;
    return true;
}

} // namespace

QPolygonF tailTriangle(const QRectF& b, Tail tail)
{
    const double midY = b.center().y();
    switch (tail) {
    case Tail::bottomLeading:
        // The base runs from 22 to 38 along the bottom edge, and the tip lies kTailReach below it,
        // 4 left of the base's start. For a body at left 10, the base spans 32 to 48 and the tip
        // sits at x 28.
        return {{b.left() + 22, b.bottom()}, {b.left() + 18, b.bottom() + kTailReach}, {b.left() + 38, b.bottom()}};
    case Tail::topLeading:
        return {{b.left() + 22, b.top()}, {b.left() + 18, b.top() - kTailReach}, {b.left() + 38, b.top()}};
    case Tail::leading:
        // Side tails have an 18-unit base centered on the body's middle, with the tip 2 below that
        // middle.
        return {{b.left(), midY - 9}, {b.left() - kTailReach, midY + 2}, {b.left(), midY + 9}};
    case Tail::trailing:
        return {{b.right(), midY - 9}, {b.right() + kTailReach, midY + 2}, {b.right(), midY + 9}};
    }
    // Reached only for a value outside the enumeration's cases.
    return {};
}

QPainterPath bubblePath(const QRectF& body, Tail tail)
{
    QPainterPath path;
    switch (tail) {
    // The corner next to the tail gets the small radius of 6, so the tail meets a nearly square
    // corner.
    case Tail::bottomLeading: path = roundedRect(body, 18, 18, 18, 6); break;
    case Tail::topLeading: path = roundedRect(body, 6, 18, 18, 18); break;
    case Tail::leading:
    case Tail::trailing: path = roundedRect(body, 18, 18, 18, 18); break;
    }
    // The two pieces only meet along the tail's base; filled they are one
    // silhouette whichever way each runs.
    path.setFillRule(Qt::WindingFill);
    // The triangle is added as its own subpath, beside the body.
    path.addPolygon(tailTriangle(body, tail));
    path.closeSubpath();
    return path;
}

SpeechColors speechColors(Tone tone)
{
    switch (tone) {
    // Paper and ink swap white with ink, and flat puts ink where the others put magma. Of the
    // three tones, only ink sets the final flag.
    case Tone::paper: return {Tokens::white(), Tokens::magma(), Tokens::ink(), false};
    case Tone::ink: return {Tokens::ink(), Tokens::magma(), Tokens::white(), true};
    case Tone::flat: return {Tokens::white(), Tokens::ink(), Tokens::ink(), false};
    }
    return {Tokens::white(), Tokens::magma(), Tokens::ink(), false};
}

QMarginsF tailRoom(Tail tail)
{
    switch (tail) {
    // Margins run left, top, right, bottom, so only the side the tail points to gets room.
    case Tail::bottomLeading: return {0, 0, 0, kTailReach};
    case Tail::topLeading: return {0, kTailReach, 0, 0};
    case Tail::leading: return {kTailReach, 0, 0, 0};
    case Tail::trailing: return {0, 0, kTailReach, 0};
    }
    return {};
}

QPointF tailAnchor(Tail tail, QSizeF frame)
{
    switch (tail) {
    // The frame corner or edge midpoint nearest the tail.
    case Tail::bottomLeading: return {0, frame.height()};
    case Tail::topLeading: return {0, 0};
    case Tail::leading: return {0, frame.height() / 2};
    case Tail::trailing: return {frame.width(), frame.height() / 2};
    }
    return {};
}

void SpeechLook::setTone(const QString& tone)
{
    // A refused word warns and leaves the tone as it was. changed() is emitted only for a new
    // tone.
    if (parse(this, tone, m_tone, "tone", "paper, ink and flat"))
        emit changed();
}

void SpeechLook::setTail(const QString& tail)
{
    if (parse(this, tail, m_tail, "tail", "bottomLeading, topLeading, leading and trailing"))
        emit changed();
}

BubbleShape::BubbleShape(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Any change to paint or tail schedules a repaint.
    connect(this, &BubbleShape::paintChanged, this, [this] { update(); });
    connect(this, &BubbleShape::tailChanged, this, [this] { update(); });
}

void BubbleShape::setTail(const QString& tail)
{
    if (parse(this, tail, m_tail, "tail", "bottomLeading, topLeading, leading and trailing"))
        emit tailChanged();
}

void BubbleShape::setFill(const QColor& color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    emit paintChanged();
}

void BubbleShape::setShadow(const QColor& color)
{
    if (color == m_shadow)
        return;
    m_shadow = color;
    emit paintChanged();
}

void BubbleShape::setStroke(const QColor& color)
{
    if (color == m_stroke)
        return;
    m_stroke = color;
    emit paintChanged();
}

void BubbleShape::setLineWidth(double width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    emit paintChanged();
}

void BubbleShape::setShadowOffset(QPointF offset)
{
    if (offset == m_shadowOffset)
        return;
    m_shadowOffset = offset;
    emit paintChanged();
}

void BubbleShape::setSolid(bool solid)
{
    if (solid == m_solid)
        return;
    m_solid = solid;
    // Without solid, presses and hovers pass to the items beneath, and contains() is false as
    // well.
    setAcceptedMouseButtons(solid ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(solid);
    emit solidChanged();
}

QRectF BubbleShape::body() const
{
    // With bleed() at 10, a 100×60 item has the body (10, 10, 80, 40).
    return QRectF(0, 0, width(), height()).adjusted(bleed(), bleed(), -bleed(), -bleed());
}

bool BubbleShape::contains(const QPointF& point) const
{
    // Hits follow the silhouette, tail included, so a press outside a rounded corner falls
    // through.
    return m_solid && bubblePath(body(), m_tail).contains(point);
}

void BubbleShape::paint(QPainter* painter)
{
    const QRectF b = body();
    // An item no bigger than twice the bleed draws nothing.
    if (b.width() <= 0 || b.height() <= 0)
        return;
    const QPainterPath path = bubblePath(b, m_tail);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The shadow goes first, under the fill, as the same path moved by the offset.
    if (m_shadow.alpha() > 0) {
        painter->setBrush(m_shadow);
        painter->drawPath(path.translated(m_shadowOffset));
    }
    painter->setBrush(m_fill);
    painter->drawPath(path);
    // A line width of 0 is no outline, not Qt's one-pixel cosmetic pen.
    if (m_lineWidth > 0 && m_stroke.alpha() > 0) {
        // The miter join with a limit of 10 keeps the tail's narrow tip pointed instead of
        // beveled.
        QPen pen(m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

void BubbleShape::mousePressEvent(QMouseEvent* event)
{
    // Swallowed: a press on the bubble is not a press on the page beneath.
    event->accept();
}

void BubbleShape::hoverEnterEvent(QHoverEvent* event)
{
    // Accepted so that hovering over the bubble does not reach the page beneath.
    event->accept();
}

void BubbleShape::hoverMoveEvent(QHoverEvent* event)
{
    event->accept();
}

} // namespace ormsel
