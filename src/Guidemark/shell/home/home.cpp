#include "Guidemark/shell/home/home.h"

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/kit/cast.h"
#include "OrmselCore/text.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"

#include <QFontMetricsF>

#include <algorithm>

namespace ormsel::home {

using namespace Qt::StringLiterals;

const QList<Post>& feed()
{
    static const QList<Post> posts{
        {cast::claude(), u"09:14"_s,
         u"I grouped the WhatsApp reliability work into v1.14. Six issues fit. Two don\u2019t. I left them out."_s},
        {cast::codex(), u"09:17"_s,
         u"CI rebuilds far more than it needs to. Fixing that first."_s},
        {Actor{u"QV"_s, Vendor::Claude, u"Claude"_s}, u"01:40"_s,
         u"The book\u2019s native desktop edition is up. Same rules, native controls."_s},
        {Actor::hq(), u"09:19"_s, u"Talo, v1.14 is ready for your call."_s},
    };
    return posts;
}

QString neverLabel(qsizetype fixedCount)
{
    return fixedCount == qsizetype(never().size()) ? u"Never \u00B7 better. all four."_s
                                                   : u"Never \u00B7 click one. we\u2019ll fix it."_s;
}

QString chapterCountLine(qsizetype chapters)
{
    const QString n = QString::number(chapters);
    return n + u" chapters. "_s + n + u" written."_s;
}

double ruleTilt(Motion motion)
{
    return motion == Motion::Static ? 0.0 : -0.6;
}

std::array<CountUp, kDoses> countUp(Motion motion)
{
    std::array<CountUp, kDoses> steps{};
    for (std::size_t i = 0; i < kDoses; ++i) {
        steps[i] = motion == Motion::Static ? CountUp{doses()[i].percent, 0.0, Curve::instant()}
                                             : CountUp{doses()[i].percent, 0.1 * double(i), Curve::easeOut(1.1)};
    }
    return steps;
}

QColor doseColor(std::size_t position)
{
    return position == 2 ? Tokens::magma() : Tokens::ink();
}

Sections sectionHeads()
{
    static const Sections heads{
        SectionHead{u"The mix"_s, u"Mostly clean. Sometimes dry. Rarely weird."_s},
        SectionHead{u"Voice"_s, u"A smart friend who ships."_s},
        SectionHead{u"Who\u2019s talking"_s, u"No faces. Two letters and a name."_s,
                u"Lots of agents write to Talo. Each one is a session with a two-letter code, so the code is the "
                u"identity. The vendor sets the tile. Nothing gets a face. Ormsel itself is the only one with a "
                u"character, and it\u2019s a mushroom."_s},
        SectionHead{u"Boundaries"_s, u"What Ormsel is not."_s},
        SectionHead{u"The book"_s, {}},
        SectionHead{u"Talo, we need you"_s,
                u"The material disagrees with itself. Some of it you can settle right here."_s},
    };
    return heads;
}

const std::array<Say, 4>& says()
{
    static const std::array<Say, 4> rows{{
        Say{u"Pricing"_s, u"The price is right there. Revolutionary, we know."_s},
        Say{u"Incident"_s,
            u"Something broke. We know what broke, we\u2019re fixing it, and we\u2019re not going to call it "
            u"\u201Cdegraded performance.\u201D"_s},
        Say{u"Empty state"_s, u"Nothing needs you right now. Enjoy the suspicious calm."_s},
        Say{u"Release"_s, u"Talo, v1.14 is ready for your call. Three customer-facing changes. Nothing scary."_s},
    }};
    return rows;
}

const std::array<Rule, 4>& settled()
{
    static const std::array<Rule, 4> rows{{
        Rule{u"Which red is Magma? #E61924. Final."_s, u"Locked in the tokens. 2026-09-09."_s},
        Rule{u"Do the agents get faces? No. Identity is the two-letter code."_s,
             u"Built the agent tag. See \u201CWho\u2019s talking\u201D above."_s},
        Rule{u"What about code and data? JetBrains Mono."_s,
             u"Loaded it. The hex values in the Colour chapter already use it."_s},
        Rule{u"Does the book get a native desktop version? Yes. A library first."_s,
             u"OrmselUI: tokens, fonts, components, the communication model. This app links it. 2026-09-09."_s},
    }};
    return rows;
}

const std::array<Dose, kDoses>& doses()
{
    static const std::array<Dose, kDoses> rows{{
        Dose{70, u"Clear and capable"_s,
             u"Information first. Strong hierarchy. No ambiguity about what happened, what matters, or what happens next."_s},
        Dose{20, u"Dry wit"_s,
             u"A raised eyebrow, not a comedy routine. Humour makes the surface feel alive. It never slows it down."_s},
        Dose{10, u"Delightfully weird"_s,
             u"A tilted card, a handwritten note, a line that makes you smirk. One surprise per viewport. Then stop."_s},
    }};
    return rows;
}

const std::array<Never, 4>& never()
{
    static const std::array<Never, 4> rows{{
        Never{u"Corporate"_s, u"Leverage AI-powered insights to optimise your software development lifecycle."_s,
              u"We make software for organisations with actual work to do."_s},
        Never{u"Fake cheerful"_s, u"Oopsie! Something went wrong \U0001F605"_s,
              u"That wasn\u2019t supposed to happen. We\u2019ve logged it. Take a look?"_s},
        Never{u"Dashboard robot"_s, u"You have 4 pending items requiring administrative attention."_s,
              u"Talo, four things need you. Two are quick."_s},
        Never{u"Forced joke"_s, u"Houston, we have a problem! Our code monkeys are on it!"_s,
              u"Something broke. We know what. Fixing it now."_s},
    }};
    return rows;
}

const std::array<QString, 8>& notThis()
{
    static const std::array<QString, 8> rows{
        u"Corporate SaaS"_s, u"Startup-bro"_s, u"Cute AI company"_s, u"Consultancy"_s,
        u"Generic SaaS"_s,   u"Forced funny"_s, u"Vague"_s,          u"Overly formal"_s,
    };
    return rows;
}

} // namespace ormsel::home

namespace ormsel {

using namespace Qt::StringLiterals;

HomeState::HomeState(QObject* parent)
    : QObject(parent), m_counts(qsizetype(home::doses().size()), 0), m_fixed(qsizetype(home::never().size()), false),
      m_hover(new HoverRule(this)), m_mix(new RowModel("dose", this)), m_never(new RowModel("line", this))
{
    connect(this, &HomeState::motionChanged, this, &HomeState::showMix);
    showMix();
    showNever();
}

void HomeState::showMix()
{
    const auto steps = home::countUp(motion());
    QList<home::MixRow> rows;
    for (std::size_t i = 0; i < home::doses().size(); ++i) {
        const home::Dose& dose = home::doses()[i];
        rows << home::MixRow{dose.percent, dose.name, dose.line, home::doseColor(i), m_counts[qsizetype(i)], steps[i]};
    }
    m_mix->setRows(rows);
}

void HomeState::showNever()
{
    QList<home::Never> rows(home::never().begin(), home::never().end());
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].mended = m_fixed[i];
    m_never->setRows(rows);
}

QVariantList HomeState::says()
{
    return rowsForQml(home::says());
}

QVariantList HomeState::feed()
{
    return rowsForQml(home::feed());
}

QStringList HomeState::notThis()
{
    return textsForQml(home::notThis());
}

QVariantList HomeState::settled()
{
    return rowsForQml(home::settled());
}

QString HomeState::chapterCount()
{
    return home::chapterCountLine(qsizetype(chapters().size()));
}

home::Sections HomeState::sections()
{
    home::Sections sections = home::sectionHeads();
    sections.book.title = chapterCount();
    return sections;
}

QVariantList HomeState::vendors()
{
    QList<SegmentOption> options;
    for (Vendor vendor : allCases<Vendor>())
        options << SegmentOption{QVariant::fromValue(vendor), name(vendor)};
    return rowsForQml(options);
}

QVariantList HomeState::motions()
{
    return motionOptions();
}

void HomeState::setBook(Book* book)
{
    if (book == m_book)
        return;
    disconnect(m_follow);
    m_book = book;
    if (book)
        m_follow = connect(book, &Book::motionChanged, this, &HomeState::motionChanged);
    emit motionChanged();
}

Motion HomeState::motion() const
{
    return m_book ? m_book->motion() : Motion::Expressive;
}

void HomeState::classBegin()
{
    // Before the view's bindings first read the motion, so a static page
    // never starts out tilted.
    if (QQmlEngine* engine = qmlEngine(this); engine && !m_book)
        setBook(Book::create(engine, nullptr));
}

void HomeState::appear()
{
    QList<int> counts;
    for (const auto& step : home::countUp(motion()))
        counts << step.target;
    if (counts == m_counts)
        return;
    m_counts = counts;
    showMix();
    emit countsChanged();
}

double HomeState::digitCell()
{
    // The counters' number: sans 56 bold, tracking -2.
    return ormsel::digitCell(Fonts::oSans(56, QFont::Bold), -2);
}

QString HomeState::neverLabel() const
{
    return home::neverLabel(m_fixed.count(true));
}

void HomeState::toggle(int row)
{
    if (row < 0 || row >= m_fixed.size())
        return;
    m_fixed[row] = !m_fixed[row];
    showNever();
    emit fixedChanged();
}

void HomeState::setPlayCode(const QString& code)
{
    const QString cut = cutCode(code);
    if (cut == m_playCode)
        return;
    m_playCode = cut;
    emit playCodeChanged();
}

void HomeState::setPlayVendor(Vendor vendor)
{
    if (vendor == m_playVendor)
        return;
    m_playVendor = vendor;
    emit playVendorChanged();
}

} // namespace ormsel
