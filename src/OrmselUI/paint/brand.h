#pragma once

// The maker's mark and the book's illustrations, both read from the resource
// bundle. A missing file never stops the book: the mark leaves its space
// empty, an illustration draws a placeholder that names what is missing.

#include "OrmselUI/paint/picture.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace ormsel {

class ArtSource;

// The mark as a mask, painted in `color`. Its height is the caller's; its
// width follows from the image, or equals the height without one.
class Mark : public ormsel::PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OMark)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool missing READ missing CONSTANT)

public:
    explicit Mark(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool missing() const { return m_image.isNull(); }

    // Resources/brand/ormsel-mark-magma-256.png of the bundle, read once per
    // bundle and shared by every mark; null when it cannot be read.
    static QImage image();

    void paint(QPainter* painter) override;

signals:
    void colorChanged();

private:
    void fitWidth();

    QImage m_image;
    QColor m_color;
    // The mask in m_tintColor at the last painted size, so a repaint at the
    // same size and colour only copies it.
    QImage m_tinted;
    QColor m_tintColor;
};

// Read by QML as `OArt.all`.
class ArtNames : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList all READ all CONSTANT)

public:
    using QObject::QObject;
    static QStringList all();
};

// One illustration by name, fitted into the frame at its aspect ratio and
// drawn for the pixels it covers. The file is looked up when the view is
// built, so a file added, changed or removed while the book runs shows the
// next time; views of the same file as it is share what was read. Without a
// readable file: a dashed, named, square placeholder.
class Art : public ormsel::PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OArt)
    QML_ATTACHED(ArtNames)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool sticker READ sticker WRITE setSticker NOTIFY stickerChanged)
    Q_PROPERTY(bool missing READ missing NOTIFY loaded)
    // What assistive technology reads for the placeholder; empty for an image.
    Q_PROPERTY(QString label READ label NOTIFY loaded)

public:
    explicit Art(QQuickItem* parent = nullptr);

    // The thirty-five illustrations, in sheet order; each is also its file's name.
    static QStringList all() { return ArtNames::all(); }
    static ArtNames* qmlAttachedProperties(QObject* object) { return new ArtNames(object); }
    static QString missingLabel(const QString& name);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool sticker() const { return m_sticker; }
    void setSticker(bool sticker);
    bool missing() const { return !m_source; }
    QString label() const { return missing() ? missingLabel(m_name) : QString(); }
    // The size in pixels of the picture last drawn (null before the first).
    QSize pictureSize() const { return m_picture.size(); }

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void stickerChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // Where the picture stands in the frame, and its size in device pixels.
    struct Placement {
        QRectF rect;
        QSize pixels;
    };
    Placement placement() const;
    void load();
    void fitSize();
    double aspect() const; // width over height
    void paintPlaceholder(QPainter* painter) const;

    QString m_name;
    bool m_sticker = false;
    std::shared_ptr<const ArtSource> m_source;
    QImage m_picture;
};

} // namespace ormsel
