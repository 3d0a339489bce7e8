/*
 * Tests the colour chapter at three levels: pure functions (luminance, contrast, the Pair
 * verdicts, doseMock), a bare Chapter driven with a manual clock and a recorded pasteboard, and
 * QML views loaded into a harness window through Section. Section builds a ManualTime, a
 * ScriptedRandom and a RecordedPasteboard into a Book and attaches that book to the harness engine
 * before loading a view, so the QML's Book.comm is a Comm whose clock and pasteboard the test
 * controls. The over and near helpers predict blended pixel colours for the easing test. The last
 * test goes to the real desktop clipboard through systemPasteboard.
 */
#include "Guidemark/chapters/colour/colour.h"

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/kit/cast.h"
#include "OrmselUI/controls/react.h"
#include "OrmselUI/text/strike.h"
#include "OrmselUI/design/tokens.h"
#include "bookwindow.h"
#include "manualtime.h"
#include "quickharness.h"
#include "recordedpasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <cmath>

using namespace ormsel;
using namespace ormsel::colour;
using namespace Qt::StringLiterals;

namespace {

// Magma with `opacity` as its alpha, built through Tokens::alpha; the dose rows build their
// expected colours from it, e.g. magmaAt(0.3) for loud hairlines.
QColor magmaAt(double opacity)
{
    return Tokens::alpha(Tokens::magma(), opacity);
}

// `top` laid over an opaque `bottom`.
QColor over(const QColor& top, const QColor& bottom)
{
    // Straight alpha blend per channel, t*a + b*(1 - a), rounded to the nearest integer; the
    // result is opaque and bottom's alpha is ignored. E.g. magma's red 230 at a = 0.5 over white's
    // 255 gives 242.5, which lround takes to 243.
    const double a = top.alphaF();
    const auto mix = [a](double t, double b) { return int(std::lround(t * a + b * (1 - a))); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

// Compares red, green and blue only, each within `by` (3 unless given), so alpha plays no part and
// small rounding differences between a rendered pixel and over() still pass.
bool near(const QColor& a, const QColor& b, int by = 3)
{
    return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by &&
           std::abs(a.blue() - b.blue()) <= by;
}

// A section of the chapter in a window, on a book whose pasteboard and time
// belong to the test.
struct Section {
    testing::ManualTime time;
    // Handed to time.services below, so any random draw through those services gets the scripted
    // values 0.9 and 0.5.
    testing::ScriptedRandom random{{0.9, 0.5}};
    testing::RecordedPasteboard pasteboard;
    testing::QuickHarness ui;
    // Members initialise in declaration order, so time, random and pasteboard already exist when
    // the book takes time.services(&random) and &pasteboard.
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(&random), Router(), &pasteboard}};

    // Attaching comes before any open() call, so a loaded view that reads Book.comm finds this
    // book.
    Section() { Book::attach(ui.engine(), book); }
    bool open(const QByteArray& type, int width, int height)
    {
        // Builds the QML source in place: the two imports, then an instance of `type` with the
        // given width whose chapter is a ColourChapter on Book.comm, loaded into a window of width
        // by height; the result is whatever ui.load reports.
        return ui.load("import Guidemark\nimport Guidemark.chapters.colour\n" + type + " { width: " + QByteArray::number(width) +
                           "; chapter: ColourChapter { comm: Book.comm } }",
                       QSize(width, height));
    }
    // Reads the Chapter back from the loaded root's chapter property; qvariant_cast gives null if
    // that property holds no Chapter.
    Chapter* chapter() const { return qvariant_cast<Chapter*>(ui.root()->property("chapter")); }
    Comm& comm() { return *book.comm(); }
};

// What the texts under `item` show, in the order they are drawn.
QStringList textsIn(const QQuickItem* item)
{
    QStringList texts;
    // Pre-order walk: each child's own text comes before the texts nested inside it, and siblings
    // keep childItems order, which the test takes as draw order.
    for (const QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickText"))
            texts << child->property("text").toString();
        texts << textsIn(child);
    }
    return texts;
}

const ReactState* reactionOf(QQuickItem* chip)
{
    // A null chip gives null; otherwise the first ReactState found among the chip's descendants,
    // which may also be null.
    return chip ? chip->findChild<ReactState*>() : nullptr;
}

} // namespace

// Each _data slot supplies rows to the test slot of the same name; the other slots run once.
class ColourTest : public QObject {
    Q_OBJECT
private slots:
    void contrastIsComputedFromThePair_data();
    void contrastIsComputedFromThePair();
    void verdictsReadTheExactRatio_data();
    void verdictsReadTheExactRatio();
    void luminanceBendsAtItsThreshold_data();
    void luminanceBendsAtItsThreshold();
    void aChipCopiesItsCodeAndSaysSo_data();
    void aChipCopiesItsCodeAndSaysSo();
    void everyClickCopiesSaysAndThrowsTheWord();
    void anIncidentSilencesTheWordNotTheLine();
    void onlyTheForbiddenWhitesAreStruck_data();
    void onlyTheForbiddenWhitesAreStruck();
    void theCaptionJudgesTheDoseItself_data();
    void theCaptionJudgesTheDoseItself();
    void theDoseStaysInItsRange();
    void theMockChangesJustAboveEachThreshold_data();
    void theMockChangesJustAboveEachThreshold();
    void theMainColumnTintFollowsTheDose();
    void anArrowKeyMovesTheDoseByOne();
    void aDragMovesTheDoseWithoutSteps();
    void theMockEasesToItsNewColours();
    void eachVisitStartsAtTwelve();
    void theClipboardHoldsOnlyPlainText();
};

// ---- contrast --------------------------------------------------------------------

void ColourTest::contrastIsComputedFromThePair_data()
{
    // position indexes Chapter::pairs(); label, ratio and the two verdict words are the exact
    // strings the table must show.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("large");
    QTest::newRow("body text") << 0 << u"#0B0B0D on #FFFFFF"_s << u"19.66"_s << u"pass"_s << u"pass"_s;
    QTest::newRow("secondary text") << 1 << u"#6B7280 on #FFFFFF"_s << u"4.83"_s << u"pass"_s << u"pass"_s;
    QTest::newRow("text on a magma button") << 2 << u"#FFFFFF on #E61924"_s << u"4.64"_s << u"pass"_s << u"pass"_s;
    QTest::newRow("magma as text on white") << 3 << u"#E61924 on #FFFFFF"_s << u"4.64"_s << u"pass"_s << u"pass"_s;
    QTest::newRow("text on ink") << 4 << u"#FFFFFF on #0B0B0D"_s << u"19.66"_s << u"pass"_s << u"pass"_s;
    // The one row whose verdicts differ: 4.24 is under the 4.5 text bar but over the 3.0
    // large-text bar.
    QTest::newRow("magma on ink fails as text") << 5 << u"#E61924 on #0B0B0D"_s << u"4.24"_s << u"fail"_s << u"pass"_s;
    QTest::newRow("text on the note") << 6 << u"#0B0B0D on #FFE5EA"_s << u"16.53"_s << u"pass"_s << u"pass"_s;
}

// The table shows what the two colours give, both ways round the same.
void ColourTest::contrastIsComputedFromThePair()
{
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QString, ratio);
    QFETCH(QString, text);
    QFETCH(QString, large);

    // Pairs come back as QVariants and are unpacked to Pair by value.
    const auto row = Chapter::pairs().at(position).value<Pair>();
    QCOMPARE(row.label(), label);
    QCOMPARE(row.ratioText(), ratio);
    QCOMPARE(row.textVerdict().word, text);
    QCOMPARE(row.largeVerdict().word, large);
    // The verdict colour goes with the word: success for pass, error for anything else.
    QCOMPARE(row.textVerdict().color, text == u"pass" ? Tokens::success() : Tokens::error());
    // The arguments go background first while the label reads foreground on background, so
    // equality here shows contrast gives the same ratio with the pair swapped.
    QCOMPARE(row.ratio(), contrast(row.background, row.foreground));
}

void ColourTest::verdictsReadTheExactRatio_data()
{
    QTest::addColumn<quint32>("foreground");
    QTest::addColumn<quint32>("background");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("large");
    // Shows 4.50 once rounded but sits just below 4.5, so text fails while the 3.0 large bar still
    // passes.
    QTest::newRow("shown as 4.50, still short of it") << 0x006FFBu << 0xFFFFFFu << u"4.50"_s << false << true;
    // The same against 3.0: shown as 3.00 but under it, so both verdicts fail.
    QTest::newRow("shown as 3.00, still short of it") << 0x003AFBu << 0x000000u << u"3.00"_s << false << false;
    QTest::newRow("white on black") << 0xFFFFFFu << 0x000000u << u"21.00"_s << true << true;
    // Equal colours have equal luminance, so the ratio is exactly 1.00 and neither bar is met.
    QTest::newRow("a colour on itself") << 0xE61924u << 0xE61924u << u"1.00"_s << false << false;
}

// Rounded for the eye only: a pair that shows 4.50 but is below it fails.
void ColourTest::verdictsReadTheExactRatio()
{
    QFETCH(quint32, foreground);
    QFETCH(quint32, background);
    QFETCH(QString, shown);
    QFETCH(bool, text);
    QFETCH(bool, large);

    // The label is only a name for the probe; none of the checks read it.
    const Pair pair{foreground, background, u"probe"_s};
    QCOMPARE(pair.ratioText(), shown);
    // Verdicts are compared whole against mark(), so word and colour must both match what mark
    // gives for the expected bool.
    QCOMPARE(pair.textVerdict(), mark(text));
    QCOMPARE(pair.largeVerdict(), mark(large));
}

void ColourTest::luminanceBendsAtItsThreshold_data()
{
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<double>("expected");
    QTest::newRow("black") << 0x000000u << 0.0;
    QTest::newRow("white") << 0xFFFFFFu << 1.0;
    // A grey has three equal channels and the weights add to 1, so luminance equals the linearised
    // channel: 10/255 ≈ 0.0392 divided by 12.92 ≈ 0.00304.
    QTest::newRow("10 of 255 is still on the straight part") << 0x0A0A0Au << (10 / 255.0) / 12.92;
    // 11/255 ≈ 0.0431 is past the cut and takes ((c + 0.055) / 1.055)^2.4 ≈ 0.00335, so the cut
    // lies between 10 and 11.
    QTest::newRow("11 of 255 is on the curve") << 0x0B0B0Bu << std::pow((11 / 255.0 + 0.055) / 1.055, 2.4);
    // Pure green gives its weight alone: a full channel linearises to 1 and the zero channels add
    // nothing.
    QTest::newRow("green weighs most") << 0x00FF00u << 0.7152;
    QTest::newRow("blue weighs least") << 0x0000FFu << 0.0722;
    // Bits above the low 24 are ignored, so 0xFF000000 reads as black.
    QTest::newRow("the top byte is not a colour") << 0xFF000000u << 0.0;
}

void ColourTest::luminanceBendsAtItsThreshold()
{
    QFETCH(quint32, rgb);
    QFETCH(double, expected);
    // QCOMPARE on doubles is a fuzzy comparison, so the expected values must agree to relative
    // precision rather than bit for bit.
    QCOMPARE(luminance(rgb), expected);
}

// ---- the chips ---------------------------------------------------------------------

void ColourTest::aChipCopiesItsCodeAndSaysSo_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("said");
    QTest::addColumn<double>("edge");
    // The loop index becomes the chip position, so this list must run in the same order as
    // Chapter::chips().
    const QList<std::pair<QString, QString>> codes{
        {u"Magma"_s, u"#E61924"_s}, {u"Ink"_s, u"#0B0B0D"_s},     {u"White"_s, u"#FFFFFF"_s},
        {u"Slate"_s, u"#6B7280"_s}, {u"Mist"_s, u"#E5E7EB"_s},    {u"Soft"_s, u"#F6F7F9"_s},
        {u"Rose"_s, u"#FFE5EA"_s},  {u"Success"_s, u"#16A34A"_s}, {u"Warning"_s, u"#F59E0B"_s},
        {u"Error"_s, u"#EF4444"_s}, {u"Info"_s, u"#3B82F6"_s},
    };
    for (int i = 0; i < int(codes.size()); ++i) {
        const auto& [name, code] = codes[i];
        // Only Magma's line carries the second sentence; every other chip says "Copied <code>.".
        const QString said = name == u"Magma" ? u"Copied #E61924. Use it like punctuation."_s : u"Copied "_s + code + u'.';
        // Row names are the chip names; edge is 1.5 for White and 0 for every other chip.
        QTest::newRow(qPrintable(name)) << i << code << said << (name == u"White" ? 1.5 : 0.0);
    }
}

// The pasteboard is emptied, then holds the seven characters alone; the
// house says it in the corner at low stakes, with nothing else attached.
void ColourTest::aChipCopiesItsCodeAndSaysSo()
{
    QFETCH(int, position);
    QFETCH(QString, copied);
    QFETCH(QString, said);
    QFETCH(double, edge);

    // A bare Chapter with its own Comm and recorded pasteboard and no QML, so only copy() itself
    // is exercised.
    testing::ManualTime time;
    Comm comm{time.services()};
    testing::RecordedPasteboard pasteboard;
    Chapter chapter;
    chapter.setComm(&comm);
    chapter.setPasteboard(&pasteboard);

    const auto chip = Chapter::chips().at(position).value<Chip>();
    QCOMPARE(chip.codeText(), copied);
    QCOMPARE(chip.edge(), edge);

    // The copy is recorded as two steps, "clear" followed by "text:<code>", which shows the
    // pasteboard is emptied before it is written.
    chapter.copy(position);
    QCOMPARE(pasteboard.steps, (QStringList{u"clear"_s, u"text:"_s + copied}));
    QCOMPARE(comm.items().size(), 1);
    const Ack& ack = comm.items().first();
    QCOMPARE(ack.text, said);
    QCOMPARE(ack.stakes, Stakes::Low);
    QCOMPARE(ack.by, Actor::hq());
    QVERIFY(ack.actions.isEmpty());
    // Every optional Ack field is empty, so the line carries no status, origin, route, trace or
    // follow-up.
    QVERIFY(!ack.nextUpdate && !ack.origin && !ack.via && !ack.trace && !ack.more);

    // The line goes by itself, as every low-stakes line does.
    time.advance(3.4);
    QVERIFY(comm.items().isEmpty());
}

// Clicks on the chip itself: one, then a double click that counts as two,
// each copying, saying and throwing "Copied." from the same chip.
void ColourTest::everyClickCopiesSaysAndThrowsTheWord()
{
    Section s;
    QVERIFY(s.open("ColourChips", 800, 760));
    QQuickItem* magma = s.ui.item(u"chip-Magma"_s);
    QVERIFY(magma);
    QVERIFY(magma->height() >= 92);
    // The chip draws its name first and its code second.
    QCOMPARE(textsIn(magma), (QStringList{u"Magma"_s, u"#E61924"_s}));
    const ReactState* react = reactionOf(magma);
    QVERIFY(react);

    s.ui.click(magma);
    QCOMPARE(s.comm().bubbles().size(), 1);
    // seq counts the words thrown so far, so one click gives 1 and one "Copied." pop.
    QCOMPARE(react->seq(), 1);
    QCOMPARE(react->pops().first().text, u"Copied."_s);

    // The double click arrives as two clicks, so bubbles and seq both reach 3 and the pasteboard
    // holds six steps, a clear and a text for each of three copies.
    s.ui.doubleClick(magma);
    QCOMPARE(s.comm().bubbles().size(), 3);
    QCOMPARE(react->seq(), 3);
    QCOMPARE(s.pasteboard.steps.size(), 6);
    QCOMPARE(s.pasteboard.held, u"#E61924"_s);
    for (const Ack& ack : s.comm().bubbles())
        QCOMPARE(ack.text, u"Copied #E61924. Use it like punctuation."_s);

    s.ui.click(s.ui.item(u"chip-Ink"_s));
    QCOMPARE(s.pasteboard.held, u"#0B0B0D"_s);
    QCOMPARE(s.comm().bubbles().last().text, u"Copied #0B0B0D."_s);
    QCOMPARE(react->seq(), 3); // each chip throws its own words

    // The grid keeps to its minimum: at 800 wide, four columns of 170 and 14 between.
    QCOMPARE(s.ui.root()->property("columns").toInt(), 4);

    // Only the white chip draws an edge on the page.
    QQuickItem* white = s.ui.item(u"chip-White"_s);
    // Sampled at mid-width half a pixel below the top: White shows mist on its edge and white 3 px
    // in, while Magma is magma right up to its edge.
    QCOMPARE(s.ui.pixel(white, {white->width() / 2, 0.5}), Tokens::mist());
    QCOMPARE(s.ui.pixel(white, {white->width() / 2, 3}), Tokens::white());
    QCOMPARE(s.ui.pixel(magma, {magma->width() / 2, 0.5}), Tokens::magma());
}

void ColourTest::anIncidentSilencesTheWordNotTheLine()
{
    Section s;
    QVERIFY(s.open("ColourChips", 800, 760));
    // The incident must leave comm serious before the click, or the check on seq below would prove
    // nothing.
    s.comm().send(cast::incident());
    QVERIFY(s.comm().serious());

    QQuickItem* rose = s.ui.item(u"chip-Rose"_s);
    s.ui.click(rose);
    // With comm serious the chip throws no word, seq staying 0, yet the copy and its line still
    // happen.
    QCOMPARE(reactionOf(rose)->seq(), 0);
    QCOMPARE(s.pasteboard.held, u"#FFE5EA"_s);
    // One bubble and it is the copy line, so the incident does not appear among bubbles().
    QCOMPARE(s.comm().bubbles().size(), 1);
    QCOMPARE(s.comm().bubbles().first().text, u"Copied #FFE5EA."_s);
}

// ---- the whites --------------------------------------------------------------------

void ColourTest::onlyTheForbiddenWhitesAreStruck_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("struck");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ring");
    // A struck tile's ring is the error colour at half opacity; unstruck tiles keep mist.
    const QColor halfError = Tokens::alpha(Tokens::error(), 0.5);
    QTest::newRow("the canvas") << u"#FFFFFF"_s << false << Tokens::ink() << Tokens::mist();
    QTest::newRow("cream") << u"#FAF7F2"_s << true << Tokens::ink() << halfError;
    QTest::newRow("premium paper") << u"#F5EFE6"_s << true << Tokens::ink() << halfError;
    // The dark band is not struck and its label is white instead of ink.
    QTest::newRow("the ink band prints in white") << u"#0B0B0D"_s << false << Tokens::white() << Tokens::mist();
}

void ColourTest::onlyTheForbiddenWhitesAreStruck()
{
    QFETCH(QString, code);
    QFETCH(bool, struck);
    QFETCH(QColor, ink);
    QFETCH(QColor, ring);

    Section s;
    QVERIFY(s.open("ColourWhites", 900, 160));
    QQuickItem* tile = s.ui.item(u"white-"_s + code);
    QVERIFY(tile);
    // The four tiles share 900 less 36, so each is (900 - 36) / 4 = 216 wide.
    QCOMPARE(tile->width(), (900 - 36) / 4.0);
    // Compared as upper-case #RRGGBB, the form the codes are written in.
    QCOMPARE(tile->property("color").value<QColor>().name(QColor::HexRgb).toUpper(), code);
    // The border is a grouped QObject property, so its colour is read from that object.
    QCOMPARE(tile->property("border").value<QObject*>()->property("color").value<QColor>(), ring);

    // The label is the descendant named "code" anywhere under the tile.
    QQuickItem* label = tile->findChild<QQuickItem*>(u"code"_s);
    QCOMPARE(label->property("color").value<QColor>(), ink);
    // A white never struck carries no strike at all.
    auto* strike = label->findChild<StrikeLines*>();
    // A StrikeLines child exists only on struck tiles, and there it is visible, magma and a single
    // line.
    QCOMPARE(strike != nullptr, struck);
    if (struck) {
        QVERIFY(strike->isVisible());
        QCOMPARE(strike->color(), Tokens::magma());
        QCOMPARE(strike->count(), 1);
    }
}

// ---- the dose ----------------------------------------------------------------------

void ColourTest::theCaptionJudgesTheDoseItself_data()
{
    QTest::addColumn<double>("dose");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    const QString none = u"no signature. it could be anyone."_s;
    const QString strike = u"one strike. this is the dose."_s;
    const QString loud = u"getting loud. every badge shouts."_s;
    const QString wallpaper = u"wallpaper. the button disappeared."_s;
    const QString fire = u"a fire. nothing means anything."_s;
    // The value text truncates toward zero while the caption reads the exact dose, so 0.4 shows 0%
    // but is already "one strike", and only exactly 0 gets "no signature".
    QTest::newRow("0") << 0.0 << u"0%"_s << none;
    QTest::newRow("0.4: not nothing, though it shows 0%") << 0.4 << u"0%"_s << strike;
    QTest::newRow("12") << 12.0 << u"12%"_s << strike;
    QTest::newRow("12.9 is cut, not rounded") << 12.9 << u"12%"_s << strike;
    // Each band includes its upper bound: 15, 40 and 75 keep the lower caption, and anything
    // above, even 15.4 or 40.01, moves up a band.
    QTest::newRow("exactly 15") << 15.0 << u"15%"_s << strike;
    QTest::newRow("15.4 shows 15% and is already loud") << 15.4 << u"15%"_s << loud;
    QTest::newRow("exactly 40") << 40.0 << u"40%"_s << loud;
    QTest::newRow("40.01") << 40.01 << u"40%"_s << wallpaper;
    QTest::newRow("exactly 75") << 75.0 << u"75%"_s << wallpaper;
    QTest::newRow("75.01") << 75.01 << u"75%"_s << fire;
    QTest::newRow("99.9 shows 99%") << 99.9 << u"99%"_s << fire;
    QTest::newRow("100") << 100.0 << u"100%"_s << fire;
}

void ColourTest::theCaptionJudgesTheDoseItself()
{
    QFETCH(double, dose);
    QFETCH(QString, value);
    QFETCH(QString, caption);

    Chapter chapter;
    chapter.setDose(dose);
    // An in-range dose is stored as given, not rounded to a whole percent.
    QCOMPARE(chapter.dose(), dose);
    QCOMPARE(chapter.doseValueText(), value);
    QCOMPARE(chapter.doseNoteText(), caption);
}

void ColourTest::theDoseStaysInItsRange()
{
    Chapter chapter;
    // A fresh Chapter starts at 12.
    QCOMPARE(chapter.dose(), 12.0);
    // Out-of-range values clamp to 0..100, and nudge cannot step past either end.
    chapter.setDose(140);
    QCOMPARE(chapter.dose(), 100.0);
    chapter.nudge(1);
    QCOMPARE(chapter.dose(), 100.0);
    chapter.setDose(-3);
    QCOMPARE(chapter.dose(), 0.0);
    chapter.nudge(-1);
    QCOMPARE(chapter.dose(), 0.0);
    // A NaN dose is stored as 0 rather than carried through.
    chapter.setDose(std::nan(""));
    QCOMPARE(chapter.dose(), 0.0);
}

void ColourTest::theMockChangesJustAboveEachThreshold_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QColor>("quiet");
    QTest::addColumn<QColor>("loud");
    const QColor magma = Tokens::magma();
    const QColor ink = Tokens::ink();
    // threshold is a dose in percent; part names a DoseMock property; quiet is its colour at or
    // below the threshold and loud its colour just above.
    QTest::newRow("decision") << 2.0 << QByteArray("word") << ink << magma;
    QTest::newRow("Pre-work text") << 5.0 << QByteArray("leadInk") << ink << magma;
    // Badges switch fill and ink together at 30: soft to magma behind, ink to white on top.
    QTest::newRow("badges") << 30.0 << QByteArray("badgeFill") << Tokens::soft() << magma;
    QTest::newRow("badge text") << 30.0 << QByteArray("badgeInk") << ink << Tokens::white();
    QTest::newRow("brand mark") << 40.0 << QByteArray("mark") << ink << magma;
    QTest::newRow("Pre-work ground") << 50.0 << QByteArray("leadFill") << Tokens::soft() << magmaAt(0.15);
    QTest::newRow("Send It Back") << 50.0 << QByteArray("sendBack") << ink << magma;
    QTest::newRow("hairlines") << 60.0 << QByteArray("hairline") << Tokens::mist() << magmaAt(0.3);
    // magmaAt(0) is fully transparent magma, so the other items carry no visible fill until past
    // 75.
    QTest::newRow("other items") << 75.0 << QByteArray("navFill") << magmaAt(0) << magmaAt(0.08);
    QTest::newRow("Approve Release") << 75.0 << QByteArray("approveFill") << magma << magmaAt(0.5);
    // Just above 75 the main tint is magma at 0.7501 - 0.7 = 0.0501; the row builds it the same
    // way, 0.75 - 0.7 + 1e-4.
    QTest::newRow("main column") << 75.0 << QByteArray("main") << Tokens::white() << magmaAt(0.75 - 0.7 + 1e-4);
    QTest::newRow("sidebar") << 90.0 << QByteArray("sidebar") << Tokens::soft() << magmaAt(0.12);
}

// At the threshold the quiet colour holds; a hair above it the loud one,
// and it stays loud to the end.
void ColourTest::theMockChangesJustAboveEachThreshold()
{
    QFETCH(double, threshold);
    QFETCH(QByteArray, part);
    QFETCH(QColor, quiet);
    QFETCH(QColor, loud);

    // Reads the named property off a DoseMock value through staticMetaObject, so one test covers
    // every part; doseMock takes a fraction, hence dose / 100.
    const auto read = [&](double dose) {
        const DoseMock mock = doseMock(dose / 100);
        return DoseMock::staticMetaObject.property(DoseMock::staticMetaObject.indexOfProperty(part))
            .readOnGadget(&mock)
            .value<QColor>();
    };
    QCOMPARE(read(0), quiet);
    QCOMPARE(read(threshold), quiet);
    QCOMPARE(read(threshold + 0.01), loud);
    // Main is left out of the check at 100 because its tint keeps growing with the dose, reaching
    // 0.3 there rather than the 0.0501 just above 75.
    if (part != "main")
        QCOMPARE(read(100), loud);
    // The other three items never turn red themselves.
    QCOMPARE(doseMock(1).navInk, Tokens::ink());
}

void ColourTest::theMainColumnTintFollowsTheDose()
{
    // Above 75 the tint is the dose less 70, as an opacity of magma.
    QCOMPARE(doseMock(0.75).main, Tokens::white());
    // Tint alpha is dose minus 0.7 once past 0.75: 0.9 gives 0.2 and 1 gives 0.3, while exactly
    // 0.75 is still plain white.
    QVERIFY(std::abs(doseMock(0.7501).main.alphaF() - 0.0501) < 1e-3);
    QVERIFY(std::abs(doseMock(0.9).main.alphaF() - 0.2) < 1e-3);
    QVERIFY(std::abs(doseMock(1).main.alphaF() - 0.3) < 1e-3);
    // rgb() drops alpha, so this checks the tint's hue is magma's whatever its opacity.
    QCOMPARE(doseMock(1).main.rgb(), Tokens::magma().rgb());

    // At 12 only "decision" and "Pre-work" are red, and Approve Release is
    // the one full fill; at 0 it still is.
    const DoseMock start = doseMock(0.12);
    QCOMPARE(start.word, Tokens::magma());
    QCOMPARE(start.leadInk, Tokens::magma());
    QCOMPARE(start.mark, Tokens::ink());
    QCOMPARE(start.approveFill, Tokens::magma());
    QCOMPARE(doseMock(0).approveFill, Tokens::magma());
    QCOMPARE(doseMock(0).word, Tokens::ink());
}

void ColourTest::anArrowKeyMovesTheDoseByOne()
{
    Section s;
    QVERIFY(s.open("ColourDose", 900, 480));
    QQuickItem* slider = s.ui.item(u"doseSlider"_s);
    QVERIFY(slider);
    QCOMPARE(slider->width(), 260.0);
    slider->forceActiveFocus();
    Chapter* chapter = s.chapter();

    // Right and Up each add 1, Left and Down each take 1: 12 goes to 13, 14, then 11.
    s.ui.key(Qt::Key_Right);
    QCOMPARE(chapter->dose(), 13.0);
    // The slider's value follows the chapter's dose.
    QCOMPARE(slider->property("value").toDouble(), 13.0);
    s.ui.key(Qt::Key_Up);
    QCOMPARE(chapter->dose(), 14.0);
    s.ui.key(Qt::Key_Left);
    s.ui.key(Qt::Key_Left);
    s.ui.key(Qt::Key_Down);
    QCOMPARE(chapter->dose(), 11.0);
    QCOMPARE(s.ui.item(u"doseValue"_s)->property("text").toString(), u"11%"_s);

    // A step right from 99.5 would give 100.5; the dose clamps to 100 and the note moves to the
    // top caption.
    chapter->setDose(99.5);
    s.ui.key(Qt::Key_Right);
    QCOMPARE(chapter->dose(), 100.0);
    QCOMPARE(s.ui.item(u"doseNote"_s)->property("text").toString(), u"a fire. nothing means anything."_s);
}

void ColourTest::aDragMovesTheDoseWithoutSteps()
{
    Section s;
    QVERIFY(s.open("ColourDose", 900, 480));
    QQuickItem* slider = s.ui.item(u"doseSlider"_s);
    Chapter* chapter = s.chapter();
    const qreal knob = 20;
    // With a 20 px knob the centre travels width - 20, so dose d sits at x = 10 + travel * d /
    // 100; at 260 wide that is 240 px, about 0.417 dose per pixel.
    const qreal travel = slider->width() - knob;

    // Press on the track a little past a third of the way along and drag on.
    const auto along = [&](double dose) { return QPointF(knob / 2 + travel * dose / 100, slider->height() / 2); };
    s.ui.press(slider, along(33.3));
    // The move goes to the window at the mapped point and events are processed, so the drag is
    // seen before the release.
    QTest::mouseMove(s.ui.window(), s.ui.at(slider, along(47.77)));
    QCoreApplication::processEvents();
    s.ui.release(slider, along(47.77));
    // The pointer lands on whole pixels; the dose is wherever it landed, no step.
    QVERIFY2(std::abs(chapter->dose() - 47.77) < 100 / travel, qPrintable(QString::number(chapter->dose())));
    // A non-integer dose shows the drag is not snapped to whole numbers.
    QVERIFY(chapter->dose() != std::round(chapter->dose()));
    QCOMPARE(slider->property("value").toDouble(), chapter->dose());
}

// A change of dose fades each colour to its new value over 0.2 s on the
// ease-out; nothing jumps.
void ColourTest::theMockEasesToItsNewColours()
{
    Section s;
    QVERIFY(s.open("ColourDose", 900, 480));
    QQuickItem* approve = s.ui.item(u"approve"_s);
    QVERIFY(approve);
    // Sampled 4 px in from the left edge, halfway down the button.
    const QPointF inside(4, approve->height() / 2);
    // At the starting dose of 12 Approve is solid magma.
    QCOMPARE(s.ui.pixel(approve, inside), Tokens::magma());

    s.chapter()->setDose(76);
    // Magma at 50 % over the main column's faint tint on white.
    const DoseMock look = doseMock(0.76);
    // 76 is past 75, so Approve becomes magma at 0.5 over the main column, itself magma at 0.76 -
    // 0.7 = 0.06 over white; end composes those two layers. Green: 25 * 0.06 + 255 * 0.94 ≈ 241,
    // then 25 * 0.5 + 241 * 0.5 = 133.
    const QColor end = over(look.approveFill, over(look.main, Tokens::white()));
    s.ui.advance(0.1);
    const QColor midway = s.ui.pixel(approve, inside);
    // Halfway through the 0.2 s fade, green must sit more than 10 clear of both magma's 25 and the
    // end's value, so a jump to either end fails.
    QVERIFY2(midway.green() > Tokens::magma().green() + 10 && midway.green() < end.green() - 10,
             qPrintable(midway.name()));
    s.ui.advance(0.1);
    // At 0.2 s the pixel is within 3 of end, and half a second later it is still there.
    QVERIFY2(near(s.ui.pixel(approve, inside), end), qPrintable(s.ui.pixel(approve, inside).name()));
    s.ui.advance(0.5);
    QVERIFY(near(s.ui.pixel(approve, inside), end));
}

// Leaving the chapter drops the dose; the next visit starts at 12 again,
// while what the chips said stays in the store.
void ColourTest::eachVisitStartsAtTwelve()
{
    // Opens the whole book on the colour page; the chapter is reached through the slider's chapter
    // property.
    testing::BookWindow w(u"colour"_s, u"static"_s);
    QVERIFY2(w.window, qPrintable(w.error));
    w.advance(0.5);
    QQuickItem* slider = w.item(u"doseSlider"_s);
    QVERIFY(slider);
    auto* chapter = qvariant_cast<Chapter*>(slider->property("chapter"));
    QCOMPARE(chapter->dose(), 12.0);
    // Moving the dose and copying Magma leaves both state to lose and a line to keep.
    chapter->setDose(64);
    chapter->copy(0);
    QCOMPARE(w.pasteboard.held, u"#E61924"_s);

    // Leaving for home and returning; the slider and chapter are looked up afresh after the
    // return.
    w.book->setPage(u"home"_s);
    w.advance(0.5);
    w.book->setPage(u"colour"_s);
    w.advance(0.5);
    slider = w.item(u"doseSlider"_s);
    QVERIFY(slider);
    chapter = qvariant_cast<Chapter*>(slider->property("chapter"));
    QCOMPARE(chapter->dose(), 12.0);
    QCOMPARE(slider->property("value").toDouble(), 12.0);
    // Exactly one bubble: the Magma copy from the first visit is still held after both page
    // changes.
    QCOMPARE(w.book->comm()->bubbles().size(), 1);
}

// The desktop's clipboard is handed the text alone, with no rich twin for
// another program to paste instead.
void ColourTest::theClipboardHoldsOnlyPlainText()
{
    // Goes to the real systemPasteboard and the application clipboard, not a recording.
    Pasteboard& board = systemPasteboard();
    board.setText(u"<b>bold</b>"_s);
    board.clear();
    // Markup text followed by clear() must leave the desktop clipboard's text empty.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    board.setText(u"#E61924"_s);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // formats() is exactly text/plain, so no HTML or other type rides along with the code.
    QCOMPARE(data->formats(), QStringList{u"text/plain"_s});
    QCOMPARE(data->text(), u"#E61924"_s);
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(ColourTest)
#include "tst_colour.moc"
