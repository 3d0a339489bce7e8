#pragma once

// A soft shadow drawn once, as a picture: rounded layers of faint colour,
// each a little larger than the last. Redrawn only when its size or its
// look changes, so a card that turns or moves with it costs one picture per
// frame, not a stack of translucent shapes. OSoftShadow places it; this
// item spans the shape plus `reach` on every side.

#include "OrmselUI/paint/picture.h"

#include <QColor>
#include <QQmlEngine>

namespace ormsel {

class SoftShadowPicture : public ormsel::PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OSoftShadowPicture)
    // How far the picture reaches past the shape on every side.
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY lookChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY lookChanged)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY lookChanged)
    Q_PROPERTY(int layers READ layers WRITE setLayers NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(qreal strength READ strength WRITE setStrength NOTIFY lookChanged)

public:
    explicit SoftShadowPicture(QQuickItem* parent = nullptr);

    qreal reach() const { return m_reach; }
    void setReach(qreal reach) { set(m_reach, reach); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { set(m_radius, radius); }
    qreal inset() const { return m_inset; }
    void setInset(qreal inset) { set(m_inset, inset); }
    qreal spread() const { return m_spread; }
    void setSpread(qreal spread) { set(m_spread, spread); }
    int layers() const { return m_layers; }
    void setLayers(int layers) { set(m_layers, layers); }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { set(m_color, color); }
    qreal strength() const { return m_strength; }
    void setStrength(qreal strength) { set(m_strength, strength); }

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    template <typename T> void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
        emit lookChanged();
    }

    qreal m_reach = 0;
    qreal m_radius = 0;
    qreal m_inset = 0;
    qreal m_spread = 0;
    int m_layers = 16;
    QColor m_color = Qt::black;
    qreal m_strength = 0.12;
};

} // namespace ormsel
