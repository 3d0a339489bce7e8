#include "OrmselUI/paint/softshadow.h"

#include <QPainter>

#include <cmath>

namespace ormsel {

SoftShadowPicture::SoftShadowPicture(QQuickItem* parent) : PictureItem(parent)
{
}

void SoftShadowPicture::paint(QPainter* painter)
{
    if (m_layers < 1 || m_strength <= 0)
        return;
    // Each layer adds the same faint colour, so where all of them overlap
    // the shadow is `color` at `strength`.
    QColor layer = m_color;
    layer.setAlphaF(float(1 - std::pow(1 - std::min<qreal>(m_strength, 1), 1.0 / m_layers)));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(layer);
    const QRectF shape(m_reach, m_reach, width() - 2 * m_reach, height() - 2 * m_reach);
    for (int i = 0; i < m_layers; ++i) {
        // How far this layer reaches past the shape's edge (inside when negative).
        const qreal grow = m_layers > 1 ? -m_inset + (m_inset + m_spread) * i / (m_layers - 1) : m_spread;
        const QRectF rect = shape.adjusted(-grow, -grow, grow, grow);
        if (rect.width() <= 0 || rect.height() <= 0)
            continue;
        const qreal radius = std::min({std::max<qreal>(0, m_radius + grow), rect.width() / 2, rect.height() / 2});
        painter->drawRoundedRect(rect, radius, radius);
    }
}

} // namespace ormsel
