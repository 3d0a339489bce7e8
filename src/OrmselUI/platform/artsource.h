#pragma once

// An illustration as read from the bundle, shared by every view that shows
// the same file as it is now. The bundle's PNG names the picture and gives
// its natural size; when the drawing's source stands beside it (the same
// name, ".svg"), pictures are rendered from the source at the pixel size they
// are shown at, so they are sharp at any size and pixel ratio. Without a
// source the PNG itself is drawn, scaled.
//
// A file that changes on disk is a new source: views built afterwards show
// it, views built before keep what they read.

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

class QSvgRenderer;

namespace ormsel {

class ArtSource {
public:
    // The source for the PNG at `png` (a sticker when `sticker`), read once
    // for as long as a view holds it; null when the file cannot be read.
    static std::shared_ptr<const ArtSource> read(const QString& png, bool sticker);

    ~ArtSource();
    ArtSource(const ArtSource&) = delete;
    ArtSource& operator=(const ArtSource&) = delete;

    // The PNG's size in pixels.
    QSize size() const { return m_size; }
    bool vector() const { return m_svg != nullptr; }

    // The picture at exactly `pixels`, shared with every other view that
    // asks for the same size while one of them still holds it.
    QImage picture(QSize pixels) const;

private:
    ArtSource() = default;
    QImage render(QSize pixels) const;

    QSize m_size;
    bool m_sticker = false;
    QImage m_raster;                       // when there is no source beside the PNG
    std::unique_ptr<QSvgRenderer> m_svg;
    mutable QMutex m_lock;                 // views may paint on the render thread
    mutable std::map<std::pair<int, int>, QImage> m_pictures;
};

// The cut that makes an illustration a sticker: a white border some 7 units
// wide around the drawing's silhouette, filling its gaps, and past it a faint
// ink edge so it reads on white. `unit` is the pixels per unit of the drawing.
QImage stickerCut(const QImage& drawing, double unit);

} // namespace ormsel
