#include "OrmselUI/text/brandtext.h"

#include "OrmselUI/text/strike.h"

#include "OrmselCore/text.h"

#include <QtQuick/private/qquicktext_p_p.h>

#include <cmath>
#include <limits>

namespace ormsel {

namespace {

QString familyOf(const QString& face)
{
    if (face == u"mono")
        return Fonts::mono();
    if (face == u"hand")
        return Fonts::hand();
    if (face == u"wordmark")
        return Fonts::wordmark();
    if (face == u"emoji")
        return Fonts::emoji();
    return Fonts::sansFamily();
}

// A font's pixel size is whole: the nearest, as QML rounds a real written
// to an integer; none for a size that is not a positive number.
int wholePixels(double size)
{
    if (!std::isfinite(size) || size >= double(std::numeric_limits<int>::max()))
        return 0;
    return qRound(size);
}

} // namespace

BrandText::BrandText(QQuickItem* parent) : QQuickText(parent), m_step(typeStep(TypeStyle::None))
{
    QQuickText::setTextFormat(PlainText);
    // The colour face stands behind a text's own only while the text holds
    // an emoji: a symbol that is text by default (a vendor's ✳) stays in the
    // text's face and colour.
    connect(this, &QQuickText::textChanged, this, [this] {
        if (!isComponentComplete())
            return;
        if (text::showsEmoji(text()) != m_emoji)
            apply();
        setEmojiFormats();
    });
    // A strike colour that follows the text's own.
    connect(this, &QQuickText::colorChanged, this, [this] {
        if (m_strikeColor)
            return;
        emit strikeColorChanged();
        strike();
    });
}

void BrandText::componentComplete()
{
    apply();
    QQuickText::componentComplete();
    setEmojiFormats();
}

void BrandText::setEmojiFormats()
{
    // Text lays plain text out with whatever formats its layout holds and
    // may drop them with a new text, so they are set after each new text,
    // and the text laid out again only when they change.
    // Styled runs carry their formats in the layout; they are the book's
    // own words, never typed.
    if (textFormat() != PlainText)
        return;
    auto* d = static_cast<QQuickTextPrivate*>(QQuickItemPrivate::get(this));
    const QList<QTextLayout::FormatRange> formats = Fonts::emojiFormats(text());
    if (d->layout.formats() == formats)
        return;
    d->layout.setFormats(formats);
    d->updateLayout();
}

template <typename T>
void BrandText::take(std::optional<T>& own, const T& value, void (BrandText::*changed)())
{
    if (own == value)
        return;
    own = value;
    emit(this->*changed)();
    if (isComponentComplete())
        apply();
}

void BrandText::setTypeStyle(TypeStyle style)
{
    if (style == m_style)
        return;
    const TypeStep was = m_step;
    m_style = style;
    m_step = typeStep(style);
    emit typeStyleChanged();
    // Only what follows the style changes with it.
    const auto follows = [](const auto& own, const auto& before, const auto& now) { return !own && before != now; };
    if (follows(m_face, was.face, m_step.face))
        emit faceChanged();
    if (follows(m_size, was.size, m_step.size))
        emit sizeChanged();
    if (follows(m_weight, was.weight, m_step.weight))
        emit weightChanged();
    if (follows(m_tracking, was.tracking, m_step.tracking))
        emit trackingChanged();
    if (follows(m_lineSpacing, was.lineSpacing, m_step.lineSpacing))
        emit lineSpacingChanged();
    if (follows(m_upper, was.upper, m_step.upper))
        emit upperChanged();
    if (isComponentComplete())
        apply();
}

void BrandText::setFace(const QString& face) { take(m_face, face, &BrandText::faceChanged); }
void BrandText::setSize(double size) { take(m_size, size, &BrandText::sizeChanged); }
void BrandText::setWeight(int weight) { take(m_weight, weight, &BrandText::weightChanged); }
void BrandText::setTracking(double tracking) { take(m_tracking, tracking, &BrandText::trackingChanged); }
void BrandText::setLineSpacing(double spacing) { take(m_lineSpacing, spacing, &BrandText::lineSpacingChanged); }
void BrandText::setUpper(bool upper) { take(m_upper, upper, &BrandText::upperChanged); }

void BrandText::setStrikethrough(bool struck)
{
    if (struck == m_struck)
        return;
    m_struck = struck;
    emit strikethroughChanged();
    strike();
}

void BrandText::setStrikeColor(const QColor& color)
{
    if (m_strikeColor == color)
        return;
    m_strikeColor = color;
    emit strikeColorChanged();
    strike();
}

void BrandText::setColor(const QColor& color)
{
    m_ownColor = true;
    QQuickText::setColor(color);
}

void BrandText::setBottomPadding(qreal padding)
{
    m_ownBottomPadding = true;
    QQuickText::setBottomPadding(padding);
}

void BrandText::resetBottomPadding()
{
    m_ownBottomPadding = false;
    if (isComponentComplete())
        apply();
}

void BrandText::apply()
{
    const QString shownFace = face();
    QFont font = QQuickText::font();
    m_emoji = text::showsEmoji(text());
    const QString family = familyOf(shownFace);
    font.setFamilies(m_emoji ? Fonts::withEmoji(family) : QStringList{family});
    if (const int pixels = wholePixels(size()); pixels > 0)
        font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(shownFace == u"hand" ? int(QFont::Normal) : weight()));
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking());
    font.setCapitalization(upper() ? QFont::AllUppercase : QFont::MixedCase);
    QQuickText::setFont(font);

    // A fixed line height sets each line at the top of its pitch, so a wider
    // spacing leaves its extra room below every line, the last one too, and a
    // tighter one keeps the last line whole; the padding takes back the room
    // under the last line, so the spacing sits between lines only.
    const double spacing = lineSpacing();
    QQuickText::setLineHeightMode(spacing == 0 ? ProportionalHeight : FixedHeight);
    QQuickText::setLineHeight(spacing == 0 ? 1 : Fonts::lineSpacing(font) + spacing);
    if (!m_ownBottomPadding)
        QQuickText::setBottomPadding(-std::max(0.0, spacing));
    if (!m_ownColor)
        QQuickText::setColor(m_step.color);
}

void BrandText::strike()
{
    // Nothing is made for a text that was never struck.
    auto* lines = qobject_cast<Strike*>(qmlAttachedPropertiesObject<Strike>(this, m_struck));
    if (!lines)
        return;
    lines->setColor(strikeColor());
    lines->setOn(m_struck);
}

} // namespace ormsel
