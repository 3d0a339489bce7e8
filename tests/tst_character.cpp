/*
 * Tests the character chapter's C++ tables and growth rules, then loads its QML offscreen and
 * checks sizes, timing and pixels against them. CharacterPage ties a Book of a chosen motion to a
 * QuickHarness, so each page test sets motion first and then opens the page at a width. Page tests
 * step the harness's clock with advance() and read geometry or colours after each step. Pure
 * helpers such as traitGrowth, roomFor and ratioWidths are checked directly against tables of
 * expected numbers, and the QML is then expected to agree with them.
 */
#include "Guidemark/chapters/character/character.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace ormsel::character;
using namespace Qt::StringLiterals;

namespace {

// The page in a book of the given motion, offscreen, `width` wide.
struct CharacterPage {
    Book book{BookSetup{}};
    testing::QuickHarness ui;

    // The motion is set before the book is attached, and both happen before open() loads any QML,
    // so the page reads the chosen motion from its first frame.
    explicit CharacterPage(Motion motion) { book.setMotion(motion); Book::attach(ui.engine(), book); }

    bool open(int width)
    {
        // Each page is 2400 tall so every trait row fits inside the offscreen window whatever the
        // width.
        const QByteArray qml = "import Guidemark\nimport Guidemark.chapters.character\nCharacter { width: " + QByteArray::number(width) + "; height: 2400 }";
        // The chapter's metadata is handed to the root as its initial "meta" property; the
        // harness's load result is returned so callers can QVERIFY it.
        return ui.load(qml, {width, 2400}, {{u"meta"_s, QVariant::fromValue(*chapter(u"character"))}});
    }

    // Each row item is found by name as "trait" plus its row, then its bar and track by child
    // name; bar and track differ only in that child name.
    QQuickItem* bar(int row) const { return ui.item(u"trait%1"_s.arg(row))->findChild<QQuickItem*>(u"bar"_s); }
    QQuickItem* track(int row) const { return ui.item(u"trait%1"_s.arg(row))->findChild<QQuickItem*>(u"track"_s); }
    // How far a bar reaches along its track, as a share of the track.
    double reach(int row) const { return bar(row)->width() / track(row)->width(); }
};

// A trait's percent as a fraction of its track, e.g. 4 becomes 0.04; row is an index into the six
// traits.
double share(int row)
{
    return traits()[std::size_t(row)].percent / 100.0;
}

} // namespace

// Each private slot is one test; a slot with a _data twin runs once per row its twin adds.
class CharacterTest : public QObject {
    Q_OBJECT
private slots:
    void theTablesReadAsTheBookWritesThem();
    void onlyCorporateIsDrawnInTheErrorColour();
    void barsGrowByMotion_data();
    void barsGrowByMotion();
    void barsGrowOnAppearStaggeredAndOnce_data();
    void barsGrowOnAppearStaggeredAndOnce();
    void aResizeNeverReplaysTheGrowth();
    void roomsAreFoundByKey_data();
    void roomsAreFoundByKey();
    void aRepeatedRoomKeepsItsBubbleAnotherBuildsANewOne();
    void ratioSegmentsShareByPriority_data();
    void ratioSegmentsShareByPriority();
    void ratioBarNeverCutsItsWords_data();
    void ratioBarNeverCutsItsWords();
    void theStatementIsOneTextWithAMagmaSecondLine();
};

void CharacterTest::theTablesReadAsTheBookWritesThem()
{
    // Six traits, eight mechanics and six rooms; the Chapter's own room list must have the same
    // count as the free table.
    QCOMPARE(traits().size(), 6u);
    QCOMPARE(mechanics().size(), 8u);
    QCOMPARE(rooms().size(), 6u);
    QCOMPARE(Chapter::rooms().size(), 6);
    // The expected text uses curly apostrophes and quotes, so the tables must keep typographic
    // punctuation rather than straight ASCII.
    QCOMPARE(rooms()[1].line,
             u"Something broke. We know what, we\u2019re fixing it, and we\u2019re not calling it \u201Cdegraded "
             u"performance.\u201D");
    QCOMPARE(mechanics()[3].body, u"No \u201Cindustry-leading\u201D. The work speaks; the company shrugs.");
    QCOMPARE(Chapter::hq().name(), Actor::hq().name);

    // A visit starts on the pricing page with the bars at nothing.
    Chapter chapter;
    QCOMPARE(chapter.room(), u"pricing"_s);
    QVERIFY(!chapter.grown());
}

void CharacterTest::onlyCorporateIsDrawnInTheErrorColour()
{
    for (const Trait& trait : traits())
        QCOMPARE(trait.fill(), trait.name == u"Corporate" ? Tokens::error() : Tokens::ink());

    // And on screen: the 4 % bar is 4 % of its track, in the error colour.
    CharacterPage page(Motion::Static);
    QVERIFY(page.open(1000));
    // The static page is given a tenth of a second on its clock before its geometry and pixels are
    // read.
    page.ui.advance(0.1);
    QQuickItem* corporate = page.bar(5);
    QCOMPARE(corporate->width(), page.track(5)->width() * 0.04);
    // The sample is taken at the bar's horizontal middle, 5 points down, so it lands inside even a
    // 4 % bar.
    QVERIFY(testing::near(page.ui.pixel(corporate, {corporate->width() / 2, 5}), Tokens::error()));
    QVERIFY(testing::near(page.ui.pixel(page.bar(0), {20, 5}), Tokens::ink()));
}

void CharacterTest::barsGrowByMotion_data()
{
    QTest::addColumn<Motion>("motion");
    QTest::addColumn<QList<double>>("delays");
    QTest::addColumn<Curve>("curve");
    // Delays are in seconds: rows stagger by 0.08 s, so the sixth row starts at 0.40 s; static
    // motion puts every row at 0 on the instant curve.
    QTest::newRow("static stands at once") << Motion::Static << QList<double>{0, 0, 0, 0, 0, 0} << Curve::instant();
    QTest::newRow("subtle staggers on the spring")
        << Motion::Subtle << QList<double>{0, 0.08, 0.16, 0.24, 0.32, 0.40} << Curve::spring(0.8, 0.85);
    QTest::newRow("expressive staggers like subtle")
        << Motion::Expressive << QList<double>{0, 0.08, 0.16, 0.24, 0.32, 0.40} << Curve::spring(0.8, 0.85);
}

void CharacterTest::barsGrowByMotion()
{
    QFETCH(Motion, motion);
    QFETCH(QList<double>, delays);
    QFETCH(Curve, curve);

    Chapter chapter;
    chapter.setMotion(motion);
    QCOMPARE(chapter.motion(), motion);
    // growth() hands QML one Growth per trait row, wrapped in a QVariantList.
    const QVariantList growth = chapter.growth();
    QCOMPARE(growth.size(), 6);
    for (int row = 0; row < 6; ++row) {
        const auto step = growth[row].value<Growth>();
        // Delays are compared in whole milliseconds after rounding, so 0.24 s must come back as
        // 240.
        QCOMPARE(step.delayMs(), qRound(delays[row] * 1000));
        QCOMPARE(step.curve, curve);
        // The free traitGrowth function must give the very step the chapter gives, so C++ and QML
        // share one source of timing.
        QCOMPARE(traitGrowth(motion, row), step);
    }
}

void CharacterTest::barsGrowOnAppearStaggeredAndOnce_data()
{
    QTest::addColumn<Motion>("motion");
    QTest::newRow("static") << Motion::Static;
    QTest::newRow("subtle") << Motion::Subtle;
    QTest::newRow("expressive") << Motion::Expressive;
}

// The page grows its bars once it is shown: at once with static motion,
// otherwise top first and the bottom one 0.40 s later, each to its share.
void CharacterTest::barsGrowOnAppearStaggeredAndOnce()
{
    QFETCH(Motion, motion);
    CharacterPage page(motion);
    QVERIFY(page.open(1000));
    auto* chapter = page.ui.root()->property("chapter").value<Chapter*>();
    // Loading the page is enough to grow it; no call from the test is needed.
    QVERIFY(chapter && chapter->grown());

    if (motion == Motion::Static) {
        for (int row = 0; row < 6; ++row)
            QCOMPARE(page.reach(row), share(row));
        return;
    }
    for (int row = 0; row < 6; ++row)
        QCOMPARE(page.reach(row), 0.0);
    // The steps stand well clear of each row's start: a page opened right
    // after another may see its first frame a few real milliseconds late.
    page.ui.advance(0.12);
    QVERIFY2(page.reach(0) > 0, "the top bar is on its way");
    QCOMPARE(page.reach(3), 0.0); // 0.24 s
    QCOMPARE(page.reach(5), 0.0); // 0.40 s
    // The clock now stands at 0.30 s: the fourth row (0.24 s) has started, the sixth (0.40 s) has
    // not.
    page.ui.advance(0.18);
    QVERIFY2(page.reach(3) > 0, "the fourth has started by 0.30 s");
    // Progress is compared as a fraction of each row's own share, since the shares differ in
    // length.
    QVERIFY2(page.reach(2) / share(2) < page.reach(0) / share(0), "the third is behind the first");
    QVERIFY2(page.reach(3) / share(3) < page.reach(2) / share(2), "and the fourth behind the third");
    QCOMPARE(page.reach(5), 0.0);
    // At 0.50 s the last row has started; 1.5 s more leaves every bar within a thousandth of its
    // share.
    page.ui.advance(0.2);
    QVERIFY(page.reach(5) > 0);
    page.ui.advance(1.5);
    for (int row = 0; row < 6; ++row)
        QVERIFY2(qAbs(page.reach(row) - share(row)) < 1e-3, qPrintable(u"row %1 at its share"_s.arg(row)));

    QSignalSpy grown(chapter, &Chapter::grownChanged);
    // Growing again on the same chapter must not emit grownChanged, so the bars never restart.
    chapter->grow(); // shown again during the same visit
    QCOMPARE(grown.count(), 0);
}

// Once grown, a wider or narrower page moves the bars with their track at
// once: the growth is not run again from nothing.
void CharacterTest::aResizeNeverReplaysTheGrowth()
{
    CharacterPage page(Motion::Expressive);
    QVERIFY(page.open(1000));
    // Two seconds lets every staggered spring settle before the page is resized.
    page.ui.advance(2);
    const qreal before = page.track(0)->width();
    for (int width : {1300, 760}) {
        page.ui.root()->setWidth(width);
        // The root item and the window are both resized, so the layout and the rendered area agree
        // on the new width.
        page.ui.window()->resize(width, 2400);
        page.ui.frame();
        // The track really changed width; without this, equal reach could come from an unchanged
        // layout.
        QVERIFY(page.track(0)->width() != before);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(page.reach(row), share(row));
        // A further 0.05 s would expose any animation replayed from zero; reach must still equal
        // share.
        page.ui.advance(0.05);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(page.reach(row), share(row));
    }
}

void CharacterTest::roomsAreFoundByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    QTest::newRow("the first room") << u"pricing"_s << u"The price is right there. Revolutionary, we know."_s;
    QTest::newRow("the last room") << u"hype"_s
                                   << u"It writes the boring parts. You keep the judgement. That\u2019s the whole pitch."_s;
    // Keys are matched exactly: "outage" is a key, but the label "An outage" is not. A null line
    // marks a row where no room is expected.
    QTest::newRow("a label is not a key") << u"An outage"_s << QString();
    QTest::newRow("no key at all") << QString() << QString();
}

void CharacterTest::roomsAreFoundByKey()
{
    QFETCH(QString, key);
    QFETCH(QString, line);
    const std::optional<Room> room = roomFor(key);
    QCOMPARE(room.has_value(), !line.isNull());
    if (room)
        QCOMPARE(room->line, line);

    // Nothing is shown for a key no room has.
    Chapter chapter;
    // An unknown or null key leaves nothing shown; a known key shows exactly one room.
    chapter.pick(key);
    QCOMPARE(chapter.shown().size(), line.isNull() ? 0 : 1);
}

// The pricing chip starts on. Pressing it again keeps the very bubble; another
// room replaces bubble and note together, and the new bubble grows out of its
// tail from nothing.
void CharacterTest::aRepeatedRoomKeepsItsBubbleAnotherBuildsANewOne()
{
    testing::QuickHarness ui;
    QVERIFY(ui.load(R"(
import Guidemark
import Guidemark.chapters.character
CharacterRooms { width: 900; chapter: CharacterChapter {} }
)", {900, 400}));
    auto* chapter = ui.root()->property("chapter").value<Chapter*>();
    // The room a visit starts on stands at once, note and all.
    QCOMPARE(ui.item(u"roomNote"_s)->opacity(), 1.0);
    // Everything settles before the spy is attached, so only the clicks below are counted.
    ui.advance(1);
    QSignalSpy picked(chapter, &Chapter::roomChanged);

    QVERIFY(ui.item(u"room-pricing"_s)->property("on").toBool());
    QVERIFY(!ui.item(u"room-outage"_s)->property("on").toBool());
    // QPointer turns null once the bubble is destroyed, which is how the test tells a kept bubble
    // from a replaced one.
    QPointer<QQuickItem> bubble = ui.item(u"roomLine"_s);
    QCOMPARE(bubble->property("text").toString(), rooms()[0].line);
    QCOMPARE(ui.item(u"roomNote"_s)->property("text").toString(), u"candid about money"_s);
    QCOMPARE(chapter->change(), Curve::instant());

    // Pressing the chip already on must not emit roomChanged or rebuild the bubble.
    ui.click(ui.item(u"room-pricing"_s));
    ui.advance(0.1);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(ui.item(u"roomLine"_s), bubble.data());
    QCOMPARE(bubble->opacity(), 1.0);

    ui.click(ui.item(u"room-outage"_s));
    ui.frame();
    QCOMPARE(picked.count(), 1);
    // Picking another room destroys the old bubble by the next frame.
    QVERIFY(bubble.isNull());
    QQuickItem* fresh = ui.item(u"roomLine"_s);
    QCOMPARE(fresh->property("text").toString(), rooms()[1].line);
    QCOMPARE(ui.item(u"roomNote"_s)->property("text").toString(), u"candid about failure"_s);
    QVERIFY(ui.item(u"room-outage"_s)->property("on").toBool());
    QVERIFY(!ui.item(u"room-pricing"_s)->property("on").toBool());
    // The fresh bubble starts below half opacity, so it is growing in rather than popping.
    QVERIFY2(fresh->opacity() < 0.5, "the new bubble enters from nothing");
    // The note arrives on the chip's spring.
    QCOMPARE(chapter->change(), Curve::spring(0.5, 0.85));
    ui.advance(0.1);
    const qreal note = ui.item(u"roomNote"_s)->opacity();
    QVERIFY2(note > 0 && note < 1, qPrintable(u"the note fades in, at %1"_s.arg(note)));
    ui.advance(1);
    QCOMPARE(fresh->opacity(), 1.0);
    QCOMPARE(ui.item(u"roomNote"_s)->opacity(), 1.0);
    // It stands on the 140-point stage's bottom edge.
    QQuickItem* said = ui.item(u"said"_s);
    // The bottom of the "said" item, mapped into root coordinates, must sit exactly on the root's
    // bottom edge.
    QCOMPARE(said->mapToItem(ui.root(), {0, said->height()}).y(), ui.root()->height());
    // The root must hold the chip row, a 28-point gap and the 140-point stage.
    QVERIFY(ui.root()->height() >= ui.item(u"room-pricing"_s)->height() + 28 + 140);
}

void CharacterTest::ratioSegmentsShareByPriority_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QList<qreal>>("needs");
    QTest::addColumn<QList<qreal>>("widths");
    // The expected widths leave 8 points for the two gaps: 669 - 60 - 60 - 8 gives 541 for the
    // first segment, since needs under 60 are raised to 60.
    QTest::newRow("short words stand at 60") << 669.0 << QList<qreal>{200, 40, 50} << QList<qreal>{541, 60, 60};
    QTest::newRow("a wider word widens its segment") << 669.0 << QList<qreal>{200, 68, 60}
                                                     << QList<qreal>{533, 68, 60};
    // 969 - 68 - 61 - 8 gives 832; every spare point goes to the first, the 70 segment.
    QTest::newRow("the spare points go to the 70") << 969.0 << QList<qreal>{200, 68, 61}
                                                   << QList<qreal>{832, 68, 61};
    // Needs plus gaps come to 336; a bar narrower than that keeps every segment at its need, even
    // though they overflow.
    QTest::newRow("too narrow: every segment at its need")
        << 300.0 << QList<qreal>{200, 68, 60} << QList<qreal>{200, 68, 60};
    QTest::newRow("just wide enough") << 336.0 << QList<qreal>{200, 68, 60} << QList<qreal>{200, 68, 60};
    // At 337 the one spare point goes to the first segment, giving 201.
    QTest::newRow("one point more goes to the 70")
        << 337.0 << QList<qreal>{200, 68, 60} << QList<qreal>{201, 68, 60};
}

void CharacterTest::ratioSegmentsShareByPriority()
{
    QFETCH(qreal, width);
    QFETCH(QList<qreal>, needs);
    QFETCH(QList<qreal>, widths);
    QCOMPARE(ratioWidths(width, needs), widths);
}

void CharacterTest::ratioBarNeverCutsItsWords_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("a 980 window's column") << 669;
    QTest::newRow("a 1280 window's column") << 969;
}

// On screen, in the brand faces: each segment holds its words with their
// padding and is at least 60 wide; the three and their gaps fill the bar.
void CharacterTest::ratioBarNeverCutsItsWords()
{
    QFETCH(int, width);
    testing::QuickHarness ui;
    QVERIFY(ui.load("import Guidemark\nimport Guidemark.chapters.character\nCharacterRatio { width: " + QByteArray::number(width) +
                        "; chapter: CharacterChapter {} }",
                    {width, 90}));
    qreal sum = 0;
    for (int percent : {70, 20, 10}) {
        QQuickItem* segment = ui.item(u"segment%1"_s.arg(percent));
        QVERIFY(segment);
        QCOMPARE(segment->height(), 90.0);
        const qreal need = segment->property("need").toReal();
        // A need above 28 shows the text was measured rather than left at zero.
        QVERIFY2(need > 28, "the words are measured");
        QVERIFY2(segment->width() >= std::max(60.0, need),
                 qPrintable(u"%1 segment: %2 wide for %3"_s.arg(percent).arg(segment->width()).arg(need)));
        // The 20 and 10 segments sit at exactly max(60, need); only the 70 segment takes spare
        // width.
        if (percent != 70)
            QCOMPARE(segment->width(), std::max(60.0, need));
        // Every child text must end inside its segment, so no words are clipped.
        for (QQuickItem* words : segment->childItems())
            QVERIFY(words->x() + words->implicitWidth() <= segment->width());
        sum += segment->width();
    }
    // The three segments and two kSegmentSpacing gaps must add up to the bar's full width.
    QCOMPARE(sum + 2 * kSegmentSpacing, qreal(width));
    // Rounded outside, square inside: the bar's corner shows the ground, the
    // corners where segments meet do not.
    QCOMPARE(ui.pixel(ui.root(), {1, 1}), Tokens::white());
    // Halfway down the left edge the first segment is already ink, so only the very corner is
    // rounded.
    QCOMPARE(ui.pixel(ui.root(), {1, 45}), Tokens::ink());
    QQuickItem* dry = ui.item(u"segment20"_s);
    // The 20 segment's top-left corner is its own soft fill, not ground, so inner corners are
    // square.
    QCOMPARE(ui.pixel(dry, {1, 1}), Tokens::soft());
    QCOMPARE(ui.pixel(ui.root(), {width - 1.0, 89}), Tokens::white());
}

void CharacterTest::theStatementIsOneTextWithAMagmaSecondLine()
{
    const QString markup = Chapter::statement();
    QVERIFY(markup.contains(u"<br>"_s));
    QVERIFY(markup.contains(Tokens::magma().name()));
    QVERIFY(markup.indexOf(Tokens::magma().name()) > markup.indexOf(u"<br>"_s));

    CharacterPage page(Motion::Static);
    QVERIFY(page.open(1000));
    QQuickItem* text = page.ui.item(u"statementText"_s);
    // The markup must lay out as exactly two lines, so each line is taken as half the text's
    // height.
    QCOMPARE(text->property("lineCount").toInt(), 2);
    const qreal lineHeight = text->height() / 2;
    // The first line's ink, the second line's magma, at the left of each.
    auto inkOf = [&](qreal y) {
        for (qreal x = 0; x < 200; x += 1) {
            const QColor c = page.ui.pixel(text, {x, y});
            if (c != Tokens::white() && testing::near(c, Tokens::ink(), 40))
                return u"ink"_s;
            if (c != Tokens::white() && testing::near(c, Tokens::magma(), 40))
                return u"magma"_s;
        }
        return u"none"_s;
    };
    QString first, second;
    // Rows are stepped by 2 from 4 points in, stopping as soon as the wanted colour appears on
    // that line.
    for (qreal y = 4; y < lineHeight && first != u"ink"_s; y += 2)
        first = inkOf(y);
    for (qreal y = lineHeight + 4; y < 2 * lineHeight && second != u"magma"_s; y += 2)
        second = inkOf(y);
    QCOMPARE(first, u"ink"_s);
    QCOMPARE(second, u"magma"_s);
}

// Builds the application, runs every slot of CharacterTest and returns the failure count as the
// exit code.
QTEST_MAIN(CharacterTest)
#include "tst_character.moc"
