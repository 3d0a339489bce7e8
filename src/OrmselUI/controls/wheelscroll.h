#pragma once

// Gives a scroll view inside a scrolling page the wheel only while the view
// can still move that way: once it stands at its top or bottom (or holds too
// little to scroll), the wheel goes on to the page. Lay it over the view; it
// takes no clicks, so what lies under it keeps them.
//
//   Flickable { id: view; … }
//   WheelScroll { anchors.fill: view; flickable: view; line: metrics.lineSpacing }

#include <QPointer>
#include <QQuickItem>

#include <optional>

class QWheelEvent;

namespace ormsel {

namespace wheel {

// The view's new top for a wheel turn of `delta` points (positive towards the
// top, as QWheelEvent has it), or none when it cannot move that way.
std::optional<qreal> scrolled(qreal top, qreal least, qreal most, qreal delta);

} // namespace wheel

class WheelScroll : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    // The height of a line of the view's text: a notch of the wheel scrolls
    // the system's number of lines (three unless set otherwise).
    Q_PROPERTY(qreal line READ line WRITE setLine NOTIFY lineChanged)

public:
    explicit WheelScroll(QQuickItem* parent = nullptr);

    QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* flickable);
    qreal line() const { return m_line; }
    void setLine(qreal line);

signals:
    void flickableChanged();
    void lineChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<QQuickItem> m_flickable;
    qreal m_line = 20;
};

} // namespace ormsel
