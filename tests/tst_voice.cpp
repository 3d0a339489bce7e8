// The voice chapter: the word count and its verdict, the bar, the stakes
// table, and the page played as a reader would (flipping tiles, typing in
// the meter, turning the card to Hebrew, picking each tier).

#include "Guidemark/chapters/voice/voice.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::voice;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// `n` words, one blank apart.
QString words(int n)
{
    // For n of zero or less the loop never runs and the join gives an empty string. words(3) gives
    // "word word word", which wordCount reads as 3, so the rows below can name any count without
    // writing the text out.
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << u"word"_s;
    return list.join(u' ');
}

// Where the text drawn inside `item` begins and ends across, in item
// coordinates: the first and last columns holding a pixel darker than the
// ground. -1 for both when nothing is drawn there.
std::pair<int, int> inkSpan(QuickHarness& ui, QQuickItem* item)
{
    // The window is grabbed once. The item's own rectangle is then mapped to scene coordinates, so
    // it can be read straight off that image.
    const QImage image = ui.grab();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    int first = -1;
    int last = -1;
    // The box is scanned column by column. Ceil on the left and top edges and floor on the right
    // and bottom keep every sampled pixel inside it, so a neighbour's ink on a fractional edge is
    // not counted.
    for (int x = qCeil(box.left()); x < qFloor(box.right()); ++x) {
        for (int y = qCeil(box.top()); y < qFloor(box.bottom()); ++y) {
            // A pixel counts as ink when its grey level is under 140. The first inked pixel
            // settles its column, so the inner loop breaks early. first keeps the first inked
            // column, and last is overwritten by each later one.
            if (qGray(image.pixel(x, y)) < 140) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    // Scene columns are turned back into item coordinates by subtracting the rounded left edge.
    // With the box at x = 100.4 and ink in columns 103 to 180, the result is {3, 80}.
    const int origin = qRound(box.left());
    return {first < 0 ? -1 : first - origin, last < 0 ? -1 : last - origin};
}

// A section of the page offscreen, handed a visit of its own.
struct Section {
    // The snippet imports the chapter module and builds the named section type at the given width.
    // It hands the section a fresh VoiceChapter named "visit", so each test drives a chapter state
    // of its own.
    explicit Section(const QByteArray& type, int width = 720)
    {
        ok = ui.load("import Guidemark\nimport Guidemark.chapters.voice\n" + type + " { width: " + QByteArray::number(width) +
                     "; chapter: VoiceChapter { objectName: \"visit\" } }");
        // The window is grown to the section's laid-out height plus 40, so the whole section lies
        // inside a grab. This is only done once loading has succeeded, since it reads root().
        if (ok)
            ui.window()->resize(width, qCeil(ui.root()->height()) + 40);
        ui.frame();
    }
    // The chapter is found again by the objectName given to it in the snippet.
    Chapter* visit() const { return ui.object<Chapter>(u"visit"_s); }

    QuickHarness ui;
    bool ok = false;
};

} // namespace

// The first group of slots checks the free functions and a bare Chapter with no page. The second
// group loads QML sections through Section and plays them with clicks, text and advancing time.
class VoiceTest : public QObject {
    Q_OBJECT
private slots:
    void wordsAndVerdict_data();
    void wordsAndVerdict();
    void theBarFillsTo30AndTurnsRedAt21_data();
    void theBarFillsTo30AndTurnsRedAt21();
    void theMeterSaysWordsForEveryCount();
    void aVisitStartsAsTheChapterOpens();
    void theTiersPaintTheirButtonsAndCard_data();
    void theTiersPaintTheirButtonsAndCard();
    void namesThatAreNotCasesChangeNothing();

    void eachClickFlipsOneTile();
    void theMeterSpringsOnlyWhenTheCountChanges();
    void theCountKeepsItsWidth();
    void hebrewStartsAtTheRightEdge();
    void theHebrewTitleReadsLeftToRight();
    void aPickedTierPaintsItsButtonAndCard_data();
    void aPickedTierPaintsItsButtonAndCard();
};

// The verdict is tested on both sides of each bound: 12 and 13, then 20 and 21. This pins the
// three bands of "Lands.", "Fine." and "Cut it.". Empty and blank-only text both count 0 and ask
// for something.
void VoiceTest::wordsAndVerdict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("verdict");
    const QString lands = u"Lands."_s;
    const QString fine = u"Fine. Could be two sentences."_s;
    const QString cut = u"Cut it. Nobody breathes that long."_s;

    QTest::newRow("empty") << QString() << 0 << u"Say something."_s;
    QTest::newRow("only blanks, tabs and line breaks") << u"  \t \n\r\n  \n"_s << 0 << u"Say something."_s;
    QTest::newRow("one word") << u"Ship."_s << 1 << lands;
    QTest::newRow("twelve") << words(12) << 12 << lands;
    QTest::newRow("thirteen") << words(13) << 13 << fine;
    QTest::newRow("twenty") << words(20) << 20 << fine;
    QTest::newRow("twenty-one") << words(21) << 21 << cut;
    QTest::newRow("the sample") << kSample.toString() << 28 << cut;
    // From here the rows fix what separates words. Runs of blanks, tabs and line breaks split, as
    // do no-break and wide Unicode spaces and the line, paragraph and next-line separators. A
    // hyphen and a zero-width space do not.
    QTest::newRow("several blanks between two words") << u"  Ship     it  "_s << 2 << lands;
    QTest::newRow("a line break between two words") << u"Ship\nit"_s << 2 << lands;
    QTest::newRow("a tab between two words") << u"Ship\tit"_s << 2 << lands;
    QTest::newRow("no-break space") << u"Ship\u00A0it"_s << 2 << lands;
    QTest::newRow("em space, ideographic space") << u"Ship\u2003it\u3000now"_s << 3 << lands;
    QTest::newRow("line and paragraph separators, next line") << u"a\u2028b\u2029c\u0085d"_s << 4 << lands;
    QTest::newRow("a hyphenated pair is one word") << u"Best-in-class"_s << 1 << lands;
    // A dash standing alone between blanks is counted as a word of its own, so this line counts 4.
    QTest::newRow("punctuation on its own is a word") << u"Ship it \u2014 now."_s << 4 << lands;
    QTest::newRow("a zero-width space joins") << u"Ship\u200Bit"_s << 1 << lands;
    // Each emoji row expects one word per visible cluster. A skin-tone modifier and the zero-width
    // joiners of a family stay inside the word they belong to.
    QTest::newRow("emoji with a skin tone") << u"\U0001F44D\U0001F3FD done"_s << 2 << lands;
    QTest::newRow("a family of emoji is one") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << 1 << lands;
    QTest::newRow("Hebrew") << u"מתקנים עכשיו."_s << 2 << lands;
}

void VoiceTest::wordsAndVerdict()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, verdict);
    // The verdict is fed from wordCount, so a wrong count fails the first compare before the
    // verdict is looked at.
    QCOMPARE(wordCount(text), count);
    QCOMPARE(voice::verdict(wordCount(text)), verdict);
}

// The fraction is words over 30, capped at 1.0, so 45 gives 1.0 and not 1.5. The colour stays ink
// through 20 and switches to the error token at 21, well before the bar is full.
void VoiceTest::theBarFillsTo30AndTurnsRedAt21_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("nothing") << 0 << 0.0 << tokens::ink;
    QTest::newRow("fifteen, half way") << 15 << 0.5 << tokens::ink;
    QTest::newRow("twenty, still ink") << 20 << 20.0 / 30 << tokens::ink;
    // 21 over 30 is written here as 0.7. QCOMPARE compares doubles fuzzily, so the rounding of
    // 21.0 / 30 does not matter.
    QTest::newRow("twenty-one, red") << 21 << 0.7 << tokens::error;
    QTest::newRow("the sample") << 28 << 28.0 / 30 << tokens::error;
    QTest::newRow("thirty, full") << 30 << 1.0 << tokens::error;
    QTest::newRow("forty-five, no fuller") << 45 << 1.0 << tokens::error;
}

void VoiceTest::theBarFillsTo30AndTurnsRedAt21()
{
    QFETCH(int, words);
    QFETCH(double, fraction);
    QFETCH(QRgb, color);
    QCOMPARE(barFraction(words), fraction);
    QCOMPARE(barColor(words), color);
}

// countDigits splits the count into one string per digit, so 104 gives "1", "0", "4". The suffix
// stays " words" for 0 and for 1 as well, never singular.
void VoiceTest::theMeterSaysWordsForEveryCount()
{
    Chapter chapter;
    for (const auto& [text, digits] : {std::pair{u""_s, QStringList{u"0"_s}},
                                       std::pair{u"one"_s, QStringList{u"1"_s}},
                                       std::pair{words(104), QStringList{u"1"_s, u"0"_s, u"4"_s}}}) {
        chapter.setSample(text);
        QCOMPARE(chapter.countDigits(), digits);
        QCOMPARE(chapter.countSuffix(), u" words"_s);
    }
}

// A fresh Chapter already holds the 28-word sample. Its bar sits at 28/30 in the error colour
// under the "Cut it." verdict. All 8 tiles are unturned, English is shown left to right, and the
// low tier is picked with its leaning rose card.
void VoiceTest::aVisitStartsAsTheChapterOpens()
{
    Chapter chapter;
    QCOMPARE(chapter.count(), 28);
    QCOMPARE(chapter.barFraction(), 28.0 / 30);
    QCOMPARE(chapter.barColor(), Tokens::error());
    QCOMPARE(chapter.verdict(), u"Cut it. Nobody breathes that long."_s);
    QCOMPARE(chapter.flippedForQml(), QList<bool>(8, false));
    QCOMPARE(chapter.lang(), Lang::En);
    QVERIFY(!chapter.rightToLeft());
    QCOMPARE(chapter.currentLines().first(), u"Talo, v1.14 is ready for your call."_s);
    QCOMPARE(chapter.tier(), Tier::Low);
    QCOMPARE(chapter.card().rotation, -1.0);
    QCOMPARE(chapter.card().background, tokens::rose);
}

// Each row gives one tier's picked-button ground, card ground, card text colour, font weight, card
// tilt in degrees and sample line.
void VoiceTest::theTiersPaintTheirButtonsAndCard_data()
{
    QTest::addColumn<Tier>("tier");
    QTest::addColumn<QRgb>("button");
    QTest::addColumn<QRgb>("cardGround");
    QTest::addColumn<QRgb>("cardText");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QString>("sample");
    QTest::newRow("low: rose and leaning") << Tier::Low << tokens::ink << tokens::rose << tokens::ink
                                           << int(QFont::Medium) << -1.0
                                           << u"Export done. 3,118 rows. Told you it\u2019d resume."_s;
    QTest::newRow("decision: soft") << Tier::Decision << tokens::ink << tokens::soft << tokens::ink
                                    << int(QFont::DemiBold) << 0.0
                                    << u"Export resumes from row 1,204 or restarts from zero. Resume is faster; "
                                       u"restart is cleaner. Your call."_s;
    QTest::newRow("failure: a red button, a soft card")
        << Tier::Failure << tokens::error << tokens::soft << tokens::ink << int(QFont::DemiBold) << 0.0
        << u"Export stopped at row 1,204. The file was not written. Retry resumes from 1,204."_s;
    QTest::newRow("incident: ink on ink") << Tier::Incident << tokens::ink << tokens::ink << tokens::white
                                          << int(QFont::DemiBold) << 0.0
                                          << u"Export service returning 502 since 09:41. Owner: Codex KN. Next "
                                             u"update 09:56."_s;
}

void VoiceTest::theTiersPaintTheirButtonsAndCard()
{
    QFETCH(Tier, tier);
    QFETCH(QRgb, button);
    QFETCH(QRgb, cardGround);
    QFETCH(QRgb, cardText);
    QFETCH(int, weight);
    QFETCH(double, rotation);
    QFETCH(QString, sample);

    // Every picked button has white text and a white subtitle at alpha 204, whatever its ground.
    // Every unpicked button falls back to a soft ground with ink and slate, whatever its tier.
    QCOMPARE(tierButton(tier, true), (TierButton{button, tokens::white, qRgba(255, 255, 255, 204)}));
    QCOMPARE(tierButton(tier, false), (TierButton{tokens::soft, tokens::ink, tokens::slate}));
    const TierCard card = tierCard(tier);
    QCOMPARE(card.background, cardGround);
    QCOMPARE(card.text, cardText);
    QCOMPARE(card.weight, weight);
    QCOMPARE(card.rotation, rotation);
    QCOMPARE(card.sample, sample);

    // The page picks by raw value; only the picked button is painted.
    Chapter chapter;
    chapter.setTier(tier);
    QCOMPARE(chapter.card(), card);
    // There must be one QML row per tier. A tier cast to an integer indexes its own row, and that
    // row's look must be the picked button only for the tier just set.
    const QVariantList rows = chapter.tiersForQml()->rows();
    QCOMPARE(rows.size(), qsizetype(tiers().size()));
    for (const TierRow& row : tiers())
        QCOMPARE(rows[qsizetype(row.tier)].value<TierRow>().look(), tierButton(row.tier, row.tier == tier));
}

void VoiceTest::namesThatAreNotCasesChangeNothing()
{
    Chapter chapter;
    QSignalSpy langs(&chapter, &Chapter::langChanged);
    QSignalSpy tiers(&chapter, &Chapter::tierChanged);
    // As QML writes them: a key that names no case, and a raw word, are refused.
    QVERIFY(!chapter.setProperty("lang", u"Fr"_s));
    QVERIFY(!chapter.setProperty("tier", u"incident"_s));
    // Writing the tier already held must not notify either, so both spies stay at zero after these
    // three writes.
    chapter.setProperty("tier", QVariant::fromValue(Tier::Low)); // the tier it has
    QCOMPARE(chapter.lang(), Lang::En);
    QCOMPARE(chapter.tier(), Tier::Low);
    QCOMPARE(langs.count(), 0);
    QCOMPARE(tiers.count(), 0);

    // A real change of language swaps the lines to Hebrew and fires langChanged exactly once.
    chapter.setProperty("lang", QVariant::fromValue(Lang::He));
    QCOMPARE(chapter.currentLines().last(), u"המחיר כתוב כאן. מהפכני, אנחנו יודעים."_s);
    QCOMPARE(langs.count(), 1);
}

// Each click turns one tile, any number stay turned, and a double click is
// two clicks: the tile turns and turns back.
void VoiceTest::eachClickFlipsOneTile()
{
    Section page("VoiceVocabulary", 700);
    QVERIFY(page.ok);
    // At width 700 the vocabulary grid lays its 8 tiles out in 3 columns.
    QCOMPARE(page.ui.root()->property("columns").toInt(), 3);
    auto tile = [&](int i) { return page.ui.item(u"tile%1"_s.arg(i)); };
    auto plainOpacity = [&](int i) { return tile(i)->findChild<QQuickItem*>(u"plain"_s)->opacity(); };

    // A turned tile is the same item, still focused: its spring runs on.
    QQuickItem* second = tile(1);
    second->forceActiveFocus();
    // Tile 1 is focused first, then tiles 1 and 6 are clicked in turn. Both stay turned, since
    // each click touches only its own tile.
    page.ui.click(tile(1));
    page.ui.click(tile(6));
    QCOMPARE(tile(1), second);
    QVERIFY(second->hasActiveFocus());
    // After 1.5 s the tiles have settled. A turned tile's "plain" layer is fully opaque and its
    // top edge reads rose, while an unturned tile reads soft.
    page.ui.advance(1.5);
    QList<bool> expected(8, false);
    expected[1] = expected[6] = true;
    QCOMPARE(page.visit()->flippedForQml(), expected);
    QCOMPARE(plainOpacity(1), 1.0);
    QCOMPARE(plainOpacity(0), 0.0);
    QVERIFY(near(page.ui.pixel(tile(1), {tile(1)->width() / 2, 4}), Tokens::rose()));
    QVERIFY(near(page.ui.pixel(tile(0), {tile(0)->width() / 2, 4}), Tokens::soft()));

    QSignalSpy flips(page.visit(), &Chapter::flippedChanged);
    // A double click on turned tile 6 turns it off and on again, and one on unturned tile 3 turns
    // it on and off. That makes 4 flippedChanged signals with the turned set unchanged.
    for (int i : {6, 3}) {
        page.ui.doubleClick(tile(i));
        page.ui.advance(1.5);
    }
    QCOMPARE(flips.count(), 4);
    QCOMPARE(page.visit()->flippedForQml(), expected);
    QCOMPARE(plainOpacity(6), 1.0);
    QCOMPARE(plainOpacity(3), 0.0);
    QVERIFY(near(page.ui.pixel(tile(3), {tile(3)->width() / 2, 4}), Tokens::soft()));

    // Clicking the two turned tiles once more returns all 8 to unturned.
    page.ui.click(tile(6));
    page.ui.click(tile(1));
    page.ui.advance(1.5);
    QCOMPARE(page.visit()->flippedForQml(), QList<bool>(8, false));
}

void VoiceTest::theMeterSpringsOnlyWhenTheCountChanges()
{
    Section page("VoiceMeter", 720);
    QVERIFY(page.ok);
    QQuickItem* bar = page.ui.item(u"bar"_s);
    QQuickItem* track = page.ui.item(u"track"_s);
    // reach is the bar's width as a share of its track, to be set against the count over 30.
    const auto reach = [&] { return bar->width() / track->width(); };
    QCOMPARE(reach(), 28.0 / 30);

    // Another word in place of one: the count stays, so nothing moves.
    page.visit()->setSample(kSample.toString().replace(u"teams"_s, u"people"_s));
    page.ui.advance(0.05);
    QCOMPARE(reach(), 28.0 / 30);

    // Dropping to 12 words, the bar must still lie more than 0.05 above 12/30 after 50 ms, so it
    // animates rather than jumps. After 1.5 s it rests at 12/30 in ink under "Lands.".
    page.visit()->setSample(words(12));
    page.ui.advance(0.05);
    QVERIFY2(reach() > 12.0 / 30 + 0.05 && reach() < 28.0 / 30, qPrintable(QString::number(reach())));
    page.ui.advance(1.5);
    QCOMPARE(reach(), 12.0 / 30);
    QVERIFY(near(page.ui.pixel(bar, {bar->width() / 2, 4}), Tokens::ink()));
    QCOMPARE(page.ui.item(u"verdict"_s)->property("text").toString(), u"Lands."_s);

    // Past 30 the bar stays full, in the error colour.
    page.visit()->setSample(words(45));
    page.ui.advance(1.5);
    QCOMPARE(reach(), 1.0);
    QVERIFY(near(page.ui.pixel(bar, {bar->width() / 2, 4}), Tokens::error()));

    // What the editor holds is what the meter counts.
    page.visit()->setSample(u"  \n "_s);
    page.ui.advance(1.5);
    // The editor keeps the blanks exactly as set, while the bar shrinks to zero width and the
    // verdict asks for something.
    QCOMPARE(page.ui.item(u"editorArea"_s)->property("text").toString(), u"  \n "_s);
    QCOMPARE(bar->width(), 0.0);
    QCOMPARE(page.ui.item(u"verdict"_s)->property("text").toString(), u"Say something."_s);
}

// Qt 6.4 has no tabular figures, so each digit stands in a cell of its own.
void VoiceTest::theCountKeepsItsWidth()
{
    Section page("VoiceMeter", 720);
    QVERIFY(page.ok);
    QQuickItem* number = page.ui.item(u"number"_s);
    QQuickItem* track = page.ui.item(u"track"_s);
    // Both 11 and 88 have two digits. The number and the track must keep the same width across the
    // change, and the number is exactly two digit cells wide.
    page.visit()->setSample(words(11));
    page.ui.frame();
    const qreal narrow = number->width();
    const qreal trackAt11 = track->width();
    page.visit()->setSample(words(88));
    page.ui.frame();
    QCOMPARE(number->width(), narrow);
    QCOMPARE(track->width(), trackAt11);
    QCOMPARE(narrow, 2 * page.visit()->digitCell());
    // The unit is drawn by an item of its own, separate from the digit cells.
    QVERIFY(QuickHarness::showing(page.ui.root(), u" words"_s));
}

void VoiceTest::hebrewStartsAtTheRightEdge()
{
    Section page("VoiceBilingual", 720);
    QVERIFY(page.ok);
    // Hebrew is set first and English second, so switching back to English is checked as well as
    // the first switch.
    for (Lang lang : {Lang::He, Lang::En}) {
        page.visit()->setLang(lang);
        page.ui.frame();
        for (int i = 0; i < 4; ++i) {
            QQuickItem* line = page.ui.item(u"line%1"_s.arg(i));
            const QString expected =
                lang == Lang::He ? bilingual()[std::size_t(i)].hebrew : bilingual()[std::size_t(i)].english;
            QCOMPARE(line->property("text").toString(), expected);
            const auto [first, last] = inkSpan(page.ui, line);
            QVERIFY2(first >= 0, qPrintable(expected));
            if (lang == Lang::He) {
                // Hebrew ink must end within 6 px of the line's right edge and start more than 40
                // px in. English is the mirror case: it starts within 4 px of the left and ends
                // more than 40 px short of the right.
                QVERIFY2(last > line->width() - 6, qPrintable(u"%1: ink ends at %2"_s.arg(expected).arg(last)));
                QVERIFY2(first > 40, qPrintable(expected));
            } else {
                QVERIFY2(first < 4, qPrintable(u"%1: ink starts at %2"_s.arg(expected).arg(first)));
                QVERIFY2(last < line->width() - 40, qPrintable(expected));
            }
        }
    }
}

// Without its opening mark the title would lay out right to left: flush
// right, its period at the far left.
void VoiceTest::theHebrewTitleReadsLeftToRight()
{
    QuickHarness ui;
    // The bilingual section's head is shown in a BookSection 1200 wide, so the title has room to
    // sit anywhere across it.
    QVERIFY(ui.load("import Guidemark\nimport Guidemark.chapters.voice\nBookSection { width: 1200; property VoiceChapter visit: VoiceChapter {}\n"
                    "head: visit.sections.bilingual }",
                    {1200, 400}));
    ui.advance(1.5);
    QQuickItem* title = QuickHarness::showing(ui.root(), Chapter::sections().bilingual.title);
    QVERIFY(title);
    const auto [first, last] = inkSpan(ui, title);
    // Ink must start within 6 px of the left and end no more than 4 px past the title's implicit
    // width, which means it sits flush left.
    QVERIFY2(first >= 0 && first < 6, qPrintable(QString::number(first)));
    QVERIFY2(last <= title->property("implicitWidth").toReal() + 4, qPrintable(QString::number(last)));
}

void VoiceTest::aPickedTierPaintsItsButtonAndCard_data()
{
    QTest::addColumn<Tier>("tier");
    // The colours here are QColor, so they can be matched against grabbed pixels with near().
    QTest::addColumn<QColor>("button");
    QTest::addColumn<QColor>("card");
    QTest::newRow("low") << Tier::Low << Tokens::ink() << Tokens::rose();
    QTest::newRow("decision") << Tier::Decision << Tokens::ink() << Tokens::soft();
    QTest::newRow("failure") << Tier::Failure << Tokens::error() << Tokens::soft();
    QTest::newRow("incident") << Tier::Incident << Tokens::ink() << Tokens::ink();
}

void VoiceTest::aPickedTierPaintsItsButtonAndCard()
{
    QFETCH(Tier, tier);
    QFETCH(QColor, button);
    QFETCH(QColor, card);

    Section page("VoiceStakes", 900);
    QVERIFY(page.ok);
    // A pick springs, so the colours are part way there at first.
    // A button is named by its tier's number.
    const auto buttonOf = [&](Tier t) { return page.ui.item(u"tier-"_s + QString::number(int(t))); };
    // The buttons stay the same items through a pick, so the picked one keeps
    // its focus and every colour springs from where it was.
    QList<QQuickItem*> before;
    for (const TierRow& row : tiers())
        before << buttonOf(row.tier);
    buttonOf(tier)->forceActiveFocus();
    page.ui.click(buttonOf(tier));
    QCOMPARE(page.visit()->tier(), tier);
    QList<QQuickItem*> after;
    for (const TierRow& row : tiers())
        after << buttonOf(row.tier);
    QCOMPARE(after, before);
    QVERIFY(buttonOf(tier)->hasActiveFocus());
    // 1.5 s lets every colour spring settle before any pixel is read.
    page.ui.advance(1.5);

    for (const TierRow& row : tiers()) {
        QQuickItem* other = buttonOf(row.tier);
        // Each button must be at least 110 px tall. The pixel 4 px above its bottom must show the
        // picked ground for the chosen tier and soft for every other.
        QVERIFY(other->height() >= 110);
        const QColor expected = row.tier == tier ? button : Tokens::soft();
        QVERIFY2(near(page.ui.pixel(other, {other->width() / 2, other->height() - 4}), expected),
                 qPrintable(row.title));
    }
    QQuickItem* detail = page.ui.item(u"tierCard"_s);
    // Only the low tier's card leans, by -1 degree. Its ground is sampled 8 px below the top, and
    // the sample text is white only on the ink incident card.
    QCOMPARE(detail->rotation(), tier == Tier::Low ? -1.0 : 0.0);
    QVERIFY(near(page.ui.pixel(detail, {detail->width() / 2, 8}), card));
    QCOMPARE(page.ui.item(u"tierSample"_s)->property("color").value<QColor>(),
             tier == Tier::Incident ? Tokens::white() : Tokens::ink());
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(VoiceTest)
#include "tst_voice.moc"
