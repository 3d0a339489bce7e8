#include "OrmselUI/paint/rubberstamp.h"

#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <cmath>
#include <cstring>
#include <memory>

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

// The stamp's ink as a texture, blended so that each channel of what lies
// beneath is multiplied by the ink's: with premultiplied ink S of coverage a
// over an opaque D, D·S + D·(1 − a), which is QPainter's multiply there.
class MultiplyMaterial : public QSGMaterial {
public:
    MultiplyMaterial() { setFlag(Blending); }

    QSGTexture* texture = nullptr;

    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override
    {
        const auto* that = static_cast<const MultiplyMaterial*>(other);
        const qint64 a = texture ? texture->comparisonKey() : 0;
        const qint64 b = that->texture ? that->texture->comparisonKey() : 0;
        return a == b ? 0 : (a < b ? -1 : 1);
    }
};

class MultiplyShader : public QSGMaterialShader {
public:
    MultiplyShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/ormsel/shaders/multiply.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/ormsel/shaders/multiply.frag.qsb"));
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        QByteArray* buffer = state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data(), matrix.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + 64, &opacity, 4);
            changed = true;
        }
        return changed;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override
    {
        QSGTexture* ink = static_cast<MultiplyMaterial*>(material)->texture;
        if (ink)
            ink->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = ink;
    }

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial*, QSGMaterial*) override
    {
        ps->blendEnable = true;
        ps->srcColor = GraphicsPipelineState::DstColor;
        ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
        return true;
    }
};

QSGMaterialShader* MultiplyMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MultiplyShader;
}

// The stamp painted once into a texture at the window's pixel ratio, drawn as
// one quad over the inked rectangle. It is painted again only when the word,
// the ink or the ratio changes, not on every frame of the landing.
class InkNode : public QSGGeometryNode {
public:
    InkNode() : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
    {
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    void update(QQuickWindow* window, const StampLayout& layout, const QColor& ink)
    {
        const qreal ratio = window->effectiveDevicePixelRatio();
        if (!m_texture || layout.word != m_word || layout.size != m_size || ink != m_ink || ratio != m_ratio) {
            const QRectF inked = layout.inked();
            QImage image((inked.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.translate(-inked.topLeft());
            layout.paint(painter, ink);
            painter.end();
            m_texture.reset(window->createTextureFromImage(image));
            m_texture->setFiltering(QSGTexture::Linear);
            m_material.texture = m_texture.get();
            QSGGeometry::updateTexturedRectGeometry(&m_geometry, inked, m_texture->normalizedTextureSubRect());
            m_word = layout.word;
            m_size = layout.size;
            m_ink = ink;
            m_ratio = ratio;
            markDirty(DirtyMaterial | DirtyGeometry);
        }
    }

private:
    QSGGeometry m_geometry;
    MultiplyMaterial m_material;
    std::unique_ptr<QSGTexture> m_texture;
    QString m_word;
    QSizeF m_size;
    QColor m_ink;
    qreal m_ratio = 0;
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

    auto* node = old ? static_cast<InkNode*>(old) : new InkNode;
    node->update(window, m_layout, m_color);
    return node;
}

} // namespace ormsel
