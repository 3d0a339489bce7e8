#pragma once

// A hairline: a rule of its own width and height, usually 1 point, in one
// colour, laid on whole device pixels wherever it stands.
//
//   OHairline { width: parent.width; height: 1; color: O.mist }
//
// Layout puts rules at fractional positions (below a text of fractional
// height, say). Drawn there, the software renderer takes a rule for an opaque
// item that covers no whole pixel: what lies beneath is repainted over it
// without the rule being repainted, so after a resize rules vanish until the
// page scrolls, and a rule moved by a fraction can leave its old row behind.
// On whole pixels the rule covers exactly the row it paints. Its left and top
// edges round to the nearest pixel and its size rounds up, which is where the
// renderer has always painted a rule of that size.

#include <QColor>
#include <QQuickItem>

namespace ormsel {

class Hairline : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OHairline)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Hairline(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // Where the rule is drawn, in device pixels of the window.
    static QRect devicePixels(const QRectF& scene, qreal ratio);

signals:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow();

    QColor m_color = Qt::black;
    QRectF m_drawnFor;  // the scene rectangle the node was last laid out for
    QMetaObject::Connection m_frames;
};

} // namespace ormsel
