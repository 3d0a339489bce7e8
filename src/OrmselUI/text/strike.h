#pragma once

// A strikethrough in a colour of its own over a Text. The font's own
// strike-out can only take the text's colour, so the lines are drawn here,
// one per laid-out line, wherever the text wraps.
//
//   Text { OStrike.on: struck; OStrike.color: O.magma }
//
// Most texts are never struck, so the item that draws the lines is made only
// when a text is first struck.

#include "OrmselUI/paint/picture.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QRectF>

namespace ormsel {

class StrikeLines : public ormsel::PictureItem {
    Q_OBJECT

public:
    // Strikes `text`, whose child it becomes, covering it whole.
    explicit StrikeLines(QQuickItem* text);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int count();

    // Each strike in the text's coordinates: from the line's first glyph to
    // its last, through the line's own baseline (a line made taller by a
    // fallback glyph sits lower), as thick as the font's own strike-out.
    QList<QRectF> strikes();

    void paint(QPainter* painter) override;

protected:
    void updatePolish() override;

private slots:
    void relayout();
    void follow();

private:
    struct Line {
        double x;
        double baseline;
        double width;
    };
    void layOut();

    QPointer<QQuickItem> m_text;
    QColor m_color = Qt::transparent;
    QList<QRectF> m_strikes;
    bool m_dirty = true;
};

// What a Text carries to be struck: nothing is made until `on` is first true.
class Strike : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OStrike)
    QML_UNCREATABLE("OStrike is an attached property of a Text")
    QML_ATTACHED(ormsel::Strike)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Strike(QObject* text);
    static Strike* qmlAttachedProperties(QObject* object) { return new Strike(object); }

    bool on() const { return m_on; }
    void setOn(bool on);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // The item that draws the lines; none while the text was never struck.
    StrikeLines* lines() const { return m_lines; }

signals:
    void onChanged();
    void colorChanged();

private:
    bool m_on = false;
    QColor m_color = Qt::transparent;
    QPointer<StrikeLines> m_lines;
};

} // namespace ormsel
