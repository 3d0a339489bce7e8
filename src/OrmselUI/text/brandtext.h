#pragma once

// The book's text, `OText` in QML: a face, the type scale, tracking, line
// spacing, capitals and a strikethrough of its own colour.
//
//   OText { style: OType.Body; text: … }     one step of the type scale:
//       Display  sans 96 bold, tracking -5.28, line spacing -4
//       Title    sans 48 bold, tracking -1.68
//       Heading  sans 28 bold, tracking -0.84
//       Lead     sans 22 medium, tracking -0.22, line spacing 4
//       Body     sans 17 regular, line spacing 5
//       Small    sans 14 regular, line spacing 3
//       Label    sans 11 bold, tracking 1.65, capitals    (give it a color)
//       Mono     mono 12 regular in O.slate               (give it a size)
//   OText { size: 13; weight: Font.Bold }    any face at any size: without a
//       style (OType.None) it is sans 17 regular in O.ink, and every property
//       below overrides what the style set.
//
// The sans falls back to the system face while the brand sans is missing.
// `lineSpacing` is the room between lines (negative tightens); none is added
// above the first line or below the last. `upper` changes only what is
// shown, never `text`. Plain text always: what a user typed is never markup.
//
// A page holds well over a hundred texts, most of them on pages built ahead
// and never struck, so a text decides its font, its line height and its
// padding here, when one of its inputs changes, rather than through a
// binding for each. `color` and `bottomPadding` follow the style until a
// user of the text sets them; the line height is always the style's.

#include "OrmselUI/text/fonts.h"

#include <QtQuick/private/qquicktext_p.h>

#include <optional>

namespace ormsel {

class BrandText : public QQuickText {
    Q_OBJECT
    QML_NAMED_ELEMENT(OText)
    // Shadows Text's own `style` (outline, raised, sunken), which the book
    // never uses: here it is the step of the type scale.
    Q_PROPERTY(ormsel::TypeStyles::TypeStyle style READ typeStyle WRITE setTypeStyle NOTIFY typeStyleChanged)
    Q_PROPERTY(ormsel::TypeStep step READ step NOTIFY typeStyleChanged)
    Q_PROPERTY(QString face READ face WRITE setFace NOTIFY faceChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY weightChanged)
    Q_PROPERTY(double tracking READ tracking WRITE setTracking NOTIFY trackingChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(bool upper READ upper WRITE setUpper NOTIFY upperChanged)
    Q_PROPERTY(bool strikethrough READ strikethrough WRITE setStrikethrough NOTIFY strikethroughChanged)
    Q_PROPERTY(QColor strikeColor READ strikeColor WRITE setStrikeColor NOTIFY strikeColorChanged)
    // Text's own, written here as its user writes them.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding RESET resetBottomPadding NOTIFY bottomPaddingChanged)

public:
    explicit BrandText(QQuickItem* parent = nullptr);

    TypeStyle typeStyle() const { return m_style; }
    void setTypeStyle(TypeStyle style);
    TypeStep step() const { return m_step; }

    QString face() const { return m_face.value_or(m_step.face); }
    void setFace(const QString& face);
    double size() const { return m_size.value_or(m_step.size); }
    void setSize(double size);
    int weight() const { return m_weight.value_or(m_step.weight); }
    void setWeight(int weight);
    double tracking() const { return m_tracking.value_or(m_step.tracking); }
    void setTracking(double tracking);
    double lineSpacing() const { return m_lineSpacing.value_or(m_step.lineSpacing); }
    void setLineSpacing(double spacing);
    bool upper() const { return m_upper.value_or(m_step.upper); }
    void setUpper(bool upper);

    bool strikethrough() const { return m_struck; }
    void setStrikethrough(bool struck);
    QColor strikeColor() const { return m_strikeColor.value_or(color()); }
    void setStrikeColor(const QColor& color);

    void setColor(const QColor& color);
    void setBottomPadding(qreal padding);
    void resetBottomPadding();

signals:
    void typeStyleChanged();
    void faceChanged();
    void sizeChanged();
    void weightChanged();
    void trackingChanged();
    void lineSpacingChanged();
    void upperChanged();
    void strikethroughChanged();
    void strikeColorChanged();

protected:
    void componentComplete() override;

private:
    // Sets `own` to `value`; says so and lays the text out anew if that
    // changed what it reads.
    template <typename T>
    void take(std::optional<T>& own, const T& value, void (BrandText::*changed)());
    // The font, line height, padding and colour from the style and what was
    // set over it; what the text's user set stays.
    void apply();
    void strike();
    // Sets each character that asks for its picture with U+FE0F in the colour
    // face alone (see Fonts::emojiFormats).
    void setEmojiFormats();

    TypeStyle m_style = TypeStyle::None;
    TypeStep m_step;
    std::optional<QString> m_face;
    std::optional<double> m_size;
    std::optional<int> m_weight;
    std::optional<double> m_tracking;
    std::optional<double> m_lineSpacing;
    std::optional<bool> m_upper;
    bool m_struck = false;
    // Whether the text holds an emoji, which the colour face draws.
    bool m_emoji = false;
    std::optional<QColor> m_strikeColor;
    bool m_ownColor = false;
    bool m_ownBottomPadding = false;
};

} // namespace ormsel
