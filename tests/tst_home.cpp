// The home page: its rules, and the page itself offscreen, played as a
// reader would (hovering the index, fixing lines, typing a code, picking a
// motion) with a book that remembers into a file of its own.

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/home/home.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// The home page in a window tall enough to show all of it, over a book
// whose user defaults live in a temporary file.
struct HomePage {
    // The members are built in declaration order: the temporary directory first, then the file
    // path inside it, then the settings opened on that file. A stored motion is written before the
    // Book exists, so the Book reads it when it starts. An empty string writes nothing, leaving
    // the key absent.
    explicit HomePage(const QString& storedMotion = {})
        : file(dir.filePath(u"defaults.ini"_s)), defaults(file, QSettings::IniFormat)
    {
        if (!storedMotion.isEmpty())
            defaults.setValue(Book::kMotionKey, storedMotion);
        book = std::make_unique<Book>(BookSetup{.defaults = &defaults});
        ui = std::make_unique<QuickHarness>();
        // The book is attached to the engine before any QML is loaded, so the Home page loaded
        // later finds this book and no other.
        Book::attach(ui->engine(), *book);
    }
    // The harness, with its engine and page, goes before the book it was attached to.
    ~HomePage() { ui.reset(); }

    // Shows the page and, unless told to stay on the first frame, lets the
    // entrances and counters finish.
    bool open(bool firstFrame = false, int width = 1050)
    {
        // Loads the page from inline QML, with the window and the page both width by 5400 so the
        // whole page lies in view.
        if (!ui->load("import Guidemark\nHome { width: " + QByteArray::number(width) + "; height: 5400 }",
                      {width, 5400}))
            return false;
        // With firstFrame set, no animation time passes, so a test sees each item where its first
        // frame puts it.
        if (!firstFrame)
            ui->advance(1.5);
        return true;
    }

    QQuickItem* item(const QString& name) const { return ui->item(name); }
    // Found by object name, so the HomeState is the one the loaded page made.
    HomeState* state() const { return ui->object<HomeState>(u"homeState"_s); }
    // What another run of the book would read.
    QVariant stored() const { return QSettings(file, QSettings::IniFormat).value(Book::kMotionKey); }

    // How far a counter's bar reaches along its track, from 0 to 1.
    double bar(int dose) const
    {
        // The fill is the child named "bar" inside the counter's item; its width over its track's
        // width gives 0.70 once the first counter has counted.
        QQuickItem* fill = item(u"dose%1"_s.arg(dose))->findChild<QQuickItem*>(u"bar"_s);
        return fill->width() / fill->parentItem()->width();
    }

    QTemporaryDir dir;
    QString file;
    QSettings defaults;
    std::unique_ptr<Book> book;
    std::unique_ptr<QuickHarness> ui;
};

} // namespace

class HomeTest : public QObject {
    Q_OBJECT
private slots:
    void countersHeadForTheirSharesByMotion_data();
    void countersHeadForTheirSharesByMotion();
    void countersThatCountedStayWhenTheMotionChanges();
    void aCounterStandsOneCellPerCharacter_data();
    void aCounterStandsOneCellPerCharacter();
    void onlyTheThirdDoseIsMagma();
    void theRuleCardLeansUnlessStatic_data();
    void theRuleCardLeansUnlessStatic();
    void voiceLinesSwapToTheirFixes();
    void theCodeIsCutWhateverWritesIt();
    void theBookStartsFromTheStoredMotion_data();
    void theBookStartsFromTheStoredMotion();
    void everyPickOfTheMotionIsStored();
    void theCountLineCountsTheChapterTable();
    void thePageCountsUpOrStandsByMotion_data();
    void thePageCountsUpOrStandsByMotion();
    void theRuleCardStraightensAtOnce();
    void everyPickOnThePageIsRemembered();
    void theIndexHighlightsTheRowUnderThePointer();
    void anIndexRowOpensItsChapterWithASpring();
    void aClickSwapsAStruckLineForItsFix();
    void theHeroEnds70BelowItsLowerColumn_data();
    void theHeroEnds70BelowItsLowerColumn();
    void theHeroNoteSetsItsLinesFromTheSameEdge();
    void theHeroTitleKeepsClearOfTheArt_data();
    void theHeroTitleKeepsClearOfTheArt();
    void voiceRowsStandAtTheirSizeUntilPressed_data();
    void voiceRowsStandAtTheirSizeUntilPressed();
    void theTagTakesThePickedVendorAndKeepsItsCode();
    void codesKeepTwoCharacters_data();
    void codesKeepTwoCharacters();
    void theCodeFieldKeepsTwoCharactersAndItsCaret_data();
    void theCodeFieldKeepsTwoCharactersAndItsCaret();
};

void HomeTest::countersHeadForTheirSharesByMotion_data()
{
    // Delays are in seconds and belong to the three counters in order; the static row has no delay
    // and an instant curve.
    QTest::addColumn<Motion>("motion");
    QTest::addColumn<QList<double>>("delays");
    QTest::addColumn<Curve>("curve");
    QTest::newRow("static jumps") << Motion::Static << QList<double>{0, 0, 0} << Curve::instant();
    QTest::newRow("subtle rolls, a tenth apart") << Motion::Subtle << QList<double>{0, 0.1, 0.2} << Curve::easeOut(1.1);
    QTest::newRow("expressive rolls like subtle")
        << Motion::Expressive << QList<double>{0, 0.1, 0.2} << Curve::easeOut(1.1);
}

void HomeTest::countersHeadForTheirSharesByMotion()
{
    QFETCH(Motion, motion);
    QFETCH(QList<double>, delays);
    QFETCH(Curve, curve);
    // countUp builds one step for each of the three counters, each holding the target it heads
    // for, its delay and its curve.
    const auto steps = home::countUp(motion);
    QCOMPARE(steps.size(), 3u);
    const QList<int> targets{70, 20, 10};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps[i].target, targets[i]);
        QCOMPARE(steps[i].delay, delays[i]);
        QCOMPARE(steps[i].curve, curve);
    }

    // The page's counters stand at 0 until it is shown, then all head for their shares.
    Book book{BookSetup{}};
    HomeState state;
    state.setBook(&book);
    // The motion is set after the state has its book, and the counts still stand at zero until
    // appear is called.
    book.setMotion(motion);
    QCOMPARE(state.counts(), (QList<int>{0, 0, 0}));
    // appear puts the targets into counts at once; how the bars travel there is carried by each
    // row's step.
    state.appear();
    QCOMPARE(state.counts(), targets);
    // The third row carries its delay in milliseconds: 0.2 s gives 200.
    const auto third = state.mix()->rows().at(2).value<home::MixRow>().step;
    QCOMPARE(third.delayMs(), qRound(delays[2] * 1000));
    QCOMPARE(third.curve, curve);
}

// After a first appear the counts hold 70, 20 and 10. Changing the motion and appearing again
// emits no countsChanged and leaves them there.
void HomeTest::countersThatCountedStayWhenTheMotionChanges()
{
    Book book{BookSetup{}};
    HomeState state;
    state.setBook(&book);
    state.appear();
    QSignalSpy counts(&state, &HomeState::countsChanged);
    book.setMotion(Motion::Static);
    state.appear(); // shown again by the same visit: nothing moves
    QCOMPARE(counts.count(), 0);
    QCOMPARE(state.counts(), (QList<int>{70, 20, 10}));
}

// digits gives one string for each character of the number, so a minus sign takes a cell of its
// own.
void HomeTest::aCounterStandsOneCellPerCharacter_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("zero") << 0 << QStringList{u"0"_s};
    QTest::newRow("one digit") << 7 << QStringList{u"7"_s};
    QTest::newRow("a share") << 70 << QStringList{u"7"_s, u"0"_s};
    QTest::newRow("a whole") << 100 << QStringList{u"1"_s, u"0"_s, u"0"_s};
    QTest::newRow("below zero") << -5 << QStringList{u"-"_s, u"5"_s};
}

void HomeTest::aCounterStandsOneCellPerCharacter()
{
    QFETCH(int, value);
    QFETCH(QStringList, cells);
    QCOMPARE(digits(value), cells);
}

void HomeTest::onlyTheThirdDoseIsMagma()
{
    // A freshly made HomeState, with no book and never shown, already has three mix rows.
    const QVariantList mix = HomeState().mix()->rows();
    QCOMPARE(mix.size(), 3);
    const QList<QColor> colors{Tokens::ink(), Tokens::ink(), Tokens::magma()};
    for (qsizetype i = 0; i < mix.size(); ++i)
        QCOMPARE(mix[i].value<home::MixRow>().color, colors[i]);
}

// Each motion's tilt: only Static stands the card upright, and the other two lean it by -0.6.
void HomeTest::theRuleCardLeansUnlessStatic_data()
{
    QTest::addColumn<Motion>("motion");
    QTest::addColumn<double>("tilt");
    QTest::newRow("static") << Motion::Static << 0.0;
    QTest::newRow("subtle") << Motion::Subtle << -0.6;
    QTest::newRow("expressive") << Motion::Expressive << -0.6;
}

void HomeTest::theRuleCardLeansUnlessStatic()
{
    QFETCH(Motion, motion);
    QFETCH(double, tilt);
    Book book{BookSetup{}};
    HomeState state;
    state.setBook(&book);
    // Going through Static first makes every row a real change, including Expressive, which is the
    // book's motion when nothing is stored.
    book.setMotion(Motion::Static);
    book.setMotion(motion);
    QCOMPARE(state.ruleTilt(), tilt);
}

void HomeTest::voiceLinesSwapToTheirFixes()
{
    const QString clickOne = u"Never \u00B7 click one. we\u2019ll fix it."_s;
    const QString allFour = u"Never \u00B7 better. all four."_s;
    HomeState state;
    // Every line starts struck, and the label asks for a click until all four are fixed.
    QCOMPARE(state.fixed(), (QList<bool>{false, false, false, false}));
    QCOMPARE(state.neverLabel(), clickOne);

    // One by one: only the fourth fix earns the thanks.
    for (int row : {2, 0, 3}) {
        state.toggle(row);
        QCOMPARE(state.neverLabel(), clickOne);
    }
    state.toggle(1);
    QCOMPARE(state.fixed(), (QList<bool>{true, true, true, true}));
    QCOMPARE(state.neverLabel(), allFour);

    // Clicking a fixed line strikes it again.
    state.toggle(0);
    QCOMPARE(state.fixed(), (QList<bool>{false, true, true, true}));
    QCOMPARE(state.neverLabel(), clickOne);

    // Indexes outside 0 to 3 are ignored and leave the fixes as they were.
    state.toggle(4); // no such line
    state.toggle(-1);
    QCOMPARE(state.fixed(), (QList<bool>{false, true, true, true}));
}

void HomeTest::theCodeIsCutWhateverWritesIt()
{
    HomeState state;
    // playCode is cut to two characters as it is set, and codeLine shows the kept code in
    // capitals.
    QCOMPARE(state.playCode(), u"AZ"_s);
    state.setPlayCode(u"abc"_s);
    QCOMPARE(state.playCode(), u"ab"_s);
    QCOMPARE(state.codeLine(), u"AB"_s);
    state.setPlayCode(u"\u00DF\u00E9x"_s); // ß gives SS, and two characters are shown
    QCOMPARE(state.playCode(), u"\u00DF\u00E9"_s);
    // The capitals are cut again: "ßé" upper-cased is three characters, and only the first two are
    // shown.
    QCOMPARE(state.codeLine(), u"SS"_s);
    state.setPlayCode(QString());
    QCOMPARE(state.playCode(), QString());
    QCOMPARE(state.codeLine(), QString());

    state.setPlayVendor(Vendor::Ormsel);
    QCOMPARE(state.vendorName(), u"Ormsel"_s);
    // setProperty with a plain string returns false, and the vendor stays as it was.
    QVERIFY(!state.setProperty("playVendor", u"codex"_s)); // a raw word names no case: nothing changes
    QCOMPARE(state.playVendor(), Vendor::Ormsel);
}

void HomeTest::theBookStartsFromTheStoredMotion_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Motion>("motion");
    QTest::newRow("nothing stored") << QVariant() << Motion::Expressive;
    QTest::newRow("static") << QVariant(u"static"_s) << Motion::Static;
    QTest::newRow("subtle") << QVariant(u"subtle"_s) << Motion::Subtle;
    QTest::newRow("a capital names no motion") << QVariant(u"Subtle"_s) << Motion::Expressive;
    QTest::newRow("not a word") << QVariant(3) << Motion::Expressive;
}

void HomeTest::theBookStartsFromTheStoredMotion()
{
    QFETCH(QVariant, stored);
    QFETCH(Motion, motion);
    QTemporaryDir dir;
    QSettings defaults(dir.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    if (stored.isValid())
        defaults.setValue(Book::kMotionKey, stored);
    // The Book reads its motion from the defaults it is given, once, while it is built.
    Book book(BookSetup{.defaults = &defaults});
    QCOMPARE(book.motion(), motion);
    // Starting reads the setting and writes nothing back.
    QCOMPARE(defaults.value(Book::kMotionKey), stored);
}

void HomeTest::everyPickOfTheMotionIsStored()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.ini"_s);
    QSettings defaults(file, QSettings::IniFormat);
    Book book(BookSetup{.defaults = &defaults});
    for (Motion pick : {Motion::Static, Motion::Subtle, Motion::Expressive}) {
        book.setMotion(pick);
        // On disk at once, as another run of the book would read it.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(Book::kMotionKey).toString(), rawValue(pick));
    }
    // Picking the motion already set writes it again.
    defaults.remove(Book::kMotionKey);
    // With the key removed and synced, the file lacks it, so only a new write can bring it back
    // when Expressive is picked again.
    defaults.sync();
    book.setMotion(Motion::Expressive);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(Book::kMotionKey).toString(), u"expressive"_s);
}

void HomeTest::theCountLineCountsTheChapterTable()
{
    // The line counts the chapter table; chapterCountLine builds the same words for any count.
    QCOMPARE(HomeState::chapterCount(), u"12 chapters. 12 written."_s);
    QCOMPARE(home::chapterCountLine(7), u"7 chapters. 7 written."_s);
}

void HomeTest::codesKeepTwoCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two letters stay") << u"AZ"_s << u"AZ"_s;
    QTest::newRow("a third letter goes") << u"abc"_s << u"ab"_s;
    QTest::newRow("one letter") << u"q"_s << u"q"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("emoji with skin tones count once each")
        << u"\U0001F44D\U0001F3FD\U0001F44B\U0001F3FFx"_s << u"\U0001F44D\U0001F3FD\U0001F44B\U0001F3FF"_s;
    QTest::newRow("a family joined by ZWJ is one")
        << u"\U0001F469\u200D\U0001F469\u200D\U0001F467ab"_s << u"\U0001F469\u200D\U0001F469\u200D\U0001F467a"_s;
    // Six regional indicators make three flags, and the first two flags keep four indicators.
    QTest::newRow("flags are one") << u"\U0001F1EE\U0001F1F1\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"_s
                                   << u"\U0001F1EE\U0001F1F1\U0001F1EB\U0001F1F7"_s;
    QTest::newRow("combining marks stay with their letter") << u"e\u0301a\u0308\u0323b"_s << u"e\u0301a\u0308\u0323"_s;
    // Each of these letters is a surrogate pair, two UTF-16 units for one character.
    QTest::newRow("letters outside the basic plane") << u"\U0001D400\U0001D401\U0001D402"_s
                                                     << u"\U0001D400\U0001D401"_s;
    QTest::newRow("pasted sentence") << u"Paste of a whole line"_s << u"Pa"_s;
}

void HomeTest::codesKeepTwoCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(cutCode(typed), kept);
}

// A real text field with the limit, as the page uses it: what it holds and
// where its caret stands after each way of putting text in.
void HomeTest::theCodeFieldKeepsTwoCharactersAndItsCaret_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("typing a third letter") << u""_s << 0 << u"type"_s << u"abc"_s << u"ab"_s << 2;
    QTest::newRow("typing in front keeps the caret there") << u"ab"_s << 0 << u"type"_s << u"x"_s << u"xa"_s << 1;
    QTest::newRow("typing between") << u"a"_s << 1 << u"type"_s << u"b"_s << u"ab"_s << 2;
    QTest::newRow("pasting a long text") << u""_s << 0 << u"paste"_s << u"pasted"_s << u"pa"_s << 2;
    QTest::newRow("pasting into the middle") << u"ab"_s << 1 << u"paste"_s << u"XYZ"_s << u"aX"_s << 2;
    QTest::newRow("pasting emoji with modifiers")
        << u""_s << 0 << u"paste"_s << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB\U0001F680"_s
        << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB"_s << 9;
    // A third character is refused outright, so the text and the caret stay as they were.
    QTest::newRow("composing a third character") << u"ab"_s << 2 << u"compose"_s << u"\u00E9"_s << u"ab"_s << 2;
    QTest::newRow("composing a syllable") << u"a"_s << 1 << u"compose"_s << u"\uAC00\uAC01"_s << u"a\uAC00"_s << 2;
    QTest::newRow("composing a combined letter")
        << u""_s << 0 << u"compose"_s << u"e\u0301o\u0302u"_s << u"e\u0301o\u0302"_s << 4;
}

void HomeTest::theCodeFieldKeepsTwoCharactersAndItsCaret()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);

    HomePage home;
    QVERIFY(home.open());
    QQuickItem* field = home.item(u"codeField"_s);
    // The code is set through the state before focusing, so the field starts out holding the start
    // text.
    home.state()->setPlayCode(start);
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    field->setProperty("cursorPosition", caret);

    // An input method shows its composition first and commits it after.
    home.ui->enter(field, how, input, [&] { QCOMPARE(field->property("text").toString(), start); });
    // After the commit, the field, its caret, the state and the upper-cased code line must all
    // agree.
    QCOMPARE(field->property("text").toString(), text);
    QCOMPARE(field->property("cursorPosition").toInt(), caretAfter);
    QCOMPARE(home.state()->playCode(), text);
    QCOMPARE(home.item(u"codeLine"_s)->property("text").toString(), text.toUpper());
}

void HomeTest::thePageCountsUpOrStandsByMotion_data()
{
    QTest::addColumn<Motion>("motion");
    QTest::addColumn<bool>("rolls");
    QTest::newRow("static") << Motion::Static << false;
    QTest::newRow("subtle") << Motion::Subtle << true;
    QTest::newRow("expressive") << Motion::Expressive << true;
}

// Opened on the first frame, before any animation time has passed.
void HomeTest::thePageCountsUpOrStandsByMotion()
{
    QFETCH(Motion, motion);
    QFETCH(bool, rolls);
    HomePage home(rawValue(motion));
    QVERIFY(home.open(true));
    const QList<double> shares{0.70, 0.20, 0.10};
    if (!rolls) {
        // On the first frame, before any animation time has passed.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(home.bar(i), shares[i]);
        QCOMPARE(home.item(u"hero"_s)->opacity(), 1.0);
        QCOMPARE(home.item(u"rule"_s)->opacity(), 1.0);
        QCOMPARE(home.item(u"ruleCard"_s)->rotation(), 0.0);
        return;
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(home.bar(i), 0.0);
    // At 0.15 s the first two counters, with delays of 0 and 0.1, are moving; the third, at 0.2,
    // has not begun.
    home.ui->advance(0.15);
    QVERIFY(home.bar(0) > 0);
    QVERIFY(home.bar(1) > 0);
    QCOMPARE(home.bar(2), 0.0); // the third starts 0.2 s after the first
    home.ui->advance(0.15);
    QVERIFY(home.bar(2) > 0);
    // At 0.3 s the first is still short of its share, because its curve runs 1.1 s.
    QVERIFY(home.bar(0) < shares[0]);
    // 1.4 s in all: the third started at 0.2 s and its 1.1 s curve ended at 1.3 s.
    home.ui->advance(1.1); // 1.1 s after the third started, all three stand
    for (int i = 0; i < 3; ++i)
        QCOMPARE(home.bar(i), shares[i]);
}

void HomeTest::theRuleCardStraightensAtOnce()
{
    HomePage home(u"subtle"_s);
    QVERIFY(home.open());
    QQuickItem* card = home.item(u"ruleCard"_s);
    // Each rotation is read right after setMotion with no time advanced, so the card turns at once
    // rather than animating.
    QCOMPARE(card->rotation(), -0.6);
    home.book->setMotion(Motion::Static);
    QCOMPARE(card->rotation(), 0.0);
    home.book->setMotion(Motion::Expressive);
    QCOMPARE(card->rotation(), -0.6);
    // Counters that have counted stay where they are.
    home.book->setMotion(Motion::Static);
    // The counters that have counted stay where they are.
    QCOMPARE(home.bar(0), 0.70);
}

void HomeTest::everyPickOnThePageIsRemembered()
{
    HomePage home(u"subtle"_s);
    QVERIFY(home.open());
    QQuickItem* picker = home.item(u"motionPicker"_s);
    QCOMPARE(home.book->motion(), Motion::Subtle);
    for (Motion pick : {Motion::Static, Motion::Expressive, Motion::Subtle}) {
        // Each option is found by the text it shows, the motion's raw value, and clicked as a
        // reader would.
        home.ui->click(QuickHarness::showing(picker, rawValue(pick)));
        QCOMPARE(home.book->motion(), pick);
        QCOMPARE(home.stored().toString(), rawValue(pick));
    }
    // The motion already picked is written again.
    home.defaults.remove(Book::kMotionKey);
    home.defaults.sync();
    home.ui->click(QuickHarness::showing(picker, u"subtle"_s));
    QCOMPARE(home.stored().toString(), u"subtle"_s);

    // The next run of the book starts from it.
    home.book->setMotion(Motion::Static);
    QSettings next(home.file, QSettings::IniFormat);
    QCOMPARE(Book(BookSetup{.defaults = &next}).motion(), Motion::Static);
}

void HomeTest::theIndexHighlightsTheRowUnderThePointer()
{
    HomePage home;
    QVERIFY(home.open());
    const QStringList slugs{u"character"_s, u"communication"_s, u"provenance"_s};
    // Rows are named after their chapter slugs, and each holds a line and an arrow.
    auto row = [&](int i) { return home.item(u"index-"_s + slugs[i]); };
    auto line = [&](int i) { return row(i)->findChild<QQuickItem*>(u"line"_s)->property("color").value<QColor>(); };
    auto arrow = [&](int i) { return row(i)->findChild<QQuickItem*>(u"arrow"_s)->opacity(); };
    // The ground is sampled 4 px in from the row's left edge at half its height.
    auto ground = [&](int i) { return home.ui->pixel(row(i), {4, row(i)->height() / 2}); };

    for (int i = 0; i < 3; ++i) {
        QCOMPARE(line(i), Tokens::inkSoft());
        QCOMPARE(arrow(i), 0.0);
    }

    home.ui->hover(row(2));
    home.ui->advance(0.3);
    QCOMPARE(home.state()->hover()->hot().toString(), u"provenance"_s);
    // The hovered row takes the soft ground and shows its arrow. Its line stays inkSoft while the
    // other rows dim to half slate; colours are compared within 1.
    QVERIFY2(near(ground(2), Tokens::soft(), 1), qPrintable(ground(2).name()));
    QVERIFY2(near(ground(1), Tokens::white(), 1), qPrintable(ground(1).name()));
    QCOMPARE(arrow(2), 1.0);
    QCOMPARE(arrow(0), 0.0);
    QCOMPARE(line(2), Tokens::inkSoft());
    QVERIFY2(near(line(0), Tokens::alpha(Tokens::slate(), 0.5), 1), qPrintable(line(0).name(QColor::HexArgb)));

    // To the next row and out of the index altogether.
    home.ui->hover(row(1));
    home.ui->advance(0.3);
    QCOMPARE(home.state()->hover()->hot().toString(), u"communication"_s);
    QCOMPARE(arrow(2), 0.0);
    home.ui->leave();
    home.ui->advance(0.3);
    // Once the pointer leaves the index nothing is lit, and every line and ground is back as it
    // started.
    QVERIFY(!home.state()->hover()->lit());
    QCOMPARE(line(0), Tokens::inkSoft());
    QVERIFY(near(ground(1), Tokens::white(), 1));
}

void HomeTest::anIndexRowOpensItsChapterWithASpring()
{
    HomePage home;
    QVERIFY(home.open());
    home.ui->click(home.item(u"index-character"_s));
    // A click sets the book's page to the row's slug and asks for the page change on a spring.
    QCOMPARE(home.book->page(), u"character"_s);
    QCOMPARE(home.book->pageChange(), Curve::spring(0.5, 0.85));
}

void HomeTest::aClickSwapsAStruckLineForItsFix()
{
    HomePage home;
    QVERIFY(home.open());
    QQuickItem* voice = home.item(u"voice"_s);
    auto fix = [&](int row) { return home.item(u"never%1"_s.arg(row))->findChild<QQuickItem*>(u"fix"_s); };
    QVERIFY(QuickHarness::showing(voice, u"Never \u00B7 click one. we\u2019ll fix it."_s));
    // Every fix starts hidden behind its struck line.
    QCOMPARE(fix(1)->opacity(), 0.0);

    // The mended line is the same row, still focused: its fix fades in there.
    QQuickItem* second = home.item(u"never1"_s);
    second->forceActiveFocus();
    home.ui->click(second);
    // The item found by the same name after the click is the very object clicked and still holds
    // focus, so the row was kept, not rebuilt.
    QCOMPARE(home.item(u"never1"_s), second);
    QVERIFY(second->hasActiveFocus());
    home.ui->advance(1.5);
    // After 1.5 s the fix has faded fully in.
    QCOMPARE(fix(1)->opacity(), 1.0);
    QCOMPARE(fix(1)->property("text").toString(),
             u"That wasn\u2019t supposed to happen. We\u2019ve logged it. Take a look?"_s);
    for (int row : {0, 2, 3})
        home.ui->click(home.item(u"never%1"_s.arg(row)));
    QVERIFY(QuickHarness::showing(voice, u"Never \u00B7 better. all four."_s));

    // Clicking the mended line again strikes it: its fix fades out and the label asks for a click
    // again.
    home.ui->click(home.item(u"never1"_s));
    home.ui->advance(1.5);
    QCOMPARE(fix(1)->opacity(), 0.0);
    QVERIFY(QuickHarness::showing(voice, u"Never \u00B7 click one. we\u2019ll fix it."_s));
}

void HomeTest::theHeroEnds70BelowItsLowerColumn_data()
{
    // Seven note lines push the art's column below the words at 1280.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("noteLines");
    QTest::addColumn<bool>("artLower");
    QTest::newRow("narrow: the words reach lower") << 1050 << 2 << false;
    QTest::newRow("wide: the words reach lower") << 1280 << 2 << false;
    // As with an illustration taller than the square that stands in for a
    // missing one: a longer note makes the art's column the lower.
    QTest::newRow("wide: the art reaches lower") << 1280 << 7 << true;
}

void HomeTest::theHeroEnds70BelowItsLowerColumn()
{
    QFETCH(int, width);
    QFETCH(int, noteLines);
    QFETCH(bool, artLower);
    HomePage home;
    QVERIFY(home.open(false, width));
    if (noteLines > 2) {
        QStringList lines(noteLines, u"Against the world."_s);
        // The note becomes noteLines copies of one line, and a frame is drawn so the columns lay
        // out again.
        home.item(u"heroNote"_s)->setProperty("text", lines.join(u'\n'));
        home.ui->frame();
    }
    // A column's bottom is its lower edge in scene coordinates.
    auto bottom = [](QQuickItem* item) { return item->mapToScene({0, item->height()}).y(); };
    const double words = bottom(home.item(u"heroWords"_s));
    const double art = bottom(home.item(u"heroArt"_s));
    QCOMPARE(art > words, artLower);
    // The rule card comes straight after the hero.
    QCOMPARE(home.item(u"rule"_s)->mapToScene({0, 0}).y() - std::max(words, art), 70.0);
    QCOMPARE(home.item(u"heroWords"_s)->mapToScene({0, 0}).y(), 80.0);
}

void HomeTest::theHeroNoteSetsItsLinesFromTheSameEdge()
{
    HomePage home;
    QVERIFY(home.open());
    QQuickItem* note = home.item(u"heroNote"_s);
    // Upright, so each line's first stroke shows where the line starts.
    note->setProperty("tilt", 0);
    home.ui->frame();
    const QImage image = home.ui->grab();
    const QRectF box = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
    auto firstInk = [&](double fromY, double toY) {
        // Starts at the image width, meaning no ink found. Each row scans only left of the best x
        // found so far and stops at its first pixel whose red exceeds its green by more than 80.
        int least = image.width();
        for (int y = qFloor(fromY); y < qCeil(toY); ++y) {
            for (int x = qFloor(box.left()); x < qCeil(box.right()) && x < least; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() - c.green() > 80) {
                    least = x;
                    break;
                }
            }
        }
        return least;
    };
    const int first = firstInk(box.top(), box.center().y());
    const int second = firstInk(box.center().y(), box.bottom());
    // Both halves of the note must hold reddish ink.
    QVERIFY(first < image.width() && second < image.width());
    // "You, Claude, Codex." and the shorter "Against the world." start
    // together; centred, the second would start further in.
    QVERIFY2(std::abs(first - second) <= 2, qPrintable(u"%1 and %2"_s.arg(first).arg(second)));
}

void HomeTest::theHeroTitleKeepsClearOfTheArt_data()
{
    // The page beside the sidebar in a window at its least width and wider.
    QTest::addColumn<int>("width");
    // The page's width is the window's less 230 for the sidebar: 980 gives 750.
    QTest::newRow("window 980") << 980 - 230;
    QTest::newRow("window 1100") << 1100 - 230;
    QTest::newRow("window 1280") << 1280 - 230;
}

void HomeTest::theHeroTitleKeepsClearOfTheArt()
{
    // "Suspiciously" at 88 is wider than the words' column at the least
    // width: broken only between words, it ran up to the hand note.
    QFETCH(int, width);
    HomePage home;
    QVERIFY(home.open(false, width));
    QQuickItem* words = home.item(u"heroWords"_s);
    QQuickItem* art = home.item(u"heroArt"_s);
    const double artLeft = art->mapToScene({0, 0}).x();
    const QImage image = home.ui->grab();
    const QColor magma = Tokens::magma();
    // Takes each child of the words' second child as a title line and measures where its text
    // ends.
    for (QQuickItem* line : words->childItems().value(1)->childItems()) {
        const double right = line->mapToScene({line->property("contentWidth").toDouble(), 0}).x();
        // The line's right end plus 72 must not pass the art's left edge, with half a pixel to
        // spare.
        QVERIFY2(right + 32 + 8 + 32 <= artLeft + 0.5, qPrintable(u"a title line ends at %1, the art starts at %2"_s
                                                                       .arg(right).arg(artLeft)));
        // Nor does any of its ink: nothing magma in the row's 32 after the
        // column (the hand note, tilted, may reach into the spacer).
        const QRectF box = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
        const double columnRight = words->mapToScene({words->width(), 0}).x();
        for (int y = qCeil(box.top()); y < qFloor(box.bottom()); ++y) {
            for (int x = qCeil(columnRight); x < qFloor(columnRight + 32); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as magma when its red exceeds its green by more than 60 and lies
                // within 60 of magma's own red.
                QVERIFY2(!(c.red() - c.green() > 60 && std::abs(c.red() - magma.red()) < 60),
                         qPrintable(u"magma at %1, %2"_s.arg(x).arg(y)));
            }
        }
    }
}

void HomeTest::voiceRowsStandAtTheirSizeUntilPressed_data()
{
    QTest::addColumn<Motion>("motion");
    QTest::newRow("static") << Motion::Static;
    QTest::newRow("expressive") << Motion::Expressive;
}

void HomeTest::voiceRowsStandAtTheirSizeUntilPressed()
{
    QFETCH(Motion, motion);
    HomePage home(rawValue(motion));
    QVERIFY(home.open(true));
    auto row = [&](int i) { return home.item(u"never%1"_s.arg(i)); };
    // A row is its label, 4, and the line it shows.
    auto laidOut = [&](int i, const QString& line) {
        QQuickItem* r = row(i);
        QQuickItem* label = r->childItems().at(0);
        // A row's height is its label's, plus 4, plus the item showing the given line.
        return label->height() + 4 + QuickHarness::showing(r, line)->height();
    };
    const QVariantList never = home.state()->never()->rows();
    QList<double> first;
    for (int i = 0; i < 4; ++i) {
        first << row(i)->height();
        QCOMPARE(first[i], laidOut(i, never[i].value<home::Never>().bad));
    }
    const double below = home.item(u"speakers"_s)->y();
    // Across 1.5 s of steps no row changes height, and the speakers below keep their place.
    for (const double step : {0.15, 0.15, 1.2}) {
        home.ui->advance(step);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(row(i)->height(), first[i]);
        QCOMPARE(home.item(u"speakers"_s)->y(), below);
    }

    // A press springs the row to the height of its fix.
    // The dashboard robot's two struck lines give way to a one-line fix.
    const double fixedHeight = laidOut(2, never[2].value<home::Never>().fixed);
    // Row 2's fix is shorter than its struck lines, so the row shrinks.
    QVERIFY(fixedHeight < first[2]);
    home.ui->click(row(2));
    home.ui->advance(0.1);
    const double during = row(2)->height();
    // At 0.1 s the row is between its two heights, still on its way.
    QVERIFY2(during > fixedHeight && during < first[2],
             qPrintable(u"%1 between %2 and %3"_s.arg(during).arg(fixedHeight).arg(first[2])));
    home.ui->advance(1.5);
    // After 1.5 s more it stands at the fix's height.
    QCOMPARE(row(2)->height(), fixedHeight);
}

void HomeTest::theTagTakesThePickedVendorAndKeepsItsCode()
{
    HomePage home;
    QVERIFY(home.open());
    QQuickItem* tag = home.item(u"playTag"_s);
    // The tag's fill is sampled 6 px in from its left edge at half its height.
    auto fill = [&] { return home.ui->pixel(tag, {6, tag->height() / 2}); };
    QVERIFY2(near(fill(), Tokens::ink(), 2), qPrintable(fill().name()));

    home.state()->setPlayCode(u"kn"_s);
    home.ui->click(QuickHarness::showing(home.item(u"vendorPicker"_s), u"Ormsel"_s));
    home.ui->advance(0.5);
    QCOMPARE(home.state()->playVendor(), Vendor::Ormsel);
    // Picking the vendor turns the fill magma within 0.5 s, while the code stays as typed, shown
    // in capitals on the tag and in the code line.
    QVERIFY2(near(fill(), Tokens::magma(), 2), qPrintable(fill().name()));
    QCOMPARE(tag->property("letters").toString(), u"KN"_s);
    QCOMPARE(home.item(u"codeLine"_s)->property("text").toString(), u"KN"_s);
    QVERIFY(QuickHarness::showing(home.item(u"playground"_s), u"Ormsel"_s));
}

QTEST_MAIN(HomeTest)
#include "tst_home.moc"
