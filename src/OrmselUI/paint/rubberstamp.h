#pragma once

// A rubber stamp: its word in capitals inside a rounded frame, printed onto
// what lies beneath, so the ink darkens the colours under it (multiplies them)
// as a real stamp's ink does. Qt Quick has no blend modes of its own: on the
// software renderer the stamp paints through the renderer's own painter in
// QPainter's multiply mode; on a hardware renderer it is a texture drawn with
// a blend state that multiplies by the destination. Both show in grabs.
//
//   ORubberStamp { text: "Shipped"; color: O.magma; rotation: -12 }
//
// Its size is the word's, padded 14 across and 6 down; the frame's 4-point
// stroke is centred on that outline, so half of it lies outside the item.

#include <QColor>
#include <QFont>
#include <QQuickItem>

namespace ormsel {

// `ink` printed on `ground`: each channel of the one times the other.
QColor multiplied(const QColor& ink, const QColor& ground);

struct StampLayout {
    QString word;   // in capitals, as shown
    QFont font;
    QSizeF size;    // the padded word: the frame's outline
    double baseline = 0;

    // Everything the stamp inks, its frame's stroke included.
    QRectF inked() const;
    // Draws the stamp with `painter` as it is set up (composition, opacity).
    void paint(QPainter& painter, const QColor& ink) const;
};

// Sans 22 heavy, tracking 3.5, upper case.
StampLayout stampLayout(const QString& text);

class RubberStamp : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ORubberStamp)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RubberStamp(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void textChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void relayout();

    QString m_text;
    QColor m_color;
    StampLayout m_layout;
};

} // namespace ormsel
