#include "Guidemark/chapters/colour/colour.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselCore/text.h"
#include "OrmselUI/design/tokens.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ormsel::colour {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor alpha(QRgb token, double opacity)
{
    QColor c = QColor::fromRgb(token);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace

QString code(quint32 rgb)
{
    return u"#"_s + text::hex6(rgb & 0xFFFFFFu);
}

double luminance(quint32 rgb)
{
    const int red = int((rgb >> 16) & 255);
    const int green = int((rgb >> 8) & 255);
    const int blue = int(rgb & 255);
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double contrast(quint32 a, quint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString copiedLine(const Chip& chip)
{
    return u"Copied "_s + code(chip.hex) + (chip.name == u"Magma" ? u". Use it like punctuation."_s : u"."_s);
}

QColor White::ink() const
{
    return QColor::fromRgb(rgb == 0x0B0B0D ? tokens::white : tokens::ink);
}

QColor White::ring() const
{
    return no ? alpha(tokens::error, 0.5) : QColor::fromRgb(tokens::mist);
}

Verdict mark(bool passed)
{
    return passed ? Verdict{u"pass"_s, QColor::fromRgb(tokens::success)}
                  : Verdict{u"fail"_s, QColor::fromRgb(tokens::error)};
}

QString Pair::label() const
{
    return code(foreground) + u" on "_s + code(background);
}

QString Pair::ratioText() const
{
    return text::fixed2(ratio());
}

QString doseValue(double dose)
{
    return QString::number(qint64(std::trunc(dose))) + u'%';
}

QString doseNote(double dose)
{
    if (dose == 0)
        return u"no signature. it could be anyone."_s;
    if (dose <= 15)
        return u"one strike. this is the dose."_s;
    if (dose <= 40)
        return u"getting loud. every badge shouts."_s;
    if (dose <= 75)
        return u"wallpaper. the button disappeared."_s;
    return u"a fire. nothing means anything."_s;
}

DoseMock doseMock(double d)
{
    const QColor magma = QColor::fromRgb(tokens::magma);
    const QColor ink = QColor::fromRgb(tokens::ink);
    const QColor white = QColor::fromRgb(tokens::white);
    const QColor soft = QColor::fromRgb(tokens::soft);
    const QColor mist = QColor::fromRgb(tokens::mist);
    const QColor none = alpha(tokens::magma, 0);

    DoseMock m;
    m.word = d > 0.02 ? magma : ink;
    m.leadInk = d > 0.05 ? magma : ink;
    m.badgeInk = d > 0.3 ? white : ink;
    m.badgeFill = d > 0.3 ? magma : soft;
    m.mark = d > 0.4 ? magma : ink;
    m.leadFill = d > 0.5 ? alpha(tokens::magma, 0.15) : soft;
    m.sendBack = d > 0.5 ? magma : ink;
    m.hairline = d > 0.6 ? alpha(tokens::magma, 0.3) : mist;
    m.navInk = ink;
    m.navFill = d > 0.75 ? alpha(tokens::magma, 0.08) : none;
    m.main = d > 0.75 ? alpha(tokens::magma, std::min(d, 1.0) - 0.7) : white;
    m.approveFill = d > 0.75 ? alpha(tokens::magma, 0.5) : magma;
    m.sidebar = d > 0.9 ? alpha(tokens::magma, 0.12) : soft;
    return m;
}

// ---- Chapter -----------------------------------------------------------------

Chapter::Chapter(QObject* parent) : StoreChapter(parent) {}

Pasteboard& Chapter::pasteboard() const
{
    return m_pasteboard ? *m_pasteboard : Book::pasteboardOf(this);
}

void Chapter::copy(int position)
{
    if (position < 0 || position >= int(colour::chips().size()))
        return;
    const Chip& chip = colour::chips()[std::size_t(position)];
    Pasteboard& board = pasteboard();
    board.clear();
    board.setText(code(chip.hex));
    // The clipboard reports nothing back, so the line goes out whatever became of the copy.
    if (comm())
        comm()->say({.text = copiedLine(chip), .stakes = Stakes::Low, .by = Actor::hq()});
}

void Chapter::setDose(double dose)
{
    if (std::isnan(dose))
        return;
    dose = std::clamp(dose, kDoseMin, kDoseMax);
    if (dose == m_dose)
        return;
    m_dose = dose;
    emit doseChanged();
}

void Chapter::nudge(int steps)
{
    setDose(m_dose + steps * kDoseKeyStep);
}

QStringList Chapter::contrastHeads()
{
    QStringList heads;
    for (QStringView head : colour::contrastHeadings())
        heads << head.toString();
    return heads;
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"White canvas."_s,
        u"Magma strike."_s,
        u"A tiny palette on purpose: ink on white, one red that means something, and a few signals that stay in their "
        u"lane. Personality comes from composition and copy, not from colouring things in."_s,
        u"20-watering"_s,
        u"A little goes far."_s,
        u"Use Magma like punctuation. If the sentence has three exclamation marks, the sentence is the problem."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"The chips. Click to copy."_s,
                    u"Eleven values. Each one has a job description. If you need a twelfth, you probably need a better "
                    u"sentence."_s},
        SectionHead{u"02"_s, u"The dose."_s,
                    u"How much Magma is right? Slide it and watch the same screen go from anonymous to signature to "
                    u"wallpaper."_s},
        SectionHead{u"03"_s, u"White means white."_s,
                    u"No dirty cream, no fake paper, no \u201Cwarm premium\u201D. Dark bands are punctuation: the hero, the "
                    u"rule, a decision. Not a rhythm."_s},
        SectionHead{u"04"_s, u"Contrast, computed, not promised."_s,
                    u"WCAG AA: 4.5 for text, 3 for large text and UI. The one that fails is the rule you already know: "
                    u"Magma is a fill, not a body colour."_s},
    };
    return sections;
}

const std::array<Chip, 11>& chips()
{
    static const std::array<Chip, 11> rows{{
        {u"Magma"_s, 0xE61924, u"The signature. Primary actions, one word, one strike per viewport."_s, 0xFFFFFF},
        {u"Ink"_s, 0x0B0B0D, u"Text, marks, dark bands, decision bubbles."_s, 0xFFFFFF},
        {u"White"_s, 0xFFFFFF, u"The canvas. Always. Never cream."_s, 0x0B0B0D},
        {u"Slate"_s, 0x6B7280, u"Secondary text, timestamps, labels."_s, 0xFFFFFF},
        {u"Mist"_s, 0xE5E7EB, u"Hairlines, borders, dividers."_s, 0x0B0B0D},
        {u"Soft"_s, 0xF6F7F9, u"Quiet surfaces. The generic side of a comparison."_s, 0x0B0B0D},
        {u"Rose"_s, 0xFFE5EA, u"The note, the marked row, a warm nudge."_s, 0x0B0B0D},
        {u"Success"_s, 0x16A34A, u"Good stuff. A dot, a tick, never a wall."_s, 0xFFFFFF},
        {u"Warning"_s, 0xF59E0B, u"Heads up. The bolt on a signal."_s, 0x0B0B0D},
        {u"Error"_s, 0xEF4444, u"Fix this. Field errors, failure rings."_s, 0xFFFFFF},
        {u"Info"_s, 0x3B82F6, u"Neutral notice. The \u201Cwatching\u201D state."_s, 0xFFFFFF},
    }};
    return rows;
}

const std::array<White, 4>& whites()
{
    static const std::array<White, 4> rows{{
        {0xFFFFFF, u"#FFFFFF"_s, u"the canvas"_s, false},
        {0xFAF7F2, u"#FAF7F2"_s, u"cream. no."_s, true},
        {0xF5EFE6, u"#F5EFE6"_s, u"\u201Cpremium paper\u201D. no."_s, true},
        {0x0B0B0D, u"#0B0B0D"_s, u"a band, once per page"_s, false},
    }};
    return rows;
}

const std::array<Pair, 7>& pairs()
{
    static const std::array<Pair, 7> rows{{
        {0x0B0B0D, 0xFFFFFF, u"Body text"_s},
        {0x6B7280, 0xFFFFFF, u"Secondary text"_s},
        {0xFFFFFF, 0xE61924, u"Text on a Magma button"_s},
        {0xE61924, 0xFFFFFF, u"Magma as text on white"_s},
        {0xFFFFFF, 0x0B0B0D, u"Text on ink"_s},
        {0xE61924, 0x0B0B0D, u"Magma on ink (the incident tag)"_s},
        {0x0B0B0D, 0xFFE5EA, u"Text on the note"_s},
    }};
    return rows;
}

const std::array<NavItem, 4>& navItems()
{
    static const std::array<NavItem, 4> rows{{
        {u"Pre-work"_s, true},
        {u"Work"_s, false},
        {u"Post-work"_s, false},
        {u"Releases"_s, false},
    }};
    return rows;
}

const std::array<WorkRow, 3>& workRows()
{
    static const std::array<WorkRow, 3> rows{{
        {u"Message retry reliability"_s, u"High"_s},
        {u"Audience export cleanup"_s, u"Medium"_s},
        {u"Plaqo membership MVP"_s, u"Blocked"_s},
    }};
    return rows;
}

MockWords mockWords()
{
    static const MockWords row{
        u"Ormsel"_s, u"Talo, here\u2019s what needs a "_s, u"decision"_s, u"."_s, u"Approve Release"_s, u"Send It Back"_s,
    };
    return row;
}

const std::array<QString, 5>& contrastHeadings()
{
    static const std::array<QString, 5> rows{u"Use"_s, u"Pair"_s, u"Ratio"_s, u"Text"_s, u"Large / UI"_s};
    return rows;
}

} // namespace ormsel::colour
