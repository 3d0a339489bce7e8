#include "OrmselUI/paint/hairline.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <cmath>

namespace ormsel {

Hairline::Hairline(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void Hairline::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

QRect Hairline::devicePixels(const QRectF& scene, qreal ratio)
{
    // A hair's breadth under a whole pixel is that pixel, not the next.
    constexpr double slack = 1e-6;
    const auto up = [](double length) { return std::max(1, int(std::ceil(length - slack))); };
    return QRect(int(std::lround(scene.x() * ratio)), int(std::lround(scene.y() * ratio)),
                 up(scene.width() * ratio), up(scene.height() * ratio));
}

void Hairline::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        disconnect(m_frames);
        // An ancestor that moves tells the rule nothing: each frame it checks
        // where it stands now, which costs nothing at rest, when no frame is drawn.
        if (value.window)
            m_frames = connect(value.window, &QQuickWindow::afterAnimating, this, &Hairline::follow);
    } else if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

void Hairline::follow()
{
    if (isVisible() && mapRectToScene(boundingRect()) != m_drawnFor)
        update();
}

QSGNode* Hairline::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (width() <= 0 || height() <= 0 || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node)
        node = window()->createRectangleNode();
    m_drawnFor = mapRectToScene(boundingRect());
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF pixels = devicePixels(m_drawnFor, ratio);
    node->setRect(mapRectFromScene(QRectF(pixels.topLeft() / ratio, pixels.size() / ratio)));
    node->setColor(m_color);
    return node;
}

} // namespace ormsel
