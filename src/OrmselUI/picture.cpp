#include "OrmselUI/picture.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace ormsel {

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Whole points, as a painted item takes them; the picture at the
    // window's pixel density.
    const QSize size = QSizeF(width(), height()).toSize();
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty())
        return showPicture(node, {}, {});
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        paint(&painter);
    }
    return showPicture(node, picture, QRectF(QPointF(), QSizeF(size)));
}

QSGNode* PictureItem::showPicture(QSGNode* old, const QImage& picture, const QRectF& rect)
{
    // A node of its own for each picture: it takes its texture with it.
    delete old;
    if (picture.isNull())
        return nullptr;
    QSGImageNode* image = window()->createImageNode();
    image->setOwnsTexture(true);
    image->setTexture(window()->createTextureFromImage(picture));
    image->setRect(rect);
    // Sampled as a painted item's picture is, so that it shows the same pixels.
    image->setFiltering(QSGTexture::Nearest);
    return image;
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // A screen of another density wants the picture drawn anew.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

} // namespace ormsel
