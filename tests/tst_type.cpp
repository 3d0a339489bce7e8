// The type chapter: the scale's rows and how a sample fits its line, the
// warning while the brand sans is missing, the tilts of the handwritten
// notes, the lockup tiles, and the page played as a reader would.

#include "Guidemark/chapters/type/type.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"
#include "manualtime.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace ormsel::type;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// Looks up a scale row by its name; every name the data rows pass is one that steps() holds.
const Step& step(QStringView name)
{
    return *std::find_if(steps().begin(), steps().end(), [name](const Step& s) { return s.name == name; });
}

// The sample's room in a scale row `width` wide: the name column (120), the
// use (220), the three gaps of 20 and the spacer's least 8.
double room(double width)
{
    // For the 969 column this leaves 969 - 120 - 220 - 60 - 8 = 561 for the sample, and for 669 it
    // leaves 261.
    return width - 120 - 220 - 3 * 20 - 8;
}

// The page offscreen over a book whose random source plays `tilts` back.
struct TypePage {
    // The default script is a single 0.5, enough for pages that never look at the tilts; the draws
    // are moved into the scripted source before the book is built from it.
    explicit TypePage(std::vector<double> draws = {0.5}) : random(std::move(draws))
    {
        // The book's services come from the manual clock and the scripted source, so each draw the
        // page makes is one the test chose.
        book = std::make_unique<Book>(BookSetup{.services = time.services(&random)});
        ui = std::make_unique<QuickHarness>();
        // The book is attached to the harness engine before any QML is loaded, so the chapter's
        // Book.comm binding has something to resolve.
        Book::attach(ui->engine(), *book);
    }
    // The harness, and with it the engine and window, is released first, while the book it was
    // attached to still exists.
    ~TypePage() { ui.reset(); }

    bool open(const QByteArray& type, int width)
    {
        // Wraps the given page type in a scene of the given width whose chapter is named "visit",
        // which is how visit() finds it afterwards.
        if (!ui->load("import Guidemark\nimport Guidemark.chapters.type\n" + type + " { width: " + QByteArray::number(width) +
                      "; chapter: TypeChapter { objectName: \"visit\"; comm: Book.comm } }"))
            return false;
        // The window is resized to the laid-out page height, rounded up, plus 40, so the whole
        // page is inside it before the frame.
        ui->window()->resize(width, qCeil(ui->root()->height()) + 40);
        ui->frame();
        return true;
    }
    // Only valid after a successful open(); otherwise the harness has no object named "visit".
    Chapter* visit() const { return ui->object<Chapter>(u"visit"_s); }
    QQuickItem* item(const QString& name) const { return ui->item(name); }

    ManualTime time;
    ScriptedRandom random;
    std::unique_ptr<Book> book;
    std::unique_ptr<QuickHarness> ui;
};

} // namespace

class TypeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theScaleRows_data();
    void theScaleRows();
    void aSampleFitsItsLine_data();
    void aSampleFitsItsLine();
    void theLargestSizeThatFitsIsChosen();
    void aWidthFromOutsideLeavesNoRoom_data();
    void aWidthFromOutsideLeavesNoRoom();
    void theWarningNamesTheScriptOnlyWithoutTheSans();
    void onlyTheWhiteLockupHasAHairline();
    void notesLeanWithinTheirRange_data();
    void notesLeanWithinTheirRange();

    void theRampStandsOnOneBaselineAndFits_data();
    void theRampStandsOnOneBaselineAndFits();
    void theWarningStandsBetweenFieldAndPanels_data();
    void theWarningStandsBetweenFieldAndPanels();
    void everyPanelSetsTheLineAndWrapsIt();
    void notesTakeNewTiltsAsTheLineChanges();
};

// Fits are checked against lineWidth() in whatever face is registered, so no case here depends on
// which face that is.
void TypeTest::initTestCase()
{
    // The brand faces when this build has them; the fits hold in any face.
    Fonts::registerFonts();
}

void TypeTest::theScaleRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("tracking");
    // Each tight row tracks at -0.035 times its size: 96 × -0.035 = -3.36, 48 × -0.035 = -1.68, 28
    // × -0.035 = -0.98; Label opens up by 11 × 0.15 = 1.65.
    QTest::newRow("Display") << u"Display"_s << u"96pt \u00B7 700"_s << u"Build useful things."_s << -3.36;
    QTest::newRow("Title") << u"Title"_s << u"48pt \u00B7 700"_s << u"Build useful things."_s << -1.68;
    QTest::newRow("Heading, the last to tighten") << u"Heading"_s << u"28pt \u00B7 700"_s
                                                  << u"Build useful things."_s << -0.98;
    QTest::newRow("Lead") << u"Lead"_s << u"22pt \u00B7 500"_s << u"Build useful things."_s << 0.0;
    QTest::newRow("Body") << u"Body"_s << u"17pt \u00B7 400"_s << u"Build useful things."_s << 0.0;
    QTest::newRow("Small") << u"Small"_s << u"14pt \u00B7 400"_s << u"Build useful things."_s << 0.0;
    QTest::newRow("Label speaks in the label style") << u"Label"_s << u"11pt \u00B7 700"_s
                                                     << u"Written to Talo"_s << 1.65;
}

void TypeTest::theScaleRows()
{
    QFETCH(QString, name);
    QFETCH(QString, meta);
    QFETCH(QString, text);
    QFETCH(double, tracking);
    const Step& row = step(name);
    QCOMPARE(type::meta(row), meta);
    const Sample s = sample(row);
    QCOMPARE(s.text, text);
    // The sample takes its size and weight straight from the row.
    QCOMPARE(s.size, row.size);
    QCOMPARE(s.weight, row.weight);
    // Shifting both sides by one keeps the fuzzy double comparison meaningful for rows whose
    // tracking is 0.
    QCOMPARE(s.tracking + 1, tracking + 1);
    // Only the Label row is set in capitals.
    QCOMPARE(s.upper, name == u"Label");
    QCOMPARE(weightNumber(QFont::DemiBold), u"600"_s);
    QCOMPARE(weightNumber(QFont::Black), u"400"_s);
}

void TypeTest::aSampleFitsItsLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("width");
    // "full", "shrunk" or "cut"; empty where it depends on the face.
    QTest::addColumn<QString>("expected");
    // The page column of a 1280 and of a 980 window.
    for (double width : {969.0, 669.0}) {
        for (const Step& row : steps()) {
            QString expected;
            // Display is the only row cut in the narrow column, Title shrinks only there, and rows
            // of 17 and below always fit; Heading, Lead and the rest are left empty because the
            // face decides.
            if (row.name == u"Display")
                expected = width > 900 ? u"shrunk"_s : u"cut"_s;
            else if (row.name == u"Title")
                expected = width > 900 ? u"full"_s : u"shrunk"_s;
            else if (row.size <= 17)
                expected = u"full"_s;
            // Row names read like "Display at 969", so a failure names both the step and the
            // column.
            QTest::addRow("%s at %g", qPrintable(row.name), width) << row.name << width
                                                                               << expected;
        }
    }
}

// Qt's own horizontal fit shrinks the size and keeps the tracking; here the
// two shrink together, to the largest whole size that fits, never below half.
void TypeTest::aSampleFitsItsLine()
{
    QFETCH(QString, name);
    QFETCH(double, width);
    QFETCH(QString, expected);
    const Sample s = sample(step(name));
    const double available = room(width);
    const LineFit f = fit(s, available);

    // The chosen size is always a whole number, never a fraction from the proportion.
    QCOMPARE(f.size, std::round(f.size));
    // The size stays between half the row's size, rounded up, and the full size: Display's 96 can
    // fall to 48, Heading's 28 to 14.
    QVERIFY(f.size >= std::ceil(s.size / 2) && f.size <= s.size);
    QCOMPARE(f.scale, f.size / s.size);
    // Tracking shrinks with the size, so Display fitted at 60 tracks at -3.36 × 0.625 = -2.1.
    QCOMPARE(f.tracking + 1, s.tracking * f.scale + 1);
    // A fit is cut exactly when the chosen size and tracking still overflow the room.
    QCOMPARE(f.cut, lineWidth(s, f.size, f.tracking) > available);
    if (f.cut)
        QCOMPARE(f.size, std::ceil(s.size / 2));
    // A shrunk, uncut line must be maximal: one size up, with its tracking scaled the same way,
    // has to overflow.
    if (f.size < s.size && !f.cut)
        QVERIFY2(lineWidth(s, f.size + 1, s.tracking * (f.size + 1) / s.size) > available,
                 "a size larger by one would have fitted");

    const QString state = f.cut ? u"cut"_s : f.size < s.size ? u"shrunk"_s : u"full"_s;
    if (!expected.isEmpty())
        QCOMPARE(state, expected);
}

// Widths follow sizes closely but not exactly, so a first guess from the
// proportion can land below the largest size that fits (20 where 21 fits).
void TypeTest::theLargestSizeThatFitsIsChosen()
{
    // Sweeps every row through rooms from 60 to 1000 in steps of 5, checking every fit against
    // lineWidth() itself rather than against fixed numbers.
    for (const Step& row : steps()) {
        const Sample s = sample(row);
        const double least = std::ceil(s.size / 2);
        for (double available = 60; available <= 1000; available += 5) {
            const LineFit f = fit(s, available);
            // Measures the sample at a size with the tracking scaled in proportion, the same way
            // fit() is checked to scale it.
            const auto fitsAt = [&](double size) { return lineWidth(s, size, s.tracking * size / s.size) <= available; };
            const QByteArray where = row.name.toUtf8() + " at " + QByteArray::number(available);
            QVERIFY2(f.cut || fitsAt(f.size), where.constData());
            // Cutting happens if and only if even the least size overflows.
            QVERIFY2(f.cut == !fitsAt(least), where.constData());
            if (!f.cut && f.size < s.size)
                QVERIFY2(!fitsAt(f.size + 1), (where + ": " + QByteArray::number(f.size + 1) + " fits too").constData());
        }
    }
}

void TypeTest::aWidthFromOutsideLeavesNoRoom_data()
{
    QTest::addColumn<double>("available");
    // A width read before layout, together with the negative, zero and infinite cases, must not
    // push the fit outside its range.
    QTest::newRow("not laid out yet") << qQNaN();
    QTest::newRow("negative") << -20.0;
    QTest::newRow("none") << 0.0;
    QTest::newRow("endless") << qInf();
    QTest::newRow("endless below") << -qInf();
}

// The sample keeps to its least size, cut, and the face is asked for whole pixels.
void TypeTest::aWidthFromOutsideLeavesNoRoom()
{
    QFETCH(double, available);
    for (const Step& row : steps()) {
        const Sample s = sample(row);
        const LineFit f = fit(s, available);
        // Each of these widths lands on the least size, as a width of zero would.
        QCOMPARE(f.size, std::ceil(s.size / 2));
        QVERIFY(f.cut);
        // Even for NaN or an infinite width the tracking comes back finite, so the face gets a
        // usable letter spacing.
        QVERIFY(std::isfinite(f.tracking));
    }
    // The chapter's own per-row fit, given the first row, treats each of these widths as no room
    // at all.
    QCOMPARE(Chapter::fitRow(0, available), fit(sample(steps()[0]), 0));
}

void TypeTest::theWarningNamesTheScriptOnlyWithoutTheSans()
{
    // false stands for the sans being absent, the case in which the warning names the fetch
    // script.
    const QString warning = missingSansWarning(false);
    QVERIFY(warning.startsWith(u"Google Sans is not installed in this build. "_s));
    QVERIFY(warning.contains(u"scripts/fetch-fonts"_s));
    QVERIFY(warning.endsWith(u" The system face is standing in."_s));
    // With the sans present there is no warning at all, an empty string rather than a short one.
    QCOMPARE(missingSansWarning(true), QString());
}

void TypeTest::onlyTheWhiteLockupHasAHairline()
{
    const auto& tiles = lockups();
    // There are exactly three tiles, in the order white, ink, magma.
    QCOMPARE(tiles.size(), 3u);
    QCOMPARE((std::pair{tiles[0].background, tiles[0].foreground}), (std::pair{tokens::white, tokens::ink}));
    QCOMPARE((std::pair{tiles[1].background, tiles[1].foreground}), (std::pair{tokens::ink, tokens::white}));
    QCOMPARE((std::pair{tiles[2].background, tiles[2].foreground}), (std::pair{tokens::magma, tokens::white}));
    // Only the white tile on white paper carries a 1.5 border; the dark tiles have none.
    QCOMPARE(tiles[0].border(), 1.5);
    QCOMPARE(tiles[1].border(), 0.0);
    QCOMPARE(tiles[2].border(), 0.0);
}

void TypeTest::notesLeanWithinTheirRange_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<double>("tilt");
    // The tilt runs linearly from -5 to -2 over a draw from 0 to 1, so 0.5 gives -5 + 3 × 0.5 =
    // -3.5.
    QTest::newRow("the least draw leans most") << 0.0 << -5.0;
    QTest::newRow("half way") << 0.5 << -3.5;
    QTest::newRow("the top of the range is included") << 1.0 << -2.0;
}

void TypeTest::notesLeanWithinTheirRange()
{
    QFETCH(double, draw);
    QFETCH(double, tilt);
    ScriptedRandom random({draw});
    // A one-value script gives all four notes the same tilt.
    QCOMPARE(drawTilts(random), QList<double>(4, tilt));
}

void TypeTest::theRampStandsOnOneBaselineAndFits_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("a 1280 window") << 969;
    QTest::newRow("a 980 window") << 669;
}

void TypeTest::theRampStandsOnOneBaselineAndFits()
{
    QFETCH(int, width);
    TypePage page;
    QVERIFY(page.open("TypeRamp", width));
    for (const Step& row : steps()) {
        // Each ramp row is found by the object name "step-" followed by the row's name.
        QQuickItem* item = page.item(u"step-"_s + row.name);
        QVERIFY(item);
        // Every text in the row but the meta line, which stands under the name.
        QList<qreal> baselines;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
            for (QQuickItem* child : at->childItems()) {
                // Texts are found by walking the whole subtree, and each baseline is mapped into
                // the row's coordinates so nesting doesn't shift it.
                if (child->inherits("QQuickText") && child->objectName() != u"meta")
                    baselines << child->mapToItem(item, QPointF(0, child->baselineOffset())).y();
                collect(child);
            }
        };
        collect(item);
        // Name, use and sample are the three texts expected on the shared baseline.
        QCOMPARE(baselines.size(), 3);
        QVERIFY2(std::all_of(baselines.begin(), baselines.end(),
                             [&](qreal y) { return std::abs(y - baselines.first()) < 0.01; }),
                 qPrintable(row.name));

        QQuickItem* line = item->findChild<QQuickItem*>(u"sample"_s);
        // The sample column is exactly the room the helper computes, so the QML layout and the C++
        // fit agree on it.
        QCOMPARE(line->width(), room(width));
        const LineFit expected = fit(sample(row), room(width));
        const QFont font = line->property("font").value<QFont>();
        // The page sets the font pixel size to the fitted size, truncated to an int, which is
        // exact because fit sizes are whole.
        QCOMPARE(font.pixelSize(), int(expected.size));
        // A font keeps its spacing in 64ths of a point.
        QVERIFY(std::abs(font.letterSpacing() - expected.tracking) <= 1.0 / 64);
        QCOMPARE(line->property("lineCount").toInt(), 1);
        // The QML text elides exactly when the fit reports a cut, and never wraps to a second
        // line.
        QCOMPARE(line->property("truncated").toBool(), expected.cut);
        if (!expected.cut)
            QVERIFY(line->implicitWidth() <= line->width() + 0.5);
    }
    // The Label sample is drawn in ink.
    QCOMPARE(page.item(u"step-Label"_s)->findChild<QQuickItem*>(u"sample"_s)->property("color").value<QColor>(),
             Tokens::ink());
}

void TypeTest::theWarningStandsBetweenFieldAndPanels_data()
{
    QTest::addColumn<bool>("hasSans");
    QTest::newRow("the sans is missing") << false;
    QTest::newRow("the sans is there") << true;
}

void TypeTest::theWarningStandsBetweenFieldAndPanels()
{
    QFETCH(bool, hasSans);
    // The sans flag is global, so it is saved and put back by the scope guard even if a check
    // fails part way.
    const bool before = Fonts::hasSans();
    Fonts::setHasSans(hasSans);
    const auto restore = qScopeGuard([before] { Fonts::setHasSans(before); });

    TypePage page;
    // The full page is loaded at 1050 by 4000 with the type chapter's meta passed in as "meta".
    QVERIFY(page.ui->load("import Guidemark\nimport Guidemark.chapters.type\nType { width: 1050; height: 4000 }", {1050, 4000},
                          {{u"meta"_s, QVariant::fromValue(*chapter(u"type"))}}));
    // Lets 1.5 of harness time pass before anything is measured.
    page.ui->advance(1.5);
    QQuickItem* field = page.item(u"specimenField"_s);
    QQuickItem* warning = page.item(u"missingSans"_s);
    QQuickItem* panels = page.item(u"face0"_s)->parentItem();
    QCOMPARE(warning->isVisible(), !hasSans);
    // The field's bottom is mapped into the column that holds both the warning and the panels, so
    // the y values compare directly.
    const qreal fieldBottom = field->mapToItem(panels->parentItem(), QPointF(0, field->height())).y();
    if (hasSans) {
        // Without the warning the panels sit 28 below the field; with it, the warning takes that
        // place and the panels move down by its height plus another 28.
        QCOMPARE(panels->y(), fieldBottom + 28);
    } else {
        QVERIFY(warning->property("text").toString().contains(u"scripts/fetch-fonts"_s));
        QCOMPARE(warning->property("color").value<QColor>(), Tokens::error());
        QCOMPARE(warning->y(), fieldBottom + 28);
        QCOMPARE(panels->y(), warning->y() + warning->height() + 28);
    }
}

void TypeTest::everyPanelSetsTheLineAndWrapsIt()
{
    TypePage page;
    QVERIFY(page.open("TypeFaces", 969));
    auto sampleOf = [&](int i) { return page.item(u"face%1"_s.arg(i))->findChild<QQuickItem*>(u"sample"_s); };

    // Sixty W's form one unbroken word, long enough to need wrapping in every panel.
    page.visit()->setSpecimen(QString(60, u'W'));
    page.ui->frame();
    for (int i = 0; i < 3; ++i) {
        QQuickItem* line = sampleOf(i);
        QCOMPARE(line->property("text").toString(), QString(60, u'W'));
        // Each panel wraps the long line onto several lines inside its width instead of eliding
        // it.
        QVERIFY(line->property("lineCount").toInt() > 1);
        QVERIFY(line->property("contentWidth").toReal() <= line->width() + 0.5);
        QVERIFY(!line->property("truncated").toBool());
    }

    // An empty line leaves each panel its 100 for the sample.
    page.visit()->setSpecimen(QString());
    page.ui->frame();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sampleOf(i)->parentItem()->height(), 100.0);
}

// The "Yes" column is drawn again whenever the page is: as it opens and at
// every change of the line, each time with new tilts from the book's source.
void TypeTest::notesTakeNewTiltsAsTheLineChanges()
{
    // The first four draws, 0, 1, 0.5 and 0.25, give the opening tilts -5, -2, -3.5 and -4.25; the
    // next four, 0.1 to 0.4, give -4.7 to -3.8 after the change.
    TypePage page({0.0, 1.0, 0.5, 0.25, 0.1, 0.2, 0.3, 0.4});
    QVERIFY(page.open("TypeHandwriting", 969));
    auto tilts = [&] {
        QList<double> shown;
        for (int i = 0; i < 4; ++i)
            shown << page.item(u"yes%1"_s.arg(i))->rotation();
        return shown;
    };
    const auto leans = [&](const QList<double>& expected) {
        const QList<double> shown = tilts();
        for (int i = 0; i < 4; ++i) {
            // Tilts are compared to within 1e-9 so that values like -4.7, which are not exact in
            // binary, still match.
            if (std::abs(shown[i] - expected[i]) > 1e-9)
                return false;
        }
        return true;
    };
    QVERIFY(leans({-5.0, -2.0, -3.5, -4.25}));

    page.visit()->setSpecimen(u"Another line."_s);
    page.ui->frame();
    // The new text draws four fresh tilts from the next four values in the script.
    QVERIFY(leans({-4.7, -4.4, -4.1, -3.8}));
    QSignalSpy redraws(page.visit(), &Chapter::tiltsChanged);
    page.visit()->setSpecimen(u"Another line."_s);
    // Setting the same text again draws nothing and emits no tiltsChanged.
    QCOMPARE(redraws.count(), 0);
}

QTEST_MAIN(TypeTest)
#include "tst_type.moc"
