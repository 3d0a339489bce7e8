/*
 * Unit tests for agent tags and origin chips. They check how tagLetters turns a code into at most
 * two upper-case letters, how OriginLook words a chip's tooltip, and which bubbles showsOrigin
 * lets name their source. Two tests load OAgentTag and OOrigin through QuickHarness, sampling
 * pixels during a vendor change and measuring the chip's width. Every slot stands alone; data rows
 * feed the slot of the same name.
 */
#include "OrmselUI/store/acklook.h"
#include "OrmselUI/surfaces/agenttag.h"
#include "OrmselUI/controls/origin.h"
#include "OrmselUI/design/tokens.h"

#include "quickharness.h"

#include <QTest>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

class AgentTag : public QObject {
    Q_OBJECT
private slots:
    void lettersAreTheFirstTwoLetters_data();
    void lettersAreTheFirstTwoLetters();
    void theChipSaysWhereItCameFrom_data();
    void theChipSaysWhereItCameFrom();
    void onlyHeavierBubblesNameWhoReportedThem_data();
    void onlyHeavierBubblesNameWhoReportedThem();
    void aVendorChangeCrossFadesAndACodeChangeDoesNot();
    void aChipCanKeepItsTraceToTheTooltip_data();
    void aChipCanKeepItsTraceToTheTooltip();
};

// Rows of code in, letters out. Only letters count; they are upper-cased and cut to two
// characters, and a code with no letters shows two middle dots.
void AgentTag::lettersAreTheFirstTwoLetters_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("letters");

    QTest::newRow("two capitals") << u"AZ"_s << u"AZ"_s;
    QTest::newRow("lower case is raised") << u"az"_s << u"AZ"_s;
    // The hyphen is dropped, so "a-z" gives the two letters "AZ".
    QTest::newRow("punctuation is dropped") << u"a-z"_s << u"AZ"_s;
    QTest::newRow("digits are dropped") << u"K9N"_s << u"KN"_s;
    QTest::newRow("a third letter is cut") << u"abc"_s << u"AB"_s;
    QTest::newRow("blanks and symbols are dropped") << u" \u2605 k n"_s << u"KN"_s;
    QTest::newRow("an emoji is not a letter") << u"\U0001F44Dok"_s << u"OK"_s;
    // The combining accent travels with its "e", giving "E" plus the accent, followed by "T".
    QTest::newRow("an accent stays with its letter") << u"e\u0301tc"_s << u"E\u0301T"_s;
    QTest::newRow("a letter outside the BMP counts") << u"\U0001D400b"_s << u"\U0001D400B"_s;
    // ß upper-cases to "SS" before the cut, so "ßxy" gives "SS" rather than "SX".
    QTest::newRow("upper-cased before the cut") << u"\u00DFxy"_s << u"SS"_s;
    QTest::newRow("two sharp s are two characters") << u"\u00DF\u00DF"_s << u"SS"_s;
    // Digits are not letters, so "42" leaves nothing and shows the two dots.
    QTest::newRow("digits only") << u"42"_s << u"\u00B7\u00B7"_s;
    QTest::newRow("empty") << QString() << u"\u00B7\u00B7"_s;
}

void AgentTag::lettersAreTheFirstTwoLetters()
{
    QFETCH(QString, code);
    QFETCH(QString, letters);
    QCOMPARE(tagLetters(code), letters);
}

void AgentTag::theChipSaysWhereItCameFrom_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QVariant>("via");
    QTest::addColumn<QVariant>("trace");
    QTest::addColumn<QString>("tooltip");

    // An invalid QVariant stands for QML's undefined, which is not the same as
    // QVariant(QString()), the empty string.
    const QVariant none;
    QTest::newRow("a signal via CI with a trace")
        << Source::Signal << QVariant(u"CI"_s) << QVariant(u"tr_0004"_s)
        << u"a signal from outside: CI \u00B7 trace tr_0004"_s;
    // An empty route keeps the colon and then adds nothing after it; a missing route, in the next
    // row, drops the colon as well.
    QTest::newRow("a signal via an empty route") << Source::Signal << QVariant(QString()) << none
                                                 << u"a signal from outside: "_s;
    QTest::newRow("a signal without a route") << Source::Signal << none << none << u"a signal from outside"_s;
    // For the reader's own source, neither the via text nor the code appears in the tooltip.
    QTest::newRow("the user, no trace") << Source::You << QVariant(u"talo"_s) << none << u"you did this"_s;
    // The agent's tooltip names the code set on the look, "AZ", not its via text.
    QTest::newRow("an agent names its code") << Source::Agent << QVariant(u"Claude AZ"_s) << none
                                             << u"from an agent: AZ"_s;
    QTest::newRow("the system with a trace") << Source::System << none << QVariant(u"tr_0005"_s)
                                             << u"from the system (automation) \u00B7 trace tr_0005"_s;
}

void AgentTag::theChipSaysWhereItCameFrom()
{
    QFETCH(Source, source);
    QFETCH(QVariant, via);
    QFETCH(QVariant, trace);
    QFETCH(QString, tooltip);

    // Through the QML-facing look, so undefined and "" keep their difference.
    OriginLook look;
    look.setSource(source);
    // Every row shares the code "AZ", so only source, via and trace vary between rows.
    look.setCode(u"AZ"_s);
    look.setVia(via);
    look.setTrace(trace);
    QCOMPARE(look.tooltip(), tooltip);
}

void AgentTag::onlyHeavierBubblesNameWhoReportedThem_data()
{
    QTest::addColumn<Stakes>("stakes");
    QTest::addColumn<std::optional<Source>>("origin");
    QTest::addColumn<bool>("chip");

    // A chip shows only for Decision or Failure stakes with an origin that is not the reader's
    // own; Low stakes never show one, and neither does a missing origin.
    QTest::newRow("low, even from an agent") << Stakes::Low << std::optional(Source::Agent) << false;
    QTest::newRow("a decision from an agent") << Stakes::Decision << std::optional(Source::Agent) << true;
    QTest::newRow("a decision Talo made") << Stakes::Decision << std::optional(Source::You) << false;
    QTest::newRow("a failure from a signal") << Stakes::Failure << std::optional(Source::Signal) << true;
    QTest::newRow("a failure from the system") << Stakes::Failure << std::optional(Source::System) << true;
    QTest::newRow("no origin") << Stakes::Decision << std::optional<Source>() << false;
}

void AgentTag::onlyHeavierBubblesNameWhoReportedThem()
{
    QFETCH(Stakes, stakes);
    QFETCH(std::optional<Source>, origin);
    QFETCH(bool, chip);
    QCOMPARE(showsOrigin(stakes, origin), chip);
}

void AgentTag::aVendorChangeCrossFadesAndACodeChangeDoesNot()
{
    QuickHarness ui;
    // Size L makes the tile 56 wide. The first vendor's fill is ink.
    QVERIFY(ui.load("import OrmselUI\nOAgentTag { code: \"AZ\"; vendor: Vendor.Claude; size: AgentTagLook.L }"));
    QQuickItem* tag = ui.root();
    QCOMPARE(tag->width(), 56.0);
    // A corner of the tile, clear of the letters.
    const QPointF fill(10, 46);
    QVERIFY(near(ui.pixel(tag, fill), Tokens::ink()));

    // Changing the code swaps the letters, "K9N" becomes "KN", and this happens before the vendor
    // change is timed.
    tag->setProperty("code", u"K9N"_s);
    QCOMPARE(tag->property("letters").toString(), u"KN"_s);
    tag->setProperty("vendor", QVariant::fromValue(Vendor::Ormsel));
    // A frame is grabbed at the new vendor before time is moved on.
    ui.grab();
    ui.advance(0.1);
    // At 0.1 the fill sits more than 20 away from both the old and the new colour, so it is
    // partway through a fade rather than a jump.
    const QColor halfway = ui.pixel(tag, fill);
    QVERIFY2(!near(halfway, Tokens::ink(), 20) && !near(halfway, Tokens::magma(), 20),
             qPrintable(halfway.name()));
    // By 0.25 in total the fade has ended on the new fill.
    ui.advance(0.15);
    QVERIFY(near(ui.pixel(tag, fill), Tokens::magma()));

    // The codex tile is white with an ink ring of 2 inside its edge.
    tag->setProperty("vendor", QVariant::fromValue(Vendor::Codex));
    ui.grab();
    ui.advance(0.3);
    // At x = 1 the pixel falls on the ink ring; at x = 4 it is inside the ring, on the white fill.
    QVERIFY(near(ui.pixel(tag, {1, 28}), Tokens::ink()));
    QVERIFY(near(ui.pixel(tag, {4, 28}), Tokens::white()));
}

void AgentTag::aChipCanKeepItsTraceToTheTooltip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qreal>("width");
    // width is compared only when the trace is hidden, so the 0.0 in this row is never read.
    QTest::newRow("the tile and the trace") << u"Signal"_s << true << 0.0;
    QTest::newRow("a signal's tile alone") << u"Signal"_s << false << 22.0;
    QTest::newRow("an agent's tag alone") << u"Agent"_s << false << 28.0;
}

void AgentTag::aChipCanKeepItsTraceToTheTooltip()
{
    QFETCH(QString, source);
    QFETCH(bool, shown);
    QFETCH(qreal, width);
    QuickHarness ui;
    QVERIFY(ui.load(QStringLiteral("import OrmselUI\nOOrigin { source: Source.%1; actor: ({code: \"AZ\", vendor: "
                                   "Vendor.Claude}); trace: \"tr_0004\"; traceShown: %2 }")
                        .arg(source, shown ? u"true"_s : u"false"_s)
                        .toUtf8()));
    QQuickItem* chip = ui.root();
    // The tooltip ends with the trace whether or not the trace is shown on the chip.
    QVERIFY(chip->property("tooltip").toString().endsWith(u" \u00B7 trace tr_0004"_s));
    // With the trace shown, the chip is wider than the 22-pixel tile plus 6. Hidden, it is just
    // the tile: 22 for a signal, 28 for an agent's tag.
    if (shown)
        QVERIFY(chip->width() > 22 + 6);
    else
        QCOMPARE(chip->width(), width);
}

QTEST_MAIN(AgentTag)
#include "tst_agenttag.moc"
