#include "Guidemark/chapters/type/type.h"

#include "OrmselCore/room.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"

#include <QFontMetricsF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ormsel::type {

QString missingSansWarning(bool hasSans)
{
    if (hasSans)
        return {};
    return u"Google Sans is not installed in this build. Run scripts/fetch-fonts, then build again. "
           u"The system face is standing in."_s;
}

const std::array<Face, 3>& faces()
{
    static const std::array<Face, 3> panels{
        Face{u"Google Sans \u00B7 meaning"_s, u"sans"_s, 24, QFont::Medium, tokens::ink,
             u"400 \u00B7 500 \u00B7 600 \u00B7 700"_s},
        Face{u"Square Peg \u00B7 notes"_s, u"hand"_s, 34, QFont::Normal, tokens::magma,
             u"one weight \u00B7 never information"_s},
        Face{u"JetBrains Mono \u00B7 data"_s, u"mono"_s, 16, QFont::Normal, tokens::ink,
             u"timestamps \u00B7 codes \u00B7 diffs \u00B7 traces"_s},
    };
    return panels;
}

const std::array<Step, 7>& steps()
{
    static const std::array<Step, 7> ramp{
        Step{u"Display"_s, 96, QFont::Bold, u"One per page. The thing the page is about."_s},
        Step{u"Title"_s, 48, QFont::Bold, u"Section openers."_s},
        Step{u"Heading"_s, 28, QFont::Bold, u"Moments inside a section."_s},
        Step{u"Lead"_s, 22, QFont::Medium, u"The sentence after a title."_s},
        Step{u"Body"_s, 17, QFont::Normal, u"Everything you actually read."_s},
        Step{u"Small"_s, 14, QFont::Normal, u"Helper text, table cells."_s},
        Step{u"Label"_s, 11, QFont::Bold, u"Uppercase. Eyebrows, chips, field labels."_s},
    };
    return ramp;
}

QString weightNumber(int weight)
{
    switch (weight) {
    case QFont::Bold: return u"700"_s;
    case QFont::DemiBold: return u"600"_s;
    case QFont::Medium: return u"500"_s;
    default: return u"400"_s;
    }
}

QString meta(const Step& step)
{
    return QString::number(qRound(step.size)) + u"pt \u00B7 "_s + weightNumber(step.weight);
}

Sample sample(const Step& step)
{
    if (step.name == u"Label") {
        const TypeStep label = typeStep(u"label");
        return {u"Written to Talo"_s, label.size, label.weight, label.tracking, label.upper};
    }
    const double tracking = step.size >= 28 ? step.size * -0.035 : 0;
    return {u"Build useful things."_s, step.size, step.weight, tracking, false};
}

double lineWidth(const Sample& sample, double size, double tracking)
{
    QFont font = Fonts::oSans(size, sample.weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return QFontMetricsF(font).horizontalAdvance(sample.upper ? sample.text.toUpper() : sample.text);
}

LineFit fit(const Sample& sample, double available)
{
    const auto at = [&](double size) {
        const double scale = size / sample.size;
        return LineFit{size, sample.tracking * scale, scale, false};
    };
    const auto width = [&](const LineFit& f) { return lineWidth(sample, f.size, f.tracking); };

    available = finiteRoom(available);
    const double full = lineWidth(sample, sample.size, sample.tracking);
    if (full <= available)
        return at(sample.size);

    // Width follows the size closely but not exactly (hinting, whole-point
    // sizes), so the proportional guess can land either side of the largest
    // size that fits: step up while the next size fits, down while this one
    // does not.
    const double least = std::ceil(sample.size * kLeastScale);
    double size = std::clamp(std::floor(sample.size * available / full), least, sample.size);
    LineFit f = at(size);
    while (size + 1 < sample.size && width(at(size + 1)) <= available)
        f = at(++size);
    while (size > least && width(f) > available)
        f = at(--size);
    f.cut = width(f) > available;
    return f;
}

const std::array<Weight, 4>& weights()
{
    static const std::array<Weight, 4> tiles{
        Weight{QFont::Normal, u"400"_s, u"Body. Most of the page."_s},
        Weight{QFont::Medium, u"500"_s, u"Lead paragraphs, the wordmark, emphasis inside body."_s},
        Weight{QFont::DemiBold, u"600"_s, u"Buttons, names, table headers, anything clickable."_s},
        Weight{QFont::Bold, u"700"_s, u"Headlines. Nothing smaller than 24px."_s},
    };
    return tiles;
}

const QStringList& yes()
{
    static const QStringList notes{
        u"told you."_s,
        u"tear here \u2192"_s,
        u"Constantly funny is exhausting."_s,
        u"Nothing at the bottom. Ever."_s,
    };
    return notes;
}

const QStringList& never()
{
    static const QStringList lines{
        u"Your invoice total is \u20AA12,100 due on the 15th"_s,
        u"Error: connection refused"_s,
        u"Delete Workspace"_s,
    };
    return lines;
}

const std::array<Lockup, 3>& lockups()
{
    static const std::array<Lockup, 3> tiles{
        Lockup{tokens::white, tokens::ink},
        Lockup{tokens::ink, tokens::white},
        Lockup{tokens::magma, tokens::white},
    };
    return tiles;
}

double Lockup::border() const
{
    return background == tokens::white ? 1.5 : 0;
}

QList<double> drawTilts(Random& random)
{
    QList<double> tilts;
    for (qsizetype i = 0; i < yes().size(); ++i)
        tilts << random.closed(kTiltLeast, kTiltMost);
    return tilts;
}

// ---- Chapter -------------------------------------------------------------------------

Chapter::Chapter(QObject* parent) : StoreChapter(parent), m_notes(new RowModel("note", this)) {}

void Chapter::componentComplete()
{
    redraw();
}

void Chapter::setSpecimen(const QString& specimen)
{
    if (specimen == m_specimen)
        return;
    m_specimen = specimen;
    emit specimenChanged();
    redraw();
}

QString Chapter::warning()
{
    return missingSansWarning(Fonts::hasSans());
}

QVariantList Chapter::ramp()
{
    QVariantList rows;
    for (const Step& step : steps())
        rows << QVariant::fromValue(RampRow{step.name, meta(step), step.use, sample(step)});
    return rows;
}

LineFit Chapter::fitRow(int row, double available)
{
    if (row < 0 || row >= int(steps().size()))
        return {};
    return fit(sample(steps()[std::size_t(row)]), available);
}

void Chapter::redraw()
{
    m_tilts = drawTilts(*services().random);
    QList<Note> rows;
    const QStringList& lines = yes();
    for (qsizetype i = 0; i < lines.size(); ++i)
        rows << Note{lines[i], m_tilts.value(i)};
    m_notes->setRows(rows);
    emit tiltsChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Type does"_s,
        u"the heavy lifting."_s,
        u"Three faces, each with one job. Google Sans carries the meaning. Square Peg leaves the notes. JetBrains Mono "
        u"reads the diff. Hierarchy comes from size and space before it comes from weight."_s,
        u"08-map"_s,
        u"Big, then small."_s,
        u"If it needs a decoration to be interesting, the sentence isn\u2019t finished."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Three faces. Type your own line."_s,
                u"Same words in all three. Notice which one you trust, which one you\u2019d smile at, and which one "
                u"you\u2019d paste into a terminal."_s},
        SectionHead{u"02"_s, u"The scale."_s,
                u"Seven sizes. On the web Display is fluid; here it is one size, because a window is not a phone."_s},
        SectionHead{u"03"_s, u"Four weights. Each earns its place."_s,
                u"Bold is for headlines. If a body sentence needs bold to be noticed, move it up the page instead."_s},
        SectionHead{u"04"_s, u"Square Peg has rules."_s,
                u"It is a margin note, not a typeface for content. Six words or fewer. Never carries information "
                u"you\u2019d be sorry to lose. Never on a bad day."_s},
        SectionHead{u"05"_s, u"The wordmark is its own face."_s,
                u"The lockup uses a dedicated wordmark font, weight 500, next to the mark. It is never typed in Google "
                u"Sans, and the mark is never coloured outside ink, white and Magma."_s},
    };
    return sections;
}

const std::array<Rule, 3>& lockupRules()
{
    static const std::array<Rule, 3> rows{{
        Rule{u"Mark height \u2248 the cap height of the wordmark. Gap \u2248 0.35 of the mark."_s, u""_s},
        Rule{u"Clear space around the mark \u2265 the height of its spore."_s, u""_s},
        Rule{u"Never stretch, never add effects, never put the ink mark on a dark ground. Use the white one."_s, u""_s},
    }};
    return rows;
}

} // namespace ormsel::type
