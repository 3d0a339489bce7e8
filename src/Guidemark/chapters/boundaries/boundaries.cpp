#include "Guidemark/chapters/boundaries/boundaries.h"

using namespace Qt::StringLiterals;

namespace ormsel::boundaries {

Curve translateChange()
{
    return Curve::house();
}

Curve fogChange()
{
    return Curve::standard();
}

Chapter::Chapter(QObject* parent)
    : QObject(parent), m_hover(new HoverRule(this)), m_translations(new RowModel("translation", this))
{
    showTranslations();
}

void Chapter::showTranslations()
{
    QList<Translation> rows;
    for (int row = 0; row < int(boundaries::translations().size()); ++row) {
        const PlainWords& words = boundaries::translations()[std::size_t(row)];
        rows << Translation{words.corporate, words.plain, m_done.contains(row)};
    }
    m_translations->setRows(rows);
}

QList<bool> Chapter::translated() const
{
    QList<bool> rows;
    for (int row = 0; row < int(boundaries::translations().size()); ++row)
        rows << m_done.contains(row);
    return rows;
}

void Chapter::translate(int row)
{
    if (row < 0 || row >= int(boundaries::translations().size()) || m_done.contains(row))
        return;
    // The curve first, so the row animates on it when it turns.
    setChange(translateChange());
    m_done.insert(row);
    showTranslations();
    emit doneChanged();
}

QString Chapter::fogLabel()
{
    return u"Fog It Up Again"_s;
}

void Chapter::fog()
{
    if (m_done.isEmpty())
        return;
    setChange(fogChange());
    m_done.clear();
    showTranslations();
    emit doneChanged();
}

void Chapter::setChange(const Curve& change)
{
    if (change == m_change)
        return;
    m_change = change;
    emit changeChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"What it"_s,
        u"refuses."_s,
        u"A personality is mostly what it won\u2019t do. What Ormsel will never sound like, what it will never build, and "
        u"the days the humour stays home."_s,
        u"04-umbrella"_s,
        u"Not today."_s,
        u"Candid about failures. Candid about pricing. Candid about what a product can\u2019t do. That\u2019s the "
        u"boundary, and it\u2019s also the brand."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Not this. Hover for what instead."_s,
                   u"Each one is a real temptation. Each one has a replacement, so the rule is never just \u201Cno\u201D."_s},
        SectionHead{u"02"_s, u"The translator."_s,
                   u"Corporate in, Ormsel out. Click a line. Nothing is lost in translation except the fog."_s},
        SectionHead{u"03"_s, u"What we refuse to build."_s,
                   u"Not a values page. A list of things that get cut in review, with the reason a reviewer would give."_s},
        SectionHead{u"04"_s, u"Where the humour stays home."_s,
                   u"The smirk is not a mood, it is a permission. These four revoke it."_s},
    };
    return sections;
}

const std::array<PlainWords, 6>& translations()
{
    static const std::array<PlainWords, 6> rows{{
        PlainWords{u"We leverage AI-powered insights to optimise your software development lifecycle."_s,
                   u"It writes the boring parts. You keep the judgement."_s},
        PlainWords{u"We are currently experiencing degraded performance."_s,
                   u"It\u2019s broken. We know what broke. Fixing it now."_s},
        PlainWords{u"Simple, transparent pricing."_s, u"The price is right there. Revolutionary, we know."_s},
        PlainWords{u"Our team is passionate about delivering best-in-class solutions."_s,
                   u"We build useful things and we\u2019re careful about it."_s},
        PlainWords{u"Please reach out to a member of our team for further assistance."_s, u"Write to us. A person answers."_s},
        PlainWords{u"Your request has been received and is being processed."_s, u"Got it. You\u2019ll hear back today."_s},
    }};
    return rows;
}

const std::array<Rule, 8>& refusals()
{
    static const std::array<Rule, 8> rows{{
        Rule{u"Complexity for prestige"_s,
             u"A feature that exists to be impressive is a feature the user pays for twice."_s},
        Rule{u"Dark patterns"_s,
             u"No pre-ticked boxes, no hidden cancel, no \u201Care you sure you want to miss out\u201D."_s},
        Rule{u"Fake urgency"_s, u"A countdown that isn\u2019t counting anything is a lie with a clock."_s},
        Rule{u"Silent failure"_s, u"If it broke, it says so. If we don\u2019t know why yet, it says that."_s},
        Rule{u"Faking humanity"_s,
             u"Agents have presence and names. They don\u2019t have feelings, lunch breaks or faces."_s},
        Rule{u"Notifications that need nothing"_s,
             u"If it doesn\u2019t need Talo, it goes on the wire, not in his face."_s},
        Rule{u"Pricing games"_s, u"The price is on the page. The invoice matches the page."_s},
        Rule{u"Jokes on a bad day"_s, u"Failure, money, security, incidents. Zero performance."_s},
    }};
    return rows;
}

const std::array<Rule, 4>& humourStaysHome()
{
    static const std::array<Rule, 4> rows{{
        Rule{u"Failure"_s, u"Say what broke. Joke after it works."_s},
        Rule{u"Money"_s, u"Invoices, refunds, pricing. Numbers, dates, nothing else."_s},
        Rule{u"Security"_s, u"Breaches, permissions, passwords. Plain, immediate, complete."_s},
        Rule{u"Incidents"_s, u"Facts, owner, timestamps, next update. Zero performance."_s},
    }};
    return rows;
}

const std::array<NotThis, 8>& notThis()
{
    static const std::array<NotThis, 8> rows{{
        NotThis{u"Corporate SaaS"_s, u"A company with a point of view."_s},
        NotThis{u"Startup-bro"_s, u"Confident without the gym."_s},
        NotThis{u"Cute AI company"_s, u"Machines with names, not faces."_s},
        NotThis{u"Consultancy"_s, u"We ship. We don\u2019t deck."_s},
        NotThis{u"Generic"_s, u"Specific, every time."_s},
        NotThis{u"Forced funny"_s, u"Dry, and only when it lands."_s},
        NotThis{u"Vague"_s, u"Say the number."_s},
        NotThis{u"Overly formal"_s, u"Formal enough to be trusted."_s},
    }};
    return rows;
}

} // namespace ormsel::boundaries
