#include "rubberstamp.h"

#include "fonts.h"
#include "tokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <cmath>

namespace ormsel {

namespace {

constexpr double kPaddingX = 14;
constexpr double kPaddingY = 6;
constexpr double kRadius = 6;
constexpr double kStroke = 4;

// Paints the stamp into whatever the software renderer is drawing, in
// multiply mode. The renderer hands over its painter only while it renders,
// so everything the painting needs is copied in when the item syncs.
class MultiplyNode : public QSGRenderNode {
public:
    explicit MultiplyNode(QQuickWindow* window) : m_window(window) {}

    StampLayout layout;
    QColor ink;

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The renderer repaints what lies beneath only inside this region;
        // ink laid outside it would multiply the last frame's ink again.
        // The region is in window coordinates, so it comes before the transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        layout.paint(*painter, ink);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return layout.inked(); }

private:
    QQuickWindow* m_window;
};

bool softwareRenderer(const QQuickWindow* window)
{
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

QColor multiplied(const QColor& ink, const QColor& ground)
{
    auto channel = [](int a, int b) { return int(std::lround(a * b / 255.0)); };
    return QColor(channel(ink.red(), ground.red()), channel(ink.green(), ground.green()),
                  channel(ink.blue(), ground.blue()), ink.alpha());
}

QRectF StampLayout::inked() const
{
    // Half the stroke lies outside the outline, and antialiasing a pixel more.
    const double out = kStroke / 2 + 1;
    return QRectF(QPointF(0, 0), size).adjusted(-out, -out, out, out);
}

void StampLayout::paint(QPainter& painter, const QColor& ink) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, kStroke));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), kRadius, kRadius);
    painter.setFont(font);
    painter.drawText(QPointF(kPaddingX, kPaddingY + baseline), word);
}

StampLayout stampLayout(const QString& text)
{
    StampLayout layout;
    layout.word = text.toUpper();
    layout.font = Fonts::oSans(22, QFont::ExtraBold);
    layout.font.setLetterSpacing(QFont::AbsoluteSpacing, 3.5);
    const QFontMetricsF metrics(layout.font);
    layout.baseline = metrics.ascent();
    layout.size = QSizeF(metrics.horizontalAdvance(layout.word) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY);
    return layout;
}

RubberStamp::RubberStamp(QQuickItem* parent) : QQuickItem(parent), m_color(Tokens::magma())
{
    setFlag(ItemHasContents);
    relayout();
}

void RubberStamp::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    relayout();
    emit textChanged();
}

void RubberStamp::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void RubberStamp::setGround(const QColor& ground)
{
    if (ground == m_ground)
        return;
    m_ground = ground;
    update();
    emit groundChanged();
}

void RubberStamp::relayout()
{
    m_layout = stampLayout(m_text);
    setImplicitSize(m_layout.size.width(), m_layout.size.height());
    update();
}

QSGNode* RubberStamp::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* window = this->window();
    if (!window)
        return old;

    if (softwareRenderer(window)) {
        auto* node = old ? static_cast<MultiplyNode*>(old) : new MultiplyNode(window);
        node->layout = m_layout;
        node->ink = m_color;
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

    // No painter of the renderer's: the ink as it comes out over the ground,
    // drawn normally, is what the multiply would have given there.
    auto* node = old ? static_cast<QSGImageNode*>(old) : window->createImageNode();
    const QRectF inked = m_layout.inked();
    const qreal ratio = window->effectiveDevicePixelRatio();
    QImage image((inked.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-inked.topLeft());
    m_layout.paint(painter, multiplied(m_color, m_ground));
    painter.end();
    node->setTexture(window->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setRect(inked);
    return node;
}

} // namespace ormsel
