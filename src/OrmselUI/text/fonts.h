#pragma once

// The four faces of the book by family name, the colour emoji face, whether
// the brand sans is there, and the type scale; QML reads them as the
// singleton `OFonts`.

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextLayout>

#include <functional>

namespace ormsel {

// The steps of the type scale as OText's `style` names them
// (`style: OType.Body`), in reading order; None is plain sans 17 in ink.
inline namespace TypeStyles {
Q_NAMESPACE
QML_NAMED_ELEMENT(OType)
enum class TypeStyle { None, Display, Title, Heading, Lead, Body, Small, Label, Mono };
Q_ENUM_NS(TypeStyle)
}

// One step of the type scale: what OText sets for a style.
class TypeStep {
    Q_GADGET
    QML_VALUE_TYPE(typeStep)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString face MEMBER face CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double tracking MEMBER tracking CONSTANT)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing CONSTANT)
    Q_PROPERTY(bool upper MEMBER upper CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QString name;
    QString face = QStringLiteral("sans");
    double size = 17;
    int weight = QFont::Normal;
    double tracking = 0;
    double lineSpacing = 0;
    bool upper = false;
    QColor color;

    friend bool operator==(const TypeStep&, const TypeStep&) = default;
};

// The type scale in reading order, then the mono caption; every step but the
// caption is in the sans.
QList<TypeStep> typeScale();
// The step by name; "" is plain sans 17 in ink, and so is an unknown name.
TypeStep typeStep(QStringView name);
TypeStep typeStep(TypeStyle style);

// Registers the bundle's font files for this process and decides, once, whether
// the brand sans is there; says so on standard error when it is not.
class FontRegistry {
public:
    struct Host {
        std::function<void(const QString& file)> add;    // for this process only; failures are ignored
        std::function<QStringList()> families;           // every family installed, after registration
        std::function<void(QByteArrayView bytes)> write; // standard error, in one write
    };
    static Host systemHost();

    explicit FontRegistry(Host host = systemHost()) : m_host(std::move(host)) {}

    // Registers `files` in order and returns whether the sans is there. Runs
    // once: a later call changes nothing and writes nothing.
    bool run(const QStringList& files);
    bool hasSans() const { return m_hasSans; }

    // Four lines, UTF-8, no newline after the last.
    static QByteArray warning();

private:
    Host m_host;
    bool m_done = false;
    bool m_hasSans = false;
};

class Fonts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OFonts)
    QML_SINGLETON
    Q_PROPERTY(QString sans READ sans CONSTANT)
    Q_PROPERTY(QString hand READ hand CONSTANT)
    Q_PROPERTY(QString mono READ mono CONSTANT)
    Q_PROPERTY(QString wordmark READ wordmark CONSTANT)
    Q_PROPERTY(QString emoji READ emoji CONSTANT)
    Q_PROPERTY(bool hasSans READ hasSans CONSTANT)
    Q_PROPERTY(QString sansFamily READ sansFamily CONSTANT)

public:
    using QObject::QObject;

    // The family the fetched sans files carry.
    static QString sans() { return QStringLiteral("Google Sans"); }
    static QString hand() { return QStringLiteral("Square Peg"); }
    static QString mono() { return QStringLiteral("JetBrains Mono"); }
    static QString wordmark() { return QStringLiteral("Ormsel Wordmark"); }
    // Emoji that the book shows as pictures ask for this face by name: left to
    // the fallback of the brand sans, fontconfig may pick a face that draws
    // them as black outlines.
    static QString emoji() { return QStringLiteral("Noto Color Emoji"); }
    // `family`, then the colour emoji face for what it lacks: an emoji and its
    // sequence (a skin tone, a joined pair, a flag) drawn whole and in colour
    // by that face, every other character by `family`.
    static QStringList withEmoji(const QString& family);
    // What the colour face alone sets in `text`: each character that asks
    // for its picture with U+FE0F (🏳️‍🌈, ❤️, 1️⃣). Qt 6.4 gives the selector to
    // the first face that maps it, which the colour face does not, and lays
    // the character out in pieces: a flag and a rainbow, or a black heart.
    // Set in the colour face without fallback, the face's shaping finds the
    // whole picture. Added to a layout's formats; the text stays as it is.
    static QList<QTextLayout::FormatRange> emojiFormats(QStringView text);
    static QTextCharFormat emojiFormat();

    // Registers every .ttf of the bundle's Resources/fonts and sets hasSans;
    // call once at start, before the first window. (`register` is a C++ keyword.)
    static void registerFonts();

    static bool hasSans() { return s_hasSans; }
    static void setHasSans(bool has) { s_hasSans = has; }
    // The family every sans text asks for: the brand sans, or the system face without it.
    static QString sansFamily();

    // The faces nearly every screen of the book sets: the sans in its regular
    // and bold, the mono in its regular and semibold, the hand, the stand-in
    // for the wordmark, and the application's own face, which the menu bar
    // sets. The first text set in a face on a thread loads the face's engine
    // and shaping tables there, a few milliseconds each for the brand faces.
    static QList<QFont> everydayFaces();
    // Loads what setting text in `font` on this thread needs.
    static void ready(const QFont& font);

    // The faces at a size in points and a weight (QML's Font.Normal … Font.Black).
    // Only the sans falls back; the others are asked for by name and left to
    // the platform's substitution.
    Q_INVOKABLE static QFont oSans(double size, int weight = QFont::Normal);
    Q_INVOKABLE static QFont oMono(double size, int weight = QFont::Normal);
    Q_INVOKABLE static QFont oHand(double size);
    Q_INVOKABLE static QFont oWordmark(double size);

    Q_INVOKABLE static ormsel::TypeStep step(ormsel::TypeStyles::TypeStyle style) { return typeStep(style); }
    // The natural distance between baselines of `font`: what a text's own
    // line spacing is added to. (A metrics object per text would cost every
    // page an object for each of its texts.)
    Q_INVOKABLE static double lineSpacing(const QFont& font) { return QFontMetricsF(font).lineSpacing(); }
    // How wide plain `text` stands in `font` with each of its lines unbroken:
    // what a text item wants. A text's own implicit width drifts once it is
    // given less than a glyph's width, so a width bound to it never settles.
    Q_INVOKABLE static double naturalWidth(const QFont& font, const QString& text);

private:
    static inline bool s_hasSans = false;
};

} // namespace ormsel
