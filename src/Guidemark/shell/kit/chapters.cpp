#include "Guidemark/shell/kit/chapters.h"

#include "OrmselCore/text.h"
#include "OrmselUI/controls/segmented.h"

using namespace Qt::StringLiterals;

namespace ormsel {

QVariantList motionOptions()
{
    QList<SegmentOption> options;
    for (Motion motion : allCases<Motion>())
        options << SegmentOption{QVariant::fromValue(motion), rawValue(motion)};
    return rowsForQml(options);
}

Curve entrance(Motion motion)
{
    switch (motion) {
    case Motion::Static: return Curve::instant();
    case Motion::Subtle: return Curve::timing(0.2, 0.8, 0.2, 1.0, 0.35);
    case Motion::Expressive: break;
    }
    return Curve::timing(0.2, 0.8, 0.2, 1.0, 0.56);
}

const std::array<ChapterMeta, 12>& chapters()
{
    static const std::array<ChapterMeta, 12> rows{{
        {u"01"_s, u"character"_s, u"Character"_s,
         u"Who Ormsel is when it walks into a room. Not the products. Not the agents. The company."_s},
        {u"02"_s, u"communication"_s, u"Communication"_s,
         u"You act, it answers. One model decides where a message lands. Nobody picks a toast."_s},
        {u"03"_s, u"provenance"_s, u"Provenance"_s, u"Where every fact came from. Four origins, the tweet rule, the log."_s},
        {u"04"_s, u"voice"_s, u"Voice"_s, u"Vocabulary, sentence length, humour, stakes. How it sounds in Hebrew and English."_s},
        {u"05"_s, u"boundaries"_s, u"Boundaries"_s, u"What Ormsel refuses to sound like, and what it refuses to build."_s},
        {u"06"_s, u"colour"_s, u"Colour"_s, u"White means white. Magma is punctuation, not wallpaper."_s},
        {u"07"_s, u"type"_s, u"Type"_s,
         u"Google Sans does the heavy lifting. Square Peg leaves the notes. JetBrains Mono reads the diff."_s},
        {u"08"_s, u"forms"_s, u"Forms"_s,
         u"Inputs, radios, checkboxes, toggles. Every one tells you what to do, not what failed."_s},
        {u"09"_s, u"layout"_s, u"Layout"_s,
         u"Route, panel or dialog. Tabs that mean something. Missing data that says so. What flips on a Mac."_s},
        {u"10"_s, u"mischief"_s, u"Controlled mischief"_s,
         u"Tilts, notes, stickers, mushrooms. One surprise per viewport. Never on a bad day."_s},
        {u"11"_s, u"agents"_s, u"Agents"_s,
         u"No faces. Two letters, a vendor treatment, first person, attribution every time."_s},
        {u"12"_s, u"products"_s, u"Products"_s,
         u"Company, products, characters. What the products inherit, and where they differ."_s},
    }};
    return rows;
}

Curve scrolling(Motion motion)
{
    return motion == Motion::Static ? Curve::instant() : Curve::pageScroll();
}

std::optional<qsizetype> chapterIndex(QStringView slug)
{
    for (std::size_t i = 0; i < chapters().size(); ++i) {
        if (chapters()[i].slug == slug)
            return qsizetype(i);
    }
    return std::nullopt;
}

const ChapterMeta* chapter(QStringView slug)
{
    const auto index = chapterIndex(slug);
    return index ? &chapters()[std::size_t(*index)] : nullptr;
}

QString windowTitle(QStringView page)
{
    if (page == u"home")
        return u"Ormsel \u2014 Guidemark"_s;
    if (const ChapterMeta* row = chapter(page))
        return row->title;
    return {};
}

QString ChapterMeta::menuText() const
{
    return menuTitle(*this);
}

QString ChapterMeta::kickerText() const
{
    return kicker(*this);
}

QString menuTitle(const ChapterMeta& row)
{
    return row.num + u' ' + row.title;
}

QString kicker(const ChapterMeta& row)
{
    return row.num + u" \u00B7 "_s + row.title;
}

PagerLink pagerLink(QStringView slug, bool prev)
{
    const ChapterMeta* row = nullptr;
    if (const auto index = chapterIndex(slug)) {
        const qsizetype at = *index + (prev ? -1 : 1);
        if (at >= 0 && at < qsizetype(chapters().size()))
            row = &chapters()[std::size_t(at)];
    }
    if (prev) {
        return row ? PagerLink{u"\u2190 "_s + row->num, row->title, row->slug}
                   : PagerLink{u"\u2190 00"_s, u"The book"_s, u"home"_s};
    }
    return row ? PagerLink{row->num + u" \u2192"_s, row->title, row->slug}
               : PagerLink{u"home \u2192"_s, u"Back to the book"_s, u"home"_s};
}

QString Chapters::number(int position)
{
    return text::pad2(position);
}

} // namespace ormsel
