#pragma once

// The comic-style bubble: a rounded body with a small tail, a thick ink
// outline and a hard offset shadow. BubbleArea traces it (BubbleShape.qml
// draws it); SpeechLook holds what a tone and a tail decide for OSpeech.

#include "OrmselUI/controls/buttonstyle.h"

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>

namespace ormsel {

class SpeechLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tone tone READ tone WRITE setTone NOTIFY changed)
    Q_PROPERTY(Tail tail READ tail WRITE setTail NOTIFY changed)
    Q_PROPERTY(QColor body READ body NOTIFY changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(bool onInk READ onInk NOTIFY changed)
    Q_PROPERTY(double roomLeft READ roomLeft NOTIFY changed)
    Q_PROPERTY(double roomTop READ roomTop NOTIFY changed)
    Q_PROPERTY(double roomRight READ roomRight NOTIFY changed)
    Q_PROPERTY(double roomBottom READ roomBottom NOTIFY changed)

public:
    enum class Tail { BottomLeading, TopLeading, Leading, Trailing };
    Q_ENUM(Tail)
    enum class Tone { Paper, Ink, Flat };
    Q_ENUM(Tone)

    using QObject::QObject;

    Tone tone() const { return m_tone; }
    void setTone(Tone tone);
    Tail tail() const { return m_tail; }
    void setTail(Tail tail);

    QColor body() const;
    QColor shadow() const;
    QColor text() const;
    bool onInk() const;
    double roomLeft() const;
    double roomTop() const;
    double roomRight() const;
    double roomBottom() const;

    // The point of a frame of that size that the bubble grows out of.
    Q_INVOKABLE QPointF anchor(double width, double height) const;
    // The kind of the button for the action at `position`.
    Q_INVOKABLE ormsel::ButtonStyle::Kind actionKind(int position) const { return ormsel::actionKind(position); }

signals:
    void changed();

private:
    Tone m_tone = Tone::Paper;
    Tail m_tail = Tail::BottomLeading;
};

using Tail = SpeechLook::Tail;
using Tone = SpeechLook::Tone;

// Two closed subpaths: the body, whose corner next to a top or bottom tail is
// the tight one, and the tail triangle, whose base lies on the body's edge
// and whose tip is 12 outside it. Stroked, the base's ink runs along the
// body's edge.
QPainterPath bubblePath(const QRectF& body, Tail tail);
// The tail's triangle alone, for a test to find its tip.
QPolygonF tailTriangle(const QRectF& body, Tail tail);

// How far the tail reaches out of the body: the room the view keeps for it.
inline constexpr double kTailReach = 12;

struct SpeechColors {
    QColor body;
    QColor shadow;
    QColor text;
    bool onInk;
};
SpeechColors speechColors(Tone tone);

// The room kept on the tail's side, and the point the bubble pops out of.
QMarginsF tailRoom(Tail tail);
QPointF tailAnchor(Tail tail, QSizeF frame);

// The same outline as an SVG path, for QtQuick.Shapes to draw: Shapes keep
// their edges smooth when a bubble is tilted, where a painted image would not.
QString svgPath(const QPainterPath& path);

// The bubble's outline for a body that is this item's rectangle, and where it
// takes the pointer. BubbleShape.qml draws `path`; a solid area swallows the
// presses and the hover that land on the drawn body or tail (not on the
// shadow), so nothing beneath it sees them, and lets the rest of its
// rectangle through.
class BubbleArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ormsel::SpeechLook::Tail tail READ tail WRITE setTail NOTIFY pathChanged)
    Q_PROPERTY(bool solid READ solid WRITE setSolid NOTIFY solidChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)

public:
    explicit BubbleArea(QQuickItem* parent = nullptr);

    Tail tail() const { return m_tail; }
    void setTail(Tail tail);
    bool solid() const { return m_solid; }
    void setSolid(bool solid);
    QString path() const;

    bool contains(const QPointF& point) const override;

signals:
    void pathChanged();
    void solidChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    Tail m_tail = Tail::BottomLeading;
    bool m_solid = false;
};

} // namespace ormsel
