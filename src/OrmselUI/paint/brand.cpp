#include "OrmselUI/paint/brand.h"

#include "OrmselUI/platform/artsource.h"
#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"

#include <QAccessible>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace ormsel {

namespace {

// The bundle's images are PNG files: read as such, so the first read does not
// load every image plugin on the system to ask each whether it knows them.
QImage readPng(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Each name is also the PNG's file name in Resources/art (and, for the
// stickers, in Resources/art/sticker).
constexpr std::array<const char16_t*, 35> kArt{
    u"01-binoculars",       u"02-mushroom-cluster",     u"03-hammock",
    u"04-umbrella",         u"05-morel-carrying-boxes", u"06-magnifier-bug",
    u"07-deploy-button",    u"08-map",                  u"09-high-five",
    u"10-megaphone",        u"11-checklist",            u"12-laptop-stump",
    u"13-signpost",         u"14-cooking",              u"15-coffee-heart",
    u"16-meditating",       u"17-server-rack",          u"18-envelope",
    u"19-carrying-boxes",   u"20-watering",             u"21-flowchart",
    u"22-dashboard-chair",  u"23-ormsel-network",       u"24-jump-out-of-box",
    u"25-log-couple",       u"26-walking-peace-sign",   u"27-carrying-laptop-books",
    u"28-relaxing-laptop-coffee", u"29-small-steps-compound", u"30-three-mushrooms",
    u"31-good-ideas-spread", u"32-sitting-with-laptop", u"33-cap-heart",
    u"34-better-together",  u"35-signpost-impact",
};

// `size` scaled to fit inside `frame`, centred.
QRectF fitted(QSizeF size, const QRectF& frame)
{
    if (size.isEmpty())
        return {};
    size.scale(frame.size(), Qt::KeepAspectRatio);
    return QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// One text of the placeholder broken into the lines that fit `width`: a word
// wider than the line, and the last line when the height runs out, end in "…",
// as platform text truncates.
struct Lines {
    QFont font;
    QStringList lines;
    double lineHeight = 0;
};

Lines wrapped(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    Lines result{font, {}, QFontMetricsF(font).height()};
    const QFontMetricsF metrics(font);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        result.lines << metrics.elidedText(part, Qt::ElideRight, width);
    }
    layout.endLayout();
    return result;
}

// Keeps the first `count` lines; the last of them runs on into what was
// dropped and is cut with "…".
void keep(Lines& block, qsizetype count, double width)
{
    if (count >= block.lines.size())
        return;
    if (count > 0) {
        const QString rest = block.lines.mid(count - 1).join(u' ');
        block.lines[count - 1] = QFontMetricsF(block.font).elidedText(rest, Qt::ElideRight, width);
    }
    block.lines.resize(count);
}

} // namespace

// The mark -----------------------------------------------------------------

Mark::Mark(QQuickItem* parent) : PictureItem(parent), m_image(image()), m_color(Tokens::ink())
{
    connect(this, &QQuickItem::heightChanged, this, &Mark::fitWidth);
}

QImage Mark::image()
{
    static QString readFrom;
    static QImage mark;
    const Bundle& bundle = Bundle::module();
    if (readFrom.isNull() || readFrom != bundle.root()) {
        readFrom = bundle.root();
        const QString path = bundle.file(Bundle::brand, u"ormsel-mark-magma-256", u"png");
        mark = readPng(path);
        if (!mark.isNull())
            mark = mark.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return mark;
}

void Mark::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void Mark::fitWidth()
{
    const double aspect = m_image.isNull() ? 1.0 : double(m_image.width()) / m_image.height();
    setImplicitWidth(height() * aspect);
}

void Mark::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    const QRectF target = fitted(m_image.size(), boundingRect());
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    if (m_tinted.size() != pixels || m_tintColor != m_color) {
        // Only the mask's shape counts: its own colour gives way to ours.
        m_tinted = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter tint(&m_tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(m_tinted.rect(), m_color);
        m_tintColor = m_color;
    }
    painter->drawImage(target, m_tinted);
}

// Illustrations ------------------------------------------------------------

QStringList ArtNames::all()
{
    QStringList names;
    names.reserve(qsizetype(kArt.size()));
    for (const char16_t* name : kArt)
        names << QString::fromUtf16(name);
    return names;
}

QString Art::missingLabel(const QString& name)
{
    return QStringLiteral("Illustration ") + name + QStringLiteral(" is missing from the OrmselUI bundle");
}

Art::Art(QQuickItem* parent) : PictureItem(parent) {}

void Art::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    if (isComponentComplete())
        load();
}

void Art::setSticker(bool sticker)
{
    if (m_sticker == sticker)
        return;
    m_sticker = sticker;
    emit stickerChanged();
    if (isComponentComplete())
        load();
}

void Art::componentComplete()
{
    PictureItem::componentComplete();
    load();
}

void Art::load()
{
    const QString path = Bundle::module().file(m_sticker ? Bundle::sticker : Bundle::art, m_name, u"png");
    m_source = path.isEmpty() ? nullptr : ArtSource::read(path, m_sticker);
    m_picture = QImage();

    // The placeholder speaks for itself; a drawn illustration carries no label.
    if (QQmlContext* context = qmlContext(this)) {
        QQmlProperty(this, QStringLiteral("Accessible.role"), context).write(int(QAccessible::Graphic));
        QQmlProperty(this, QStringLiteral("Accessible.name"), context).write(label());
    }
    fitSize();
    emit loaded();
    update();
}

double Art::aspect() const
{
    return m_source ? double(m_source->size().width()) / m_source->size().height() : 1.0;
}

void Art::fitSize()
{
    // A caller frames an illustration by one side, the other follows from its
    // aspect ratio; the placeholder is square.
    const QSizeF natural = m_source ? QSizeF(m_source->size()) : QSizeF(100, 100);
    if (widthValid() && !heightValid())
        setImplicitSize(natural.width(), width() / aspect());
    else if (heightValid() && !widthValid())
        setImplicitSize(height() * aspect(), natural.height());
    else
        setImplicitSize(natural.width(), natural.height());
}

void Art::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PictureItem::geometryChange(newGeometry, oldGeometry);
    if (isComponentComplete() && newGeometry.size() != oldGeometry.size())
        fitSize();
}

Art::Placement Art::placement() const
{
    // One picture pixel to each device pixel it lands on: the picture's
    // corner on a pixel's corner, its size the frame's in pixels.
    const QRectF target = fitted(m_source->size(), boundingRect());
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF corner(std::round(target.x() * ratio) / ratio, std::round(target.y() * ratio) / ratio);
    const QSize pixels(int(std::lround(target.width() * ratio)), int(std::lround(target.height() * ratio)));
    return {QRectF(corner, QSizeF(pixels) / ratio), pixels};
}

QSGNode* Art::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (!m_source)
        return PictureItem::updatePaintNode(node, data);
    // The picture as it was read, which every view of the file at that size
    // shares, rather than a copy in a picture of the view's own.
    const Placement placed = placement();
    if (placed.pixels.isEmpty())
        return showPicture(node, {}, {});
    if (m_picture.size() != placed.pixels)
        m_picture = m_source->picture(placed.pixels);
    return showPicture(node, m_picture, placed.rect);
}

void Art::paint(QPainter* painter)
{
    // Only the placeholder is painted.
    paintPlaceholder(painter);
}

void Art::paintPlaceholder(QPainter* painter) const
{
    const double side = qMin(width(), height());
    if (side <= 0)
        return;
    const QRectF square(QPointF((width() - side) / 2, (height() - side) / 2), QSizeF(side, side));
    const QColor magma = Tokens::magma();
    painter->setRenderHint(QPainter::Antialiasing);

    constexpr double radius = 10;
    constexpr double stroke = 1.5;
    QPainterPath fill;
    fill.addRoundedRect(square, radius, radius);
    painter->fillPath(fill, Tokens::alpha(magma, 0.08));

    // A border inside the edge, dashed 5 on and 4 off (QPen counts dashes in
    // pen widths).
    QPen pen(magma, stroke, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({5 / stroke, 4 / stroke});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double inset = stroke / 2;
    painter->drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);

    constexpr double padding = 6;
    constexpr double spacing = 3;
    const double room = qMax(1.0, side - 2 * padding);
    Lines title = wrapped(QStringLiteral("art missing"), Fonts::oMono(10, QFont::DemiBold), room);
    Lines name = wrapped(m_name, Fonts::oMono(9, QFont::Normal), room);

    // Whole lines only, the title's first; what does not fit is cut.
    const auto fit = [](double height, double lineHeight) { return qsizetype(qMax(0.0, height / lineHeight)); };
    keep(title, fit(room, title.lineHeight), room);
    const double titleHeight = title.lines.size() * title.lineHeight;
    keep(name, fit(room - titleHeight - spacing, name.lineHeight), room);
    const double nameHeight = name.lines.size() * name.lineHeight;
    const double height = titleHeight + (name.lines.isEmpty() ? 0 : spacing + nameHeight);

    painter->save();
    painter->setClipRect(square);
    double y = square.top() + (side - height) / 2;
    const auto draw = [&](const Lines& block, const QColor& color) {
        painter->setFont(block.font);
        painter->setPen(color);
        for (const QString& line : block.lines) {
            const QRectF box(square.left() + padding, y, room, block.lineHeight);
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
            y += block.lineHeight;
        }
    };
    draw(title, magma);
    y += spacing;
    draw(name, Tokens::alpha(magma, 0.7));
    painter->restore();
}

} // namespace ormsel
