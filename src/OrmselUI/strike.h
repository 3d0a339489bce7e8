#pragma once

// A strikethrough in a colour of its own over a Text. The font's own
// strike-out can only take the text's colour, so the lines are drawn here,
// one per laid-out line, wherever the text wraps.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QRectF>

namespace ormsel {

class StrikeLines : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OStrikeLines)
    // The Text to strike; this item should fill it.
    Q_PROPERTY(QQuickItem* text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int count READ count NOTIFY linesChanged)

public:
    explicit StrikeLines(QQuickItem* parent = nullptr);

    QQuickItem* text() const { return m_text; }
    void setText(QQuickItem* text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int count() const { return int(m_lines.size()); }

    // Each strike in this item's coordinates: from the line's first glyph to
    // its last, as thick as the font's own strike-out.
    QList<QRectF> strikes() const;

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();
    void linesChanged();

private slots:
    // Connected by index to the Text's lineLaidOut(QQuickTextLine*), whose
    // argument type is private to Qt Quick; every line is read through its
    // QObject properties.
    void take(QObject* line);

private:
    struct Line {
        double x;
        double y;
        double width;
    };
    QPointer<QQuickItem> m_text;
    QMetaObject::Connection m_connection;
    QColor m_color = Qt::transparent;
    QList<Line> m_laying;
    QList<Line> m_lines;
};

} // namespace ormsel
