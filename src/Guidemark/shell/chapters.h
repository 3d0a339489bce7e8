#pragma once

// The twelve chapters of the book, once, for the sidebar, the Book menu, the
// window title, the chapter pager and the home page's index; and the motion
// setting that the reader picks on the home page.

#include "OrmselCore/vocabulary.h"
#include "OrmselUI/curve.h"
#include "OrmselUI/tokens.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel {

// How much the book moves; QML writes `Motion.Subtle`. The setting is stored
// as the raw value, which is also the word the controls show.
inline namespace MotionWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Motion)
enum class Motion { Static, Subtle, Expressive };
Q_ENUM_NS(Motion)
}

template <> struct Cases<Motion> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 3> raw{u"static", u"subtle", u"expressive"};
};

// The three settings as OSegmented takes them, [{value, label}, …] in order:
// each case labelled with its raw value.
QVariantList motionOptions();

// How chapter headers, sections and the home hero enter: at once, or fading
// in while they rise on the curve (0.2, 0.8, 0.2, 1).
Curve entrance(Motion motion);

// How a page moves when the keyboard scrolls it: at once with static motion.
Curve scrolling(Motion motion);

// One row of the chapter table. QML reads it as `chapterMeta`, with the
// lines the book derives from it: the menu item and the kicker.
struct ChapterMeta {
    Q_GADGET
    QML_VALUE_TYPE(chapterMeta)
    Q_PROPERTY(QString num READ numText CONSTANT)
    Q_PROPERTY(QString slug READ slugText CONSTANT)
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString line READ lineText CONSTANT)
    Q_PROPERTY(QString menu READ menuText CONSTANT)
    Q_PROPERTY(QString kicker READ kickerText CONSTANT)

public:
    QStringView num;
    QStringView slug;
    QStringView title;
    QStringView line;

    QString numText() const { return num.toString(); }
    QString slugText() const { return slug.toString(); }
    QString titleText() const { return title.toString(); }
    QString lineText() const { return line.toString(); }
    QString menuText() const;
    QString kickerText() const;

    friend bool operator==(const ChapterMeta& a, const ChapterMeta& b)
    {
        return a.num == b.num && a.slug == b.slug && a.title == b.title && a.line == b.line;
    }
};

// In book order: the order of the sidebar, the menu, the pager and the index.
inline constexpr auto CHAPTERS = std::to_array<ChapterMeta>({
    {u"01", u"character", u"Character",
     u"Who Ormsel is when it walks into a room. Not the products. Not the agents. The company."},
    {u"02", u"communication", u"Communication",
     u"You act, it answers. One model decides where a message lands. Nobody picks a toast."},
    {u"03", u"provenance", u"Provenance", u"Where every fact came from. Four origins, the tweet rule, the log."},
    {u"04", u"voice", u"Voice", u"Vocabulary, sentence length, humour, stakes. How it sounds in Hebrew and English."},
    {u"05", u"boundaries", u"Boundaries", u"What Ormsel refuses to sound like, and what it refuses to build."},
    {u"06", u"colour", u"Colour", u"White means white. Magma is punctuation, not wallpaper."},
    {u"07", u"type", u"Type",
     u"Google Sans does the heavy lifting. Square Peg leaves the notes. JetBrains Mono reads the diff."},
    {u"08", u"forms", u"Forms",
     u"Inputs, radios, checkboxes, toggles. Every one tells you what to do, not what failed."},
    {u"09", u"layout", u"Layout",
     u"Route, panel or dialog. Tabs that mean something. Missing data that says so. What flips on a Mac."},
    {u"10", u"mischief", u"Controlled mischief",
     u"Tilts, notes, stickers, mushrooms. One surprise per viewport. Never on a bad day."},
    {u"11", u"agents", u"Agents",
     u"No faces. Two letters, a vendor treatment, first person, attribution every time."},
    {u"12", u"products", u"Products",
     u"Company, products, characters. What the products inherit, and where they differ."},
});

// The first row whose slug equals `slug`, and its position.
std::optional<qsizetype> chapterIndex(QStringView slug);
const ChapterMeta* chapter(QStringView slug);

// "Ormsel — Guidemark" at home, the chapter's title on a chapter, else nothing.
QString windowTitle(QStringView page);

// The Book menu's item for a row: its number, a space, its title.
QString menuTitle(const ChapterMeta& row);

// The kicker over a chapter's title: number, " · ", title (drawn upper case).
QString kicker(const ChapterMeta& row);

// One end of the chapter pager: the mono line, the title line, and where it
// leads. Before the first chapter and after the last lies the home page.
struct PagerLink {
    Q_GADGET
    QML_VALUE_TYPE(pagerLink)
    Q_PROPERTY(QString mono MEMBER mono CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString slug MEMBER slug CONSTANT)

public:
    QString mono;
    QString title;
    QString slug;

    friend bool operator==(const PagerLink&, const PagerLink&) = default;
};
PagerLink pagerLink(QStringView slug, bool prev);

// The words of a chapter's frame: the two-line title, the lede, the
// illustration and its note, and the closing line; an empty note or closing
// shows none.
struct ChapterText {
    Q_GADGET
    QML_VALUE_TYPE(chapterText)
    Q_PROPERTY(QString titleA READ titleAText CONSTANT)
    Q_PROPERTY(QString titleB READ titleBText CONSTANT)
    Q_PROPERTY(QString lede READ ledeText CONSTANT)
    Q_PROPERTY(QString art READ artText CONSTANT)
    Q_PROPERTY(QString note READ noteText CONSTANT)
    Q_PROPERTY(QString closing READ closingText CONSTANT)

public:
    QStringView titleA;
    QStringView titleB;
    QStringView lede;
    QStringView art;
    QStringView note;
    QStringView closing;

    QString titleAText() const { return titleA.toString(); }
    QString titleBText() const { return titleB.toString(); }
    QString ledeText() const { return lede.toString(); }
    QString artText() const { return art.toString(); }
    QString noteText() const { return note.toString(); }
    QString closingText() const { return closing.toString(); }
};

// The heading of one `BookSection`: its small number, its title and its lede.
// A section without a lede leaves `lede` out (a null view); an empty lede
// written as u"" still takes its place.
struct SectionHead {
    Q_GADGET
    QML_VALUE_TYPE(sectionHead)
    Q_PROPERTY(QString num READ numText CONSTANT)
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString lede READ ledeText CONSTANT)
    Q_PROPERTY(bool hasLede READ hasLede CONSTANT)

public:
    QStringView num;
    QStringView title;
    QStringView lede;

    QString numText() const { return num.toString(); }
    QString titleText() const { return title.toString(); }
    QString ledeText() const { return lede.toString(); }
    bool hasLede() const { return !lede.isNull(); }
};

// One rule of a `Rules` list: a title, and a body that may be empty.
struct Rule {
    Q_GADGET
    QML_VALUE_TYPE(rule)
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString body READ bodyText CONSTANT)

public:
    QStringView title;
    QStringView body;

    QString titleText() const { return title.toString(); }
    QString bodyText() const { return body.toString(); }
};

// A line and the label over it: how the book sounds on one occasion.
struct Say {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ labelText CONSTANT)
    Q_PROPERTY(QString line READ lineText CONSTANT)

public:
    QStringView label;
    QStringView line;

    QString labelText() const { return label.toString(); }
    QString lineText() const { return line.toString(); }
};

// A rule made while the book runs (from a vocabulary's labels, say) rather
// than written in a table.
struct RuleText {
    Q_GADGET
    QML_VALUE_TYPE(ruleText)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)

public:
    QString title;
    QString body;
};

// A phrase as a corporate site words it, and as Ormsel says it plainly: a
// tile of the voice chapter's vocabulary, a row of the boundaries chapter's
// translator.
struct PlainWords {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString corporate READ corporateText CONSTANT)
    Q_PROPERTY(QString plain READ plainText CONSTANT)

public:
    QStringView corporate;
    QStringView plain;

    QString corporateText() const { return corporate.toString(); }
    QString plainText() const { return plain.toString(); }
};

// The rows of a content table as QML takes a list: each row a value of its
// own type, read by its properties' names (`modelData.title`), never by
// position or by a key typed in QML.
template <class Rows>
QVariantList rowsForQml(const Rows& rows)
{
    QVariantList list;
    list.reserve(qsizetype(std::size(rows)));
    for (const auto& row : rows)
        list << QVariant::fromValue(row);
    return list;
}

// A table of words as QML reads a list of strings.
template <class Words>
QStringList textsForQml(const Words& words)
{
    QStringList list;
    list.reserve(qsizetype(std::size(words)));
    for (QStringView word : words)
        list << word.toString();
    return list;
}

// The paragraph under a chapter's title, and under the home hero's: a grey
// those two ledes keep for themselves, outside the tokens.
inline constexpr quint32 kLede = 0x30323A;

// The chapter table and its rules for QML.
class Chapters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every `chapterMeta` in book order.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QColor lede READ lede CONSTANT)

public:
    using QObject::QObject;

    static QVariantList rows() { return rowsForQml(CHAPTERS); }
    static QColor lede() { return colorHex(kLede); }
    // The previous (prev true) or next link of the chapter `slug`.
    Q_INVOKABLE static ormsel::PagerLink pager(const QString& slug, bool prev) { return pagerLink(slug, prev); }
    // A rule's position as its marker: 01, 02, … 10, 11.
    Q_INVOKABLE static QString number(int position);
};

} // namespace ormsel
