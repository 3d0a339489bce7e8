#include "Guidemark/shell/chapters.h"

#include "OrmselCore/text.h"
#include "OrmselUI/segmented.h"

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

Curve scrolling(Motion motion)
{
    return motion == Motion::Static ? Curve::instant() : Curve::pageScroll();
}

std::optional<qsizetype> chapterIndex(QStringView slug)
{
    for (std::size_t i = 0; i < CHAPTERS.size(); ++i) {
        if (CHAPTERS[i].slug == slug)
            return qsizetype(i);
    }
    return std::nullopt;
}

const ChapterMeta* chapter(QStringView slug)
{
    const auto index = chapterIndex(slug);
    return index ? &CHAPTERS[std::size_t(*index)] : nullptr;
}

QString windowTitle(QStringView page)
{
    if (page == u"home")
        return u"Ormsel \u2014 Guidemark"_s;
    if (const ChapterMeta* row = chapter(page))
        return row->title.toString();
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
    return row.num.toString() + u' ' + row.title.toString();
}

QString kicker(const ChapterMeta& row)
{
    return row.num.toString() + u" \u00B7 "_s + row.title.toString();
}

PagerLink pagerLink(QStringView slug, bool prev)
{
    const ChapterMeta* row = nullptr;
    if (const auto index = chapterIndex(slug)) {
        const qsizetype at = *index + (prev ? -1 : 1);
        if (at >= 0 && at < qsizetype(CHAPTERS.size()))
            row = &CHAPTERS[std::size_t(at)];
    }
    if (prev) {
        return row ? PagerLink{u"\u2190 "_s + row->num.toString(), row->title.toString(), row->slug.toString()}
                   : PagerLink{u"\u2190 00"_s, u"The book"_s, u"home"_s};
    }
    return row ? PagerLink{row->num.toString() + u" \u2192"_s, row->title.toString(), row->slug.toString()}
               : PagerLink{u"home \u2192"_s, u"Back to the book"_s, u"home"_s};
}

QString Chapters::number(int position)
{
    return text::pad2(position);
}

} // namespace ormsel
