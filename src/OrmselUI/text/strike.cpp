#include "OrmselUI/text/strike.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace ormsel {

namespace {

// What a Text lays out by: any change to one of these may move its lines.
constexpr const char* kLayoutInputs[] = {
    "text", "font", "width", "height", "wrapMode", "lineHeight", "lineHeightMode",
    "topPadding", "leftPadding", "rightPadding", "bottomPadding", "effectiveHorizontalAlignment",
    "verticalAlignment", "contentHeight", "renderType",
};

// The values of Text's own enumerations that the lines depend on.
constexpr int kNoWrap = 0;
constexpr int kFixedHeight = 1;
constexpr int kQtRendering = 0;

} // namespace

StrikeLines::StrikeLines(QQuickItem* text) : PictureItem(text), m_text(text)
{
    // The lines are read from a layout of our own, made as the Text makes its
    // own: listening to the Text's own line layout would change where it sets
    // its lines, and a struck text must stand exactly where it stood.
    const QMetaObject* meta = text->metaObject();
    const int relayoutSlot = metaObject()->indexOfSlot("relayout()");
    for (const char* name : kLayoutInputs) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            QMetaObject::connect(text, property.notifySignalIndex(), this, relayoutSlot);
    }
    connect(text, &QQuickItem::widthChanged, this, &StrikeLines::follow);
    connect(text, &QQuickItem::heightChanged, this, &StrikeLines::follow);
    follow();
    relayout();
}

void StrikeLines::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

int StrikeLines::count()
{
    return int(strikes().size());
}

void StrikeLines::follow()
{
    if (m_text)
        setSize(m_text->size());
}

void StrikeLines::relayout()
{
    m_dirty = true;
    polish();
}

void StrikeLines::updatePolish()
{
    if (m_dirty)
        layOut();
    update();
}

QList<QRectF> StrikeLines::strikes()
{
    if (m_dirty)
        layOut();
    return m_strikes;
}

void StrikeLines::layOut()
{
    m_dirty = false;
    m_strikes.clear();
    QQuickItem* const text = m_text;
    if (!text)
        return;
    QString content = text->property("text").toString();
    if (content.isEmpty())
        return;
    // As Text does with plain text: a line feed breaks the line.
    content.replace(u'\n', QChar::LineSeparator);

    const QFont font = text->property("font").value<QFont>();
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double room = text->width() - left - text->property("rightPadding").toDouble();
    const int wrap = text->property("wrapMode").toInt();
    const bool fixed = text->property("lineHeightMode").toInt() == kFixedHeight;
    const double lineHeight = text->property("lineHeight").toDouble();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrap));
    option.setUseDesignMetrics(text->property("renderType").toInt() == kQtRendering);
    QTextLayout layout(content, font);
    layout.setTextOption(option);

    QList<Line> lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap == kNoWrap ? 1e6 : std::max(0.0, room));
        line.setPosition({0, y});
        lines.append({line.x(), y + line.ascent(), line.naturalTextWidth()});
        y += fixed ? lineHeight : line.height() * lineHeight;
    }
    layout.endLayout();

    // The lines as a block inside the Text, when it is taller than they are.
    double shift = top;
    const int valign = text->property("verticalAlignment").toInt();
    const double spare = text->height() - top - text->property("bottomPadding").toDouble() -
                         text->property("contentHeight").toDouble();
    if (valign & Qt::AlignBottom)
        shift += spare;
    else if (valign & Qt::AlignVCenter)
        shift += spare / 2;

    const QFontMetricsF metrics(font);
    // Whole pixels, so the line is its own colour and not a blend with the paper.
    const double thickness = qMax(1.0, std::round(metrics.lineWidth()));
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    for (const Line& line : std::as_const(lines)) {
        if (line.width <= 0)
            continue;
        double x = left + line.x;
        if (align & Qt::AlignRight)
            x += room - line.width;
        else if (align & Qt::AlignHCenter)
            x += (room - line.width) / 2;
        const double middle = shift + line.baseline - metrics.strikeOutPos();
        m_strikes.append(QRectF(x, std::round(middle - thickness / 2), line.width, thickness));
    }
}

void StrikeLines::paint(QPainter* painter)
{
    if (m_color.alpha() == 0)
        return;
    for (const QRectF& rect : strikes())
        painter->fillRect(rect, m_color);
}

Strike::Strike(QObject* text) : QObject(text) {}

void Strike::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    if (on && !m_lines) {
        if (auto* text = qobject_cast<QQuickItem*>(parent())) {
            m_lines = new StrikeLines(text);
            m_lines->setColor(m_color);
        }
    }
    if (m_lines)
        m_lines->setVisible(on);
    emit onChanged();
}

void Strike::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    if (m_lines)
        m_lines->setColor(color);
    emit colorChanged();
}

} // namespace ormsel
