// The agents chapter: the code it keeps and the names it shows, the vendor
// chips, and the rendered session played as a reader would (opening tool
// calls and the attachment, typing into the reply box, pressing every verb),
// over a live store that must stay untouched.

#include "Guidemark/chapters/agents/agents.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/surfaces/agenttag.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"
#include "manualtime.h"
#include "quickharness.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::agents;
using ormsel::testing::findItem;
using namespace Qt::StringLiterals;

namespace {

// The whole page in a window tall enough to show every section at once.
struct AgentsPage {
    // The clock handed to the book through services(); tests move it by hand, as
    // nothingOnThePageTouchesTheStore does with advance(5).
    testing::ManualTime time;
    testing::QuickHarness ui;
    // Members are built in declaration order, so time exists before book reads time.services(),
    // and ui exists before the constructor body attaches the book to its engine.
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(), Router()}};

    // The book is attached to the engine here, in the constructor, so it is in place before open()
    // loads any QML that looks for it.
    AgentsPage() { Book::attach(ui.engine(), book); }

    // Loads the chapter at the given width. It returns false when the QML fails to load, so each
    // caller wraps it in QVERIFY.
    bool open(int width = 1100)
    {
        // The height of 4600 is fixed so that every section is laid out at once and no item needs
        // scrolling into view.
        const QByteArray qml = "import Guidemark\nimport Guidemark.chapters.agents\nAgents { width: " + QByteArray::number(width) + "; height: 4600 }";
        // The window is sized to match the QML root, and the agents chapter's metadata is passed
        // as the initial "meta" property.
        if (!ui.load(qml, {width, 4600}, {{u"meta"_s, QVariant::fromValue(*ormsel::chapter(u"agents"))}}))
            return false;
        ui.advance(1.5); // the sections' entrances
        return true;
    }

    // The Chapter behind the page, read from the root's "chapter" property. Tests set its code or
    // vendor directly and read the state the clicks leave in it.
    Chapter* chapter() const { return ui.root()->property("chapter").value<Chapter*>(); }
    QQuickItem* item(const QString& name) const { return ui.item(name); }
    // Each turn is named "turn-" plus its trace, so turn(u"tr_s02") finds the item named
    // "turn-tr_s02".
    QQuickItem* turn(const QString& trace) const { return ui.item(u"turn-"_s + trace); }
    // Assumes an item with that name exists, because the result of item() is not checked before it
    // is dereferenced.
    QString text(const QString& name) const { return item(name)->property("text").toString(); }

    // Everything the store holds: the page must never add to any of it.
    qsizetype storeSize() const
    {
        // Sums every collection of the book's Comm and adds one when last() is set. Tests expect 0
        // both before and after they use the page.
        const Comm* comm = book.comm();
        return comm->items().size() + comm->feed().size() + comm->needs().size() + comm->log().size() +
               (comm->last() ? 1 : 0);
    }

    // Lets a fold's spring come to rest.
    void settle() { ui.advance(1.2); }
};

// Maps the item's own bounds into scene coordinates, so that items under different parents can be
// compared edge to edge.
QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whether any pixel of the item is clearly coloured, not grey.
bool hasColour(const QImage& window, const QRectF& rect)
{
    // The rectangle is clipped to the window so that pixelColor is never asked for a point outside
    // the image.
    const QRect r = rect.toAlignedRect() & window.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            // Both saturation and value must exceed 120 on the 0 to 255 scale. Pure red (255, 0,
            // 0) scores 255 on both and counts; greys have low saturation and very dark colours
            // have low value, so neither counts.
            if (c.hsvSaturation() > 120 && c.value() > 120)
                return true;
        }
    }
    return false;
}

} // namespace

// Every slot builds its own page or Chapter, so no state carries from one test to the next.
class AgentsTest : public QObject {
    Q_OBJECT
private slots:
    // For each slot ending in _data, QtTest runs the slot of the same name once per row it adds.
    void theCodeKeepsTwoCharactersAndShowsThemUpperCase_data();
    void theCodeKeepsTwoCharactersAndShowsThemUpperCase();
    void theCodeFieldCutsHoweverTextArrives_data();
    void theCodeFieldCutsHoweverTextArrives();
    void vendorChipsMoveTheChoiceOnlyWhenItChanges();
    void theVendorColumnIgnoresThePlayground();
    void foldsOpenOneAtATime_data();
    void foldsOpenOneAtATime();
    void toolTurnsUnfoldOneAtATimeAndTurnTheirChevron();
    void theRestCountsItsCharactersAndFoldsApartFromTheTools();
    void turnsSitByWhoSpeaks_data();
    void turnsSitByWhoSpeaks();
    void theFacesAreColourEmojiAndTheMarksText();
    void theReplyBoxStaysEmpty_data();
    void theReplyBoxStaysEmpty();
    void nothingOnThePageTouchesTheStore();
};

void AgentsTest::theCodeKeepsTwoCharactersAndShowsThemUpperCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tile");

    // Columns: what is typed into setCode, what code() keeps, what the caption shows, and what
    // tagLetters makes of the kept code.
    QTest::newRow("as it starts") << u"AZ"_s << u"AZ"_s << u"AZ"_s << u"AZ"_s;
    QTest::newRow("three lower-case letters keep two, still lower case")
        << u"abc"_s << u"ab"_s << u"AB"_s << u"AB"_s;
    // The tile takes letters only, so the digit is dropped: "q7" is kept whole, shown as "Q7", and
    // tiled as "Q".
    QTest::newRow("a letter and a digit: the tile keeps the letter") << u"q7"_s << u"q7"_s << u"Q7"_s << u"Q"_s;
    QTest::newRow("an emoji with its skin tone counts once")
        << u"\U0001F44D\U0001F3FDxy"_s << u"\U0001F44D\U0001F3FDx"_s << u"\U0001F44D\U0001F3FDX"_s << u"X"_s;
    QTest::newRow("combining marks stay with their letters")
        << u"e\u0301a\u0308z"_s << u"e\u0301a\u0308"_s << u"E\u0301A\u0308"_s << u"E\u0301A\u0308"_s;
    QTest::newRow("a paste of ten letters keeps the first two") << u"abcdefghij"_s << u"ab"_s << u"AB"_s << u"AB"_s;
    // The code is cut to two characters, giving ß ß. The caption upper-cases this to "SSSS" and
    // then cuts it again to two characters, "SS".
    QTest::newRow("upper-cased before the cut: two characters shown")
        << u"\u00DF\u00DFx"_s << u"\u00DF\u00DF"_s << u"SS"_s << u"SS"_s;
    // With nothing kept, both the caption and the tile show two middle dots. The naming line is
    // checked separately in the test below.
    QTest::newRow("empty shows two dots, the naming line nothing")
        << QString() << QString() << u"\u00B7\u00B7"_s << u"\u00B7\u00B7"_s;
}

// What the chapter keeps, what the caption under the name shows, and the
// naming line, which never borrows the caption's dots.
void AgentsTest::theCodeKeepsTwoCharactersAndShowsThemUpperCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    QFETCH(QString, tile);

    Chapter chapter;
    chapter.setCode(typed);
    QCOMPARE(chapter.code(), kept);
    QCOMPARE(chapter.shownCodeText(), shown);
    // The naming line uses the upper-case form only when something was kept. An empty code gives
    // "session/-… · [] in the PR title", never the dots.
    const QString upper = kept.isEmpty() ? QString() : shown;
    QCOMPARE(chapter.namingLineText(), u"session/"_s + upper + u"-\u2026 \u00B7 ["_s + upper + u"] in the PR title"_s);
    QCOMPARE(tagLetters(chapter.code()), tile);
}

// The page's own Code field, however the text arrives; the caption, the
// naming line and the tile follow what it keeps.
void AgentsTest::theCodeFieldCutsHoweverTextArrives_data()
{
    // start and caret set up the field; how picks the way the text arrives (type, paste, compose
    // or erase); text and caretAfter are what the field holds afterwards.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("typing three letters") << u""_s << 0 << u"type"_s << u"abc"_s << u"ab"_s << 2;
    // "k" typed at caret 0 of "AZ" gives "kAZ". Only the first two characters are kept, so "Z" is
    // cut and the caret stays just after the "k", at 1.
    QTest::newRow("typing in front keeps the caret there") << u"AZ"_s << 0 << u"type"_s << u"k"_s << u"kA"_s << 1;
    QTest::newRow("a letter and a digit") << u""_s << 0 << u"type"_s << u"q7"_s << u"q7"_s << 2;
    QTest::newRow("pasting ten letters") << u""_s << 0 << u"paste"_s << u"abcdefghij"_s << u"ab"_s << 2;
    // Two characters made of four UTF-16 units, so the caret ends at 4 rather than 2.
    QTest::newRow("pasting a letter with a combining mark")
        << u""_s << 0 << u"paste"_s << u"e\u0301o\u0302"_s << u"e\u0301o\u0302"_s << 4;
    // The field already holds two characters, so composed text at the end is dropped and the caret
    // stays at 2.
    QTest::newRow("composing past the limit") << u"AZ"_s << 2 << u"compose"_s << u"\u00E9"_s << u"AZ"_s << 2;
    // Two backspaces from caret 2 remove both characters of "AZ", leaving the field empty with the
    // caret at 0.
    QTest::newRow("emptying the field") << u"AZ"_s << 2 << u"erase"_s << QString() << QString() << 0;
}

void AgentsTest::theCodeFieldCutsHoweverTextArrives()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);

    AgentsPage page;
    QVERIFY(page.open());
    QQuickItem* field = page.item(u"codeField"_s);
    QVERIFY(field);
    // The start text goes in through the chapter, and the field is expected to show it before
    // focus and caret are set.
    page.chapter()->setCode(start);
    field->forceActiveFocus();
    field->setProperty("cursorPosition", caret);

    // Erasing is done with real Backspace keys, not through enter().
    if (how == u"erase") {
        page.ui.key(Qt::Key_Backspace);
        page.ui.key(Qt::Key_Backspace);
    } else {
        page.ui.enter(field, how, input);
    }

    QCOMPARE(field->property("text").toString(), text);
    QCOMPARE(field->property("cursorPosition").toInt(), caretAfter);
    QCOMPARE(page.chapter()->code(), text);
    // An empty field shows two dots in the caption; otherwise the caption shows the field's text
    // upper-cased.
    QCOMPARE(page.text(u"shownCode"_s), text.isEmpty() ? u"\u00B7\u00B7"_s : text.toUpper());
    const QString upper = text.toUpper();
    QCOMPARE(page.text(u"namingLine"_s),
             u"session/"_s + upper + u"-\u2026 \u00B7 ["_s + upper + u"] in the PR title"_s);
    // The large tile's letters must match tagLetters of whatever the field kept.
    QCOMPARE(page.item(u"playTag"_s)->property("letters").toString(), tagLetters(text));
}

void AgentsTest::vendorChipsMoveTheChoiceOnlyWhenItChanges()
{
    AgentsPage page;
    QVERIFY(page.open());
    Chapter* chapter = page.chapter();
    // Counts vendorChanged, so that clicking the chip already chosen can be shown to emit nothing.
    QSignalSpy changes(chapter, &Chapter::vendorChanged);
    // Lists the raw values of the chips whose "on" is true, in allCases order. Exactly one is
    // expected at any time.
    const auto chipsOn = [&] {
        QStringList on;
        for (Vendor vendor : allCases<Vendor>()) {
            if (page.item(u"chip-"_s + rawValue(vendor))->property("on").toBool())
                on << rawValue(vendor);
        }
        return on;
    };
    QCOMPARE(chipsOn(), QStringList{u"claude"_s});
    QCOMPARE(page.text(u"vendorName"_s), u"Claude"_s);

    // The page opens on the first vendor, and clicking its chip again must leave the choice and
    // the signal count alone.
    page.ui.click(page.item(u"chip-claude"_s)); // the current one: nothing changes
    QCOMPARE(changes.size(), 0);
    QCOMPARE(chipsOn(), QStringList{u"claude"_s});

    // Each step is a real change, visiting the other three vendors and then going back to the
    // first, so four signals are expected.
    const struct {
        QString chip;
        QString name;
    } steps[] = {{u"codex"_s, u"Codex"_s}, {u"ormsel"_s, u"Ormsel"_s}, {u"other"_s, u"Other"_s}, {u"claude"_s, u"Claude"_s}};
    for (const auto& step : steps) {
        page.ui.click(page.item(u"chip-"_s + step.chip));
        QCOMPARE(chapter->vendor(), *fromRaw<Vendor>(step.chip));
        QCOMPARE(chipsOn(), QStringList{step.chip});
        QCOMPARE(page.text(u"vendorName"_s), step.name);
        // The tile's new colour is sampled only after 0.4 of UI time, which lets its colour change
        // finish.
        page.ui.advance(0.4);
        const QColor fill = tagColors(*fromRaw<Vendor>(step.chip)).fill;
        QQuickItem* tag = page.item(u"playTag"_s);
        // Samples the horizontal centre, 4 pixels below the top edge, and compares it with the
        // chosen vendor's fill.
        QVERIFY2(testing::near(page.ui.pixel(tag, {tag->width() / 2, 4}), fill),
                 qPrintable(step.chip + u": the large tile is not retinted"_s));
    }
    QCOMPARE(changes.size(), 4);
    QCOMPARE(chapter->code(), u"AZ"_s); // a vendor never touches the code
}

void AgentsTest::theVendorColumnIgnoresThePlayground()
{
    AgentsPage page;
    QVERIFY(page.open());
    // A playground code and a vendor that differ from the defaults, so any leak into the column
    // would show.
    page.chapter()->setCode(u"kn"_s);
    page.chapter()->chooseVendor(Vendor::Ormsel);

    QQuickItem* column = page.item(u"vendors"_s);
    QList<QQuickItem*> tiles;
    // Walks every descendant depth first, in child order. Any item with a "letters" property and
    // size M counts as a column tile.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* from) {
        for (QQuickItem* child : from->childItems()) {
            if (child->property("letters").isValid() && child->property("size").toInt() == int(TagSize::M))
                tiles << child;
            collect(child);
        }
    };
    collect(column);
    // One medium tile per vendor, in allCases order. Each shows "AZ", not the playground's "kn".
    QCOMPARE(tiles.size(), 4);
    const auto vendors = allCases<Vendor>();
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        QCOMPARE(tiles[i]->property("letters").toString(), u"AZ"_s);
        QCOMPARE(tiles[i]->property("vendor").toInt(), int(vendors[std::size_t(i)]));
    }
    // Beside the playground, never under it.
    QVERIFY(sceneRect(column).left() >= sceneRect(page.item(u"tryIt"_s)).right() + 40 - 0.5);
}

void AgentsTest::foldsOpenOneAtATime_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("open"); // empty for none

    QTest::newRow("nothing tapped") << QStringList{} << QString();
    QTest::newRow("one tap opens") << QStringList{u"tr_s02"_s} << u"tr_s02"_s;
    QTest::newRow("a second tap folds") << QStringList{u"tr_s02"_s, u"tr_s02"_s} << QString();
    QTest::newRow("another one takes over") << QStringList{u"tr_s02"_s, u"tr_s03"_s} << u"tr_s03"_s;
    QTest::newRow("and folds in turn") << QStringList{u"tr_s02"_s, u"tr_s03"_s, u"tr_s03"_s} << QString();
}

void AgentsTest::foldsOpenOneAtATime()
{
    QFETCH(QStringList, taps);
    QFETCH(QString, open);
    // Holds the trace of the open fold, or nothing. Tapping the same trace folds it; tapping
    // another trace replaces it.
    std::optional<QString> state;
    for (const QString& trace : taps)
        state = toggled(state, trace);
    QCOMPARE(state.value_or(QString()), open);
    // No open fold must mean an empty optional, not an optional that holds an empty string.
    QCOMPARE(state.has_value(), !open.isEmpty());
}

void AgentsTest::toolTurnsUnfoldOneAtATimeAndTurnTheirChevron()
{
    AgentsPage page;
    QVERIFY(page.open());
    QQuickItem* first = page.turn(u"tr_s02"_s);
    QQuickItem* second = page.turn(u"tr_s03"_s);
    QVERIFY(first && second);
    // Returns the chevron's rotation and the result's opacity. A hidden result counts as 0, so a
    // folded turn looks like (0, 0).
    const auto look = [&](QQuickItem* turn) {
        QQuickItem* result = findItem(turn, u"result"_s);
        return std::pair{findItem(turn, u"chevron"_s)->rotation(),
                         result->isVisible() ? result->opacity() : 0.0};
    };
    using Look = std::pair<qreal, qreal>;
    QCOMPARE(look(first), Look(0, 0));
    QCOMPARE(look(second), Look(0, 0));
    // The agent turn below the tools, remembered so that later checks can see it pushed down and
    // then brought back exactly.
    const qreal agentTop = sceneRect(page.turn(u"tr_s04"_s)).top();

    // A tap anywhere on the wire line, even at its far end by the trace.
    QQuickItem* wire = findItem(first, u"wire"_s);
    // Clicks 4 pixels in from the wire's right end at mid-height, to show that the whole line
    // takes the tap.
    page.ui.click(wire, {wire->width() - 4, wire->height() / 2});
    QCOMPARE(page.chapter()->openToolText(), u"tr_s02"_s);
    page.ui.advance(0.1); // on the way: turning and fading in
    // Partway through, the rotation is strictly between 0 and 90 and the opacity strictly between
    // 0 and 1.
    QVERIFY(look(first).first > 0 && look(first).first < 90);
    QVERIFY(look(first).second > 0 && look(first).second < 1);
    page.settle();
    QCOMPARE(look(first), Look(90, 1));
    QCOMPARE(findItem(first, u"result"_s)->childItems().first()->property("text").toString(),
             u"9,300 lines \u00B7 12 chapters \u00B7 5 components \u00B7 35 illustrations"_s);
    // The turns below make room for the result.
    QVERIFY(sceneRect(page.turn(u"tr_s04"_s)).top() > agentTop + 20);

    // Opening the second tool folds the first, so at most one result is open.
    page.ui.click(findItem(second, u"wire"_s));
    QCOMPARE(page.chapter()->openToolText(), u"tr_s03"_s);
    page.settle();
    QCOMPARE(look(first), Look(0, 0));
    QCOMPARE(look(second), Look(90, 1));
    QCOMPARE(findItem(second, u"result"_s)->childItems().first()->property("text").toString(),
             u"not-in-hq/ormsel-personality/QV-native-version-brand"_s);

    page.ui.click(findItem(second, u"wire"_s));
    QCOMPARE(page.chapter()->openToolText(), QString());
    page.settle();
    QCOMPARE(look(second), Look(0, 0));
    // Exact equality: once the result folds, the turns below return to their original place.
    QCOMPARE(sceneRect(page.turn(u"tr_s04"_s)).top(), agentTop);

    // A quick double click is two taps: open, then folded again.
    page.ui.doubleClick(wire);
    // wire still belongs to tr_s02. The first click opens it and the second folds it, so no tool
    // is left open.
    QCOMPARE(page.chapter()->openToolText(), QString());
}

void AgentsTest::theRestCountsItsCharactersAndFoldsApartFromTheTools()
{
    // Counted as the reader sees characters: the curly apostrophe and an
    // accent made of two code points are one each.
    QCOMPARE(restTitle(u"It\u2019s"), u"The rest \u00B7 4 chars"_s);
    QCOMPARE(restTitle(u"e\u0301!"), u"The rest \u00B7 2 chars"_s);
    // Empty text still gives a count, "0 chars".
    QCOMPARE(restTitle(u""), u"The rest \u00B7 0 chars"_s);

    AgentsPage page;
    QVERIFY(page.open());
    QQuickItem* decision = page.turn(u"tr_s05"_s);
    QQuickItem* button = findItem(decision, u"restButton"_s);
    QQuickItem* attachment = findItem(decision, u"attachment"_s);
    // The decision turn's attachment is 237 characters long, and it starts folded.
    QCOMPARE(button->property("text").toString(), u"The rest \u00B7 237 chars"_s);
    QVERIFY(!attachment->isVisible());

    // A tool is opened first so the test can show that the rest keeps its own open state beside
    // it.
    page.ui.click(findItem(page.turn(u"tr_s02"_s), u"wire"_s));
    page.ui.click(button);
    QCOMPARE(page.chapter()->openMoreText(), u"tr_s05"_s);
    QCOMPARE(page.chapter()->openToolText(), u"tr_s02"_s); // the tool stays open
    page.ui.advance(0.1);
    // Checked partway through the fade, as an opacity strictly between 0 and 1.
    QVERIFY(attachment->opacity() > 0 && attachment->opacity() < 1);
    page.settle();
    QVERIFY(attachment->isVisible());
    QCOMPARE(attachment->opacity(), 1.0);
    // The width must lie between 400 and 520, which is the measure the attachment wraps at.
    QVERIFY(attachment->width() <= 520);
    QVERIFY(attachment->width() > 400); // it wraps at its measure, not at a word or two
    QVERIFY(!attachment->property("truncated").toBool());
    QVERIFY(attachment->property("lineCount").toInt() > 1);
    // The attachment opens below its button, never over it.
    QVERIFY(sceneRect(attachment).top() >= sceneRect(button).bottom());

    page.ui.click(findItem(page.turn(u"tr_s03"_s), u"wire"_s)); // tools change; the rest stays open
    QCOMPARE(page.chapter()->openMoreText(), u"tr_s05"_s);

    page.ui.click(button);
    QCOMPARE(page.chapter()->openMoreText(), QString());
    // Folding the rest leaves the tool that was open since the previous click.
    QCOMPARE(page.chapter()->openToolText(), u"tr_s03"_s);
    page.settle();
    QVERIFY(!attachment->isVisible());
}

void AgentsTest::turnsSitByWhoSpeaks_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("a wide window") << 1100;
    QTest::newRow("a narrow one") << 700;
}

// Yours at the right edge, at most 560 wide, with your chip and the time;
// the agent's at the left, at most 620 wide, with its tile and no chip.
void AgentsTest::turnsSitByWhoSpeaks()
{
    QFETCH(int, width);
    AgentsPage page;
    QVERIFY(page.open(width));
    // The column the turns sit in. At a narrow window its width can be less than the bubble
    // limits.
    const QRectF turns = sceneRect(page.item(u"turns"_s));
    const qreal inner = turns.width();

    // tr_s01 and tr_s06 are the reader's own turns.
    for (const QString& trace : {u"tr_s01"_s, u"tr_s06"_s}) {
        QQuickItem* turn = page.turn(trace);
        QQuickItem* words = findItem(turn, u"youWords"_s);
        QQuickItem* chip = findItem(turn, u"youChip"_s);
        QVERIFY(words && chip);
        QCOMPARE(sceneRect(words).right(), turns.right());
        // At the 700 window the column may be narrower than 560, so the limit is whichever of the
        // two is smaller.
        QVERIFY(sceneRect(words).width() <= std::min<qreal>(560, inner));
        QCOMPARE(chip->property("source").toInt(), int(Source::You));
        // The chip's right edge is at least 20 in from the column's edge, which leaves room for
        // the time after it.
        QVERIFY(sceneRect(chip).right() < turns.right() - 20); // the time stands after it
    }
    QVERIFY2(sceneRect(findItem(page.turn(u"tr_s01"_s), u"youWords"_s)).width() >
                 std::min<qreal>(400, inner - 40),
             "the long request wraps at its measure");
    // tr_s04 and tr_s07 are agent turns; their line starts at the column's left edge.
    for (const QString& trace : {u"tr_s04"_s, u"tr_s07"_s}) {
        QQuickItem* turn = page.turn(trace);
        QQuickItem* line = findItem(turn, u"agentLine"_s);
        QCOMPARE(sceneRect(line).left(), turns.left());
        QVERIFY(sceneRect(line).width() <= 620);
        QQuickItem* tag = findItem(turn, u"agentTag"_s);
        QCOMPARE(tag->property("letters").toString(), u"QV"_s);
        QCOMPARE(tag->width(), 28.0);
        // Any descendant with a valid "tooltip" property is taken to be a provenance chip.
        std::function<bool(QQuickItem*)> hasChip = [&](QQuickItem* from) {
            for (QQuickItem* child : from->childItems()) {
                if (child->property("tooltip").isValid() || hasChip(child))
                    return true;
            }
            return false;
        };
        QVERIFY2(!hasChip(turn), "an agent turn carries no provenance chip");
    }
}

void AgentsTest::theFacesAreColourEmojiAndTheMarksText()
{
    AgentsPage page;
    QVERIFY(page.open());
    // The window is grabbed once, and every face and mark is judged against that one image.
    const QImage window = page.ui.grab();
    QList<QQuickItem*> faces, marks;
    // Collects items by object name from the whole "logos" subtree, recursing through every child.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* from) {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == u"face")
                faces << child;
            if (child->objectName() == u"mark")
                marks << child;
            collect(child);
        }
    };
    collect(page.item(u"logos"_s));
    QCOMPARE(faces.size(), 2);
    QCOMPARE(marks.size(), 2);
    for (QQuickItem* face : faces) {
        // Faces use the emoji font and must show at least one clearly coloured pixel.
        QCOMPARE(face->property("font").value<QFont>().family(), Fonts::emoji());
        QVERIFY2(hasColour(window, sceneRect(face)),
                 qPrintable(face->property("text").toString() + u" is drawn without colour"_s));
    }
    for (QQuickItem* mark : marks) {
        // Marks use the sans family in slate, and none of their pixels may pass the colour test.
        QCOMPARE(mark->property("font").value<QFont>().family(), Fonts::sansFamily());
        QCOMPARE(mark->property("color").value<QColor>(), Tokens::slate());
        QVERIFY2(!hasColour(window, sceneRect(mark)),
                 qPrintable(mark->property("text").toString() + u" is drawn as a colour emoji"_s));
    }
}

void AgentsTest::theReplyBoxStaysEmpty_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::newRow("typing") << u"type"_s << u"looks good"_s;
    QTest::newRow("pasting") << u"paste"_s << u"ship it"_s;
    // A single composed character stands in for input from an input method.
    QTest::newRow("composing") << u"compose"_s << u"\uAC00"_s;
}

void AgentsTest::theReplyBoxStaysEmpty()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    AgentsPage page;
    QVERIFY(page.open());
    QQuickItem* field = page.item(u"replyField"_s);
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());

    page.ui.enter(field, how, input);
    // One frame is rendered before the field is read, so any deferred update has already landed.
    page.ui.frame();
    QCOMPARE(field->property("text").toString(), QString());
    QCOMPARE(field->property("placeholderText").toString(), u"Tell QV what you saw."_s);
}

// Every verb, Send, Return in the reply box: the chapter and the store stay
// as they were.
void AgentsTest::nothingOnThePageTouchesTheStore()
{
    AgentsPage page;
    QVERIFY(page.open());
    Chapter* chapter = page.chapter();
    // Any change to the open tool or the open rest would be counted by these spies.
    QSignalSpy tools(chapter, &Chapter::openToolChanged);
    QSignalSpy more(chapter, &Chapter::openMoreChanged);
    // The fixed environment starts with an empty store, so any write would show as a non-zero
    // size.
    QCOMPARE(page.storeSize(), 0);

    QQuickItem* bubble = findItem(page.turn(u"tr_s05"_s), u"decisionBubble"_s);
    QStringList verbs;
    // Clicks every button under the decision bubble, depth first, and records each button's text
    // in the order it was clicked.
    std::function<void(QQuickItem*)> press = [&](QQuickItem* from) {
        for (QQuickItem* child : from->childItems()) {
            if (child->inherits("QQuickAbstractButton")) {
                verbs << child->property("text").toString();
                page.ui.click(child);
            }
            press(child);
        }
    };
    press(bubble);
    // Exactly two verbs, in this order. A missing or extra button would change the list.
    QCOMPARE(verbs, (QStringList{u"Fetch At Build"_s, u"Commit The Files"_s}));

    // Then Send, typed text, and both Return and Enter in the reply box, which covers every way to
    // submit.
    page.ui.click(page.item(u"sendButton"_s));
    QQuickItem* field = page.item(u"replyField"_s);
    field->forceActiveFocus();
    page.ui.type(u"hi"_s);
    page.ui.key(Qt::Key_Return);
    page.ui.key(Qt::Key_Enter);
    // Both the manual clock and the UI are moved on, so any delayed effect of the presses would
    // have had time to happen.
    page.time.advance(5);
    page.ui.advance(0.5);

    QCOMPARE(page.storeSize(), 0);
    QCOMPARE(tools.size(), 0);
    QCOMPARE(more.size(), 0);
    QCOMPARE(chapter->code(), u"AZ"_s);
    QCOMPARE(chapter->vendor(), Vendor::Claude);
    QCOMPARE(field->property("text").toString(), QString());
    // The working dot stays up in the success colour, untouched by everything pressed above.
    QVERIFY(page.item(u"workingDot"_s)->isVisible());
    QCOMPARE(page.item(u"workingDot"_s)->property("color").value<QColor>(), Tokens::success());
}

QTEST_MAIN(AgentsTest)
#include "tst_agents.moc"
