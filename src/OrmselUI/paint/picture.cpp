#include "OrmselUI/paint/picture.h"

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
    // Drawn pixel for pixel, any filter shows the same pixels; turned or
    // scaled (a sticker, a tilting illustration) only a smooth one keeps the
    // outlines from stepping, and drawn smaller only its smaller copies do.
    image->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureHasMipmaps));
    image->setFiltering(QSGTexture::Linear);
    image->setMipmapFiltering(QSGTexture::Linear);
    image->setRect(rect);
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
