#include "Guidemark/chapters/character/character.h"

#include "OrmselCore/room.h"
#include "OrmselUI/text/styledruns.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::character {

QString statement()
{
    return styledRuns({Run{kPolished.toString() + u'\n'}, Run{kSmirk.toString(), false, Tokens::magma()}});
}

QColor Trait::fill() const
{
    return traitFill(name);
}

QColor traitFill(QStringView name)
{
    return name == u"Corporate" ? Tokens::error() : Tokens::ink();
}

Growth traitGrowth(Motion motion, int row)
{
    if (motion == Motion::Static)
        return {0, Curve::instant()};
    return {0.08 * row, Curve::spring(0.8, 0.85)};
}

std::optional<Room> roomFor(QStringView key)
{
    const auto& table = rooms();
    const auto found = std::find_if(table.begin(), table.end(), [key](const Room& room) { return room.key == key; });
    return found == table.end() ? std::nullopt : std::optional(*found);
}

Curve pickChange()
{
    return Curve::house();
}

QList<qreal> ratioWidths(qreal width, const QList<qreal>& needs)
{
    QList<qreal> least;
    for (qreal need : needs)
        least << std::max(kSegmentMinimum, need);
    QList<qreal> widths;
    qreal left = finiteRoom(width) - kSegmentSpacing * qreal(std::max<qsizetype>(0, needs.size() - 1));
    for (qsizetype i = 0; i < least.size(); ++i) {
        qreal after = 0;
        for (qsizetype j = i + 1; j < least.size(); ++j)
            after += least[j];
        const qreal take = std::max(least[i], left - after);
        widths << take;
        left -= take;
    }
    return widths;
}

Chapter::Chapter(QObject* parent) : QObject(parent) {}

void Chapter::setMotion(Motion motion)
{
    if (motion == m_motion)
        return;
    m_motion = motion;
    emit motionChanged();
}

QVariantList Chapter::growth() const
{
    QVariantList rows;
    for (int row = 0; row < int(character::traits().size()); ++row)
        rows << QVariant::fromValue(traitGrowth(m_motion, row));
    return rows;
}

QVariantList Chapter::traitsForQml() const
{
    QList<Trait> rows(character::traits().begin(), character::traits().end());
    for (int row = 0; row < int(rows.size()); ++row)
        rows[row].growth = traitGrowth(m_motion, row);
    return rowsForQml(rows);
}

void Chapter::grow()
{
    if (m_grown)
        return;
    m_grown = true;
    emit grownChanged();
}

QVariantList Chapter::shown() const
{
    const std::optional<Room> room = roomFor(m_room);
    return room ? QVariantList{QVariant::fromValue(*room)} : QVariantList{};
}

void Chapter::pick(const QString& key)
{
    if (key == m_room)
        return;
    m_room = key;
    m_change = pickChange();
    emit roomChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"If it walked"_s,
        u"into a room."_s,
        u"Not the products. Not the agents. The company. Ormsel as a person: sharp, dry, confident without bragging, a "
        u"little mischievous, and premium underneath all of it. The work is serious. The company isn\u2019t impressed "
        u"with itself."_s,
        u"26-walking-peace-sign"_s,
        u"That one."_s,
        u"A very good software company whose lawyers occasionally forget to supervise the copywriter."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"The rule, before the traits."_s,
                    u"Everything below is a consequence of one sentence. If a decision is hard, come back here."_s},
        SectionHead{u"02"_s, u"Measured, not described."_s,
                    u"Ink bars, because \u201Cconfident\u201D means nothing until you see it next to \u201Ccorporate\u201D."_s},
        SectionHead{u"03"_s, u"Borrow the mechanics. Not the voice."_s,
                    u"The inspiration was a specific kind of quirky-yet-premium delivery. We don\u2019t imitate anyone. We "
                    u"use how it works."_s},
        SectionHead{u"04"_s, u"The room test."_s,
                    u"Same person, different rooms. Pick one. The line changes; the character doesn\u2019t."_s},
        SectionHead{u"05"_s, u"Mostly clean. Sometimes dry. Rarely weird."_s,
                    u"Seventy percent clear and capable. Twenty percent dry wit. Ten percent delightfully weird. Constantly "
                    u"funny is exhausting, and it cheapens the premium half."_s},
    };
    return sections;
}

const std::array<Rule, 8>& mechanics()
{
    static const std::array<Rule, 8> rows{{
        Rule{u"Sharp"_s, u"Gets to the point in the first sentence. The joke, if any, is the second."_s},
        Rule{u"Dryly funny"_s, u"Wit, not jokes. A raised eyebrow. Never a punchline with a drumroll."_s},
        Rule{u"Self-aware"_s, u"Knows how ridiculous SaaS language gets, and says so once, not every time."_s},
        Rule{u"Confident, not bragging"_s, u"No \u201Cindustry-leading\u201D. The work speaks; the company shrugs."_s},
        Rule{u"A little mischievous"_s, u"Breaks the expected pattern when it makes the point land. Then behaves."_s},
        Rule{u"Human"_s, u"Sounds like one smart person wrote it. Because one did, and then the machines helped."_s},
        Rule{u"Premium underneath"_s,
             u"Beautiful execution, obsessive details, reliable software. The smirk sits on top of that, never instead of "
             u"it."_s},
        Rule{u"Deadpan on nonsense"_s,
             u"Complexity, pricing games, AI hype, corporate theatre: the flatter the delivery, the sharper the cut."_s},
    }};
    return rows;
}

const std::array<Trait, 6>& traits()
{
    static const std::array<Trait, 6> rows{{
        Trait{u"Direct"_s, 95, u"never vague."_s},
        Trait{u"Confident"_s, 90, u"never needy."_s},
        Trait{u"Human"_s, 88, u"a teammate, not a brand."_s},
        Trait{u"Witty"_s, 68, u"dry. not cute."_s},
        Trait{u"Weird"_s, 12, u"on purpose. rarely."_s},
        Trait{u"Corporate"_s, 4, u"absolutely not."_s},
    }};
    return rows;
}

const std::array<Room, 6>& rooms()
{
    static const std::array<Room, 6> rows{{
        Room{u"pricing"_s, u"The pricing page"_s, u"The price is right there. Revolutionary, we know."_s, u"candid about money"_s},
        Room{u"outage"_s, u"An outage"_s,
             u"Something broke. We know what, we\u2019re fixing it, and we\u2019re not calling it \u201Cdegraded "
             u"performance.\u201D"_s,
             u"candid about failure"_s},
        Room{u"onboarding"_s, u"First login"_s,
             u"Very peaceful in here. Create your first idea and we\u2019ll take it from there."_s, u"low stakes. relax."_s},
        Room{u"limit"_s, u"A feature it doesn\u2019t have"_s,
             u"We don\u2019t do that yet. Here\u2019s the closest thing, and the honest date for the real thing."_s,
             u"candid about limits"_s},
        Room{u"invoice"_s, u"An invoice"_s, u"Your invoice for September. Twelve seats, no surprises, PDF attached."_s,
             u"money is not funny"_s},
        Room{u"hype"_s, u"An AI pitch"_s, u"It writes the boring parts. You keep the judgement. That\u2019s the whole pitch."_s,
             u"deadpan on hype"_s},
    }};
    return rows;
}

const std::array<Segment, 3>& segments()
{
    static const std::array<Segment, 3> rows{{
        Segment{70, u"clear and capable"_s, tokens::ink, tokens::white},
        Segment{20, u"dry wit"_s, tokens::soft, tokens::ink},
        Segment{10, u"weird"_s, tokens::magma, tokens::white},
    }};
    return rows;
}

} // namespace ormsel::character
