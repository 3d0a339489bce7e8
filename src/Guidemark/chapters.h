#pragma once

// The twelve chapters of the book, once, for the sidebar, the Book menu, the
// window title, the chapter pager and the home page's index; and the motion
// setting that the reader picks on the home page.

#include "curve.h"
#include "tokens.h"
#include "vocabulary.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel {

// `static` is a keyword, so that case carries an underscore; its raw value does not.
enum class Motion { static_, subtle, expressive };

template <> struct Cases<Motion> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 3> raw{u"static", u"subtle", u"expressive"};
};

// How chapter headers, sections and the home hero enter: at once, or fading
// in while they rise on the curve (0.2, 0.8, 0.2, 1).
Curve entrance(Motion motion);

struct ChapterMeta {
    QStringView num;
    QStringView slug;
    QStringView title;
    QStringView line;

    friend bool operator==(const ChapterMeta&, const ChapterMeta&) = default;
};

// In book order: the order of the sidebar, the menu, the pager and the index.
inline constexpr std::array<ChapterMeta, 12> CHAPTERS{{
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
}};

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
    QString mono;
    QString title;
    QString slug;

    friend bool operator==(const PagerLink&, const PagerLink&) = default;
};
PagerLink pagerLink(QStringView slug, bool prev);

// One rule of a `Rules` list: a title, and a body that may be empty.
struct Rule {
    QStringView title;
    QStringView body;
};
// A list of rules as `Rules` takes it: [{title, body}, …].
template <class Rules>
QVariantList ruleItems(const Rules& rules)
{
    QVariantList items;
    for (const Rule& rule : rules)
        items << QVariantMap{{QStringLiteral("title"), rule.title.toString()},
                             {QStringLiteral("body"), rule.body.toString()}};
    return items;
}

// The paragraph under a chapter's title, and under the home hero's: a grey
// those two ledes keep for themselves, outside the tokens.
inline constexpr quint32 kLede = 0x30323A;

// The chapter table and its rules for QML.
class Chapters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{num, slug, title, line, menu}, …] in book order.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QColor lede READ lede CONSTANT)

public:
    using QObject::QObject;

    static QVariantList rows();
    static QColor lede() { return colorHex(kLede); }
    Q_INVOKABLE static QString kicker(const QString& slug);
    // {mono, title, slug} of the previous (prev true) or next link.
    Q_INVOKABLE static QVariantMap pager(const QString& slug, bool prev);
    // A rule's position as its marker: 01, 02, … 10, 11.
    Q_INVOKABLE static QString number(int position);
};

} // namespace ormsel
