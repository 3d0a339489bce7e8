#pragma once

// An item drawn with a QPainter into one picture of its own, shown as an
// image. It stands where a QQuickPaintedItem would, and paints alike, but
// keeps one copy of its pixels: the software renderer's painted node keeps
// two (the one it shows and the one it paints into), and every page built
// ahead holds its pictures while it is hidden.
//
//   class Mark : public ormsel::PictureItem {   // named in full, for QML's tools
//       void paint(QPainter* painter) override;   // in item coordinates
//   };
//   … update();                                   // paint again

#include <QQmlEngine>
#include <QQuickItem>

class QImage;
class QPainter;

namespace ormsel {

class PictureItem : public QQuickItem {
    Q_OBJECT
    // Known to QML only as what its pictures derive from.
    QML_ANONYMOUS

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    virtual void paint(QPainter* painter) = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    // In place of `old`, a node that shows `picture` over `rect` (in item
    // coordinates), sampled as the painted pictures are; none for a null one.
    QSGNode* showPicture(QSGNode* old, const QImage& picture, const QRectF& rect);
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

} // namespace ormsel
