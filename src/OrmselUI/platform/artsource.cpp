#include "OrmselUI/platform/artsource.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ormsel {

namespace {

// Which file, as it is now: a file written again is another source.
struct FileKey {
    QString path;
    bool sticker = false;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 bytes = 0;
    bool operator==(const FileKey&) const = default;
};

size_t qHash(const FileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.sticker, key.seconds, key.nanoseconds, key.bytes);
}

std::optional<FileKey> keyOf(const QString& path, bool sticker)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileKey{path, sticker, qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_size)};
}

// One channel of coverage, 0 to 1, row by row.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;
    float& at(int x, int y) { return values[size_t(y) * size_t(width) + size_t(x)]; }
    float at(int x, int y) const { return values[size_t(y) * size_t(width) + size_t(x)]; }
};

// A box average of `size` along rows (or columns), the window starting
// `before` samples ahead of each output; nothing lies beyond the edges.
void boxPass(Plane& plane, int size, int before, bool rows)
{
    if (size <= 1)
        return;
    const int lines = rows ? plane.height : plane.width;
    const int length = rows ? plane.width : plane.height;
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = rows ? plane.at(i, l) : plane.at(l, i);
        double sum = 0;
        // The window of output i covers [i - before, i - before + size).
        for (int j = -before; j < -before + size; ++j)
            sum += (j >= 0 && j < length) ? line[size_t(j)] : 0.0f;
        for (int i = 0; i < length; ++i) {
            const float value = float(sum / size);
            if (rows)
                plane.at(i, l) = value;
            else
                plane.at(l, i) = value;
            const int out = i - before;
            const int in = i - before + size;
            sum -= (out >= 0 && out < length) ? line[size_t(out)] : 0.0f;
            sum += (in >= 0 && in < length) ? line[size_t(in)] : 0.0f;
        }
    }
}

// A Gaussian blur of deviation `sigma` pixels, as three box blurs: the
// approximation SVG renderers use, so the cut matches the drawing's source.
void blur(Plane& plane, double sigma)
{
    const int d = int(std::floor(sigma * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5));
    for (bool rows : {true, false}) {
        if (d % 2 == 1) {
            for (int i = 0; i < 3; ++i)
                boxPass(plane, d, d / 2, rows);
        } else {
            boxPass(plane, d, d / 2, rows);
            boxPass(plane, d, d / 2 - 1, rows);
            boxPass(plane, d + 1, d / 2, rows);
        }
    }
}

// The largest value within `radius` pixels across and down.
void dilate(Plane& plane, int radius)
{
    if (radius <= 0)
        return;
    for (bool rows : {true, false}) {
        const Plane before = plane;
        const int lines = rows ? plane.height : plane.width;
        const int length = rows ? plane.width : plane.height;
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i) {
                float most = 0;
                for (int j = std::max(0, i - radius); j <= std::min(length - 1, i + radius); ++j)
                    most = std::max(most, rows ? before.at(j, l) : before.at(l, j));
                if (rows)
                    plane.at(i, l) = most;
                else
                    plane.at(l, i) = most;
            }
        }
    }
}

// Coverage lifted by `slope` past a threshold, as a hard but smooth edge.
Plane threshold(Plane plane, double slope, double intercept)
{
    for (float& v : plane.values)
        v = float(std::clamp(slope * v + intercept, 0.0, 1.0));
    return plane;
}

} // namespace

QImage stickerCut(const QImage& drawing, double unit)
{
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Plane alpha{source.width(), source.height(), std::vector<float>(size_t(source.width()) * size_t(source.height()))};
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            alpha.at(x, y) = qAlpha(line[x]) / 255.0f;
    }

    // A narrow border that follows the outline, and a wide one that closes
    // the gaps between limbs; the two together are the paper.
    Plane spread = alpha;
    blur(spread, 4 * unit);
    const Plane cut = threshold(std::move(spread), 46, -1.34);
    Plane wide = std::move(alpha);
    blur(wide, 11 * unit);
    const Plane hull = threshold(std::move(wide), 40, -7.5);
    Plane whole = cut;
    for (size_t i = 0; i < whole.values.size(); ++i)
        whole.values[i] = hull.values[i] + cut.values[i] * (1 - hull.values[i]);
    Plane rim = whole;
    dilate(rim, int(std::lround(1.2 * unit)));

    constexpr double inkEdge = 0.16;
    constexpr double ink = 0x0B / 255.0, inkBlue = 0x0D / 255.0;
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const double edge = inkEdge * rim.at(x, y);
            const double paper = whole.at(x, y);
            // Paper over the edge, premultiplied.
            const double a = paper + edge * (1 - paper);
            const double rg = paper + ink * edge * (1 - paper);
            const double b = paper + inkBlue * edge * (1 - paper);
            // The drawing over both.
            const double s = qAlpha(in[x]) / 255.0;
            const auto channel = [s](int drawn, double under) {
                return int(std::lround(drawn + under * 255 * (1 - s)));
            };
            out[x] = qRgba(channel(qRed(in[x]), rg), channel(qGreen(in[x]), rg), channel(qBlue(in[x]), b),
                           int(std::lround((s + a * (1 - s)) * 255)));
        }
    }
    return result;
}

std::shared_ptr<const ArtSource> ArtSource::read(const QString& png, bool sticker)
{
    const std::optional<FileKey> key = keyOf(png, sticker);
    if (!key)
        return nullptr;

    // Views of the same file share one source; it goes when the last goes.
    static QMutex lock;
    static QHash<FileKey, std::weak_ptr<const ArtSource>> sources;
    QMutexLocker locked(&lock);
    if (std::shared_ptr<const ArtSource> shared = sources.value(*key).lock())
        return shared;
    sources.removeIf([](const auto& entry) { return entry.value().expired(); });

    // The bundle's images are PNG files: read as such, so the first read does
    // not load every image plugin on the system to ask each whether it knows them.
    QImageReader reader(png, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty())
        return nullptr;

    std::shared_ptr<ArtSource> source(new ArtSource);
    source->m_size = size;
    source->m_sticker = sticker;
    const QString svg = png.left(png.size() - 3) + QStringLiteral("svg");
    if (QFile::exists(svg)) {
        auto renderer = std::make_unique<QSvgRenderer>(svg);
        if (renderer->isValid())
            source->m_svg = std::move(renderer);
    }
    if (!source->m_svg) {
        source->m_raster = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (source->m_raster.isNull())
            return nullptr;
    }
    sources.insert(*key, source);
    return source;
}

ArtSource::~ArtSource() = default;

QImage ArtSource::picture(QSize pixels) const
{
    if (pixels.isEmpty())
        return {};
    QMutexLocker locked(&m_lock);
    // A picture that no view holds any more is only the cache's: let it go.
    std::erase_if(m_pictures, [](auto& entry) { return entry.second.isDetached(); });
    QImage& picture = m_pictures[{pixels.width(), pixels.height()}];
    if (picture.isNull())
        picture = render(pixels);
    return picture;
}

QImage ArtSource::render(QSize pixels) const
{
    if (!m_svg) {
        if (m_raster.size() == pixels)
            return m_raster;
        return m_raster.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    if (m_sticker) {
        const double units = m_svg->viewBoxF().width();
        image = stickerCut(image, units > 0 ? pixels.width() / units : 1.0);
    }
    return image;
}

} // namespace ormsel
