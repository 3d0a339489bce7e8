#pragma once

// The twelve chapters of the book, once, for the sidebar, the Book menu, the
// window title, the chapter pager and the home page's index; and the motion
// setting that the reader picks on the home page.

#include "OrmselCore/vocabulary.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/design/tokens.h"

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
    Q_PROPERTY(QString num MEMBER num CONSTANT)
    Q_PROPERTY(QString slug MEMBER slug CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QString menu READ menuText CONSTANT)
    Q_PROPERTY(QString kicker READ kickerText CONSTANT)

public:
    QString num;
    QString slug;
    QString title;
    QString line;

    QString menuText() const;
    QString kickerText() const;

    friend bool operator==(const ChapterMeta&, const ChapterMeta&) = default;
};

// In book order: the order of the sidebar, the menu, the pager and the index.
// The rows live in chapters.cpp; the build names each slug again in its own
// list of chapters, and tst_shell checks that the two agree.
const std::array<ChapterMeta, 12>& chapters();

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
    Q_PROPERTY(QString titleA MEMBER titleA CONSTANT)
    Q_PROPERTY(QString titleB MEMBER titleB CONSTANT)
    Q_PROPERTY(QString lede MEMBER lede CONSTANT)
    Q_PROPERTY(QString art MEMBER art CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString closing MEMBER closing CONSTANT)

public:
    QString titleA;
    QString titleB;
    QString lede;
    QString art;
    QString note;
    QString closing;

    friend bool operator==(const ChapterText&, const ChapterText&) = default;
};

// The heading of one `BookSection`: its small number, its title and its lede.
// A section without a lede leaves `lede` out (a null string); an empty lede
// written as u""_s still takes its place.
struct SectionHead {
    Q_GADGET
    QML_VALUE_TYPE(sectionHead)
    Q_PROPERTY(QString num MEMBER num CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString lede MEMBER lede CONSTANT)
    Q_PROPERTY(bool hasLede READ hasLede CONSTANT)

public:
    QString num;
    QString title;
    QString lede;

    bool hasLede() const { return !lede.isNull(); }
    friend bool operator==(const SectionHead&, const SectionHead&) = default;
};

// One rule of a `Rules` list: a title, and a body that may be empty.
struct Rule {
    Q_GADGET
    QML_VALUE_TYPE(rule)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)

public:
    QString title;
    QString body;

    friend bool operator==(const Rule&, const Rule&) = default;
};

// A line and the label over it: how the book sounds on one occasion.
struct Say {
    Q_GADGET
    QML_VALUE_TYPE(say)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)

public:
    QString label;
    QString line;

    friend bool operator==(const Say&, const Say&) = default;
};

// A phrase as a corporate site words it, and as Ormsel says it plainly: a
// tile of the voice chapter's vocabulary, a row of the boundaries chapter's
// translator.
struct PlainWords {
    Q_GADGET
    QML_VALUE_TYPE(plainWords)
    Q_PROPERTY(QString corporate MEMBER corporate CONSTANT)
    Q_PROPERTY(QString plain MEMBER plain CONSTANT)

public:
    QString corporate;
    QString plain;

    friend bool operator==(const PlainWords&, const PlainWords&) = default;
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

    static QVariantList rows() { return rowsForQml(chapters()); }
    static QColor lede() { return colorHex(kLede); }
    // The previous (prev true) or next link of the chapter `slug`.
    Q_INVOKABLE static ormsel::PagerLink pager(const QString& slug, bool prev) { return pagerLink(slug, prev); }
    // A rule's position as its marker: 01, 02, … 10, 11.
    Q_INVOKABLE static QString number(int position);
};

} // namespace ormsel
