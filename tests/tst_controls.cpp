// The design system's controls, offscreen: what each draws at rest, under the
// pointer, pressed, focused and disabled, read back from grabs of the window.

#include "OrmselUI/store/acklook.h"
#include "OrmselUI/surfaces/agenttag.h"
#include "OrmselUI/controls/buttonstyle.h"
#include "OrmselUI/controls/origin.h"
#include "OrmselUI/controls/segmented.h"
#include "OrmselUI/surfaces/speech.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QQmlIncubationController>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ormsel;
using namespace ormsel::testing;

namespace {

QColor hex(quint32 rgb)
{
    return colorHex(rgb);
}

QByteArray button(const QByteArray& kind, bool ink, bool enabled, bool small = false)
{
    return QByteArrayLiteral("import QtQuick\nimport OrmselUI\n"
                             "Rectangle {\n width: 200; height: 80; color: ") +
           (ink ? "O.ink" : "O.white") +
           "\n OButton { objectName: \"button\"; x: 40; y: 20; text: \"Ship It\"; kind: OButtonStyle." + kind +
           "; ink: " + (ink ? "true" : "false") + "; enabled: " + (enabled ? "true" : "false") +
           "; small: " + (small ? "true" : "false") + " }\n}\n";
}

// Inside the fill, clear of the border and the label.
QPointF fillPoint(QQuickItem* item)
{
    return {4, item->height() / 2};
}

} // namespace

class Controls : public QObject {
    Q_OBJECT

private slots:
    void buttonFill_data();
    void buttonFill();
    void buttonLift();
    void buttonMeasures_data();
    void buttonMeasures();
    void chip();
    void segmentedPill();
    void segmentedPillOverCellsThatArriveLate();
    void segmentedGlide_data();
    void segmentedGlide();
    void actionKinds_data();
    void actionKinds();
    void looksTakeOnlyTheirWords_data();
    void looksTakeOnlyTheirWords();
    void inputRing_data();
    void inputRing();
    void inputHalo();
    void fieldLines();
    void fieldNarrowerThanItsWords();
    void fieldInvalidFlowsDown();
    void confirmKeys();
    void choiceAndToggle();
    void focusRing_data();
    void focusRing();
    void sidebarRow();
    void aPlainSidebarRowTakesTheListsChromeOff();
    void symbols();
};

void Controls::buttonFill_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("ink");
    QTest::addColumn<QColor>("rest");
    QTest::addColumn<QColor>("hover");

    const QColor white = Tokens::white(), ink = Tokens::ink();
    QTest::newRow("primary") << QByteArray("Primary") << false << Tokens::magma() << Tokens::magmaDeep();
    QTest::newRow("primary on ink") << QByteArray("Primary") << true << Tokens::magma() << Tokens::magmaDeep();
    QTest::newRow("secondary") << QByteArray("Secondary") << false << white << Tokens::soft();
    // No fill of its own at rest, a 10 % white wash under the pointer.
    QTest::newRow("secondary on ink") << QByteArray("Secondary") << true << ink << blend(white, ink, 0.10);
    QTest::newRow("ghost") << QByteArray("Ghost") << false << ink << hex(0x222226);
    // The same at rest and under the pointer.
    QTest::newRow("ghost on ink") << QByteArray("Ghost") << true << white << white;
}

// The fill at rest and under the pointer, enabled and at half opacity when
// disabled, where it still follows the pointer.
void Controls::buttonFill()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, ink);
    QFETCH(QColor, rest);
    QFETCH(QColor, hover);
    const QColor ground = ink ? Tokens::ink() : Tokens::white();

    for (const bool enabled : {true, false}) {
        QuickHarness ui;
        QVERIFY(ui.load(button(kind, ink, enabled)));
        QQuickItem* b = ui.item("button");
        const double opacity = enabled ? 1 : 0.5;
        const QColor atRest = ui.pixel(b, fillPoint(b));
        QVERIFY2(near(atRest, blend(rest, ground, opacity)),
                 qPrintable(QStringLiteral("enabled %1: rest %2").arg(enabled).arg(atRest.name())));
        ui.hover(b);
        ui.advance(0.3);
        const QColor under = ui.pixel(b, fillPoint(b));
        QVERIFY2(near(under, blend(hover, ground, opacity)),
                 qPrintable(QStringLiteral("enabled %1: hover %2").arg(enabled).arg(under.name())));
        QCOMPARE(b->property("lift").toDouble(), enabled ? 1.0 : 0.0);
        ui.leave();
        ui.advance(0.3);
        QVERIFY(near(ui.pixel(b, fillPoint(b)), blend(rest, ground, opacity)));
    }
}

// One point up under the pointer, eased in; a press sets it back down at once
// and a release lifts it again.
void Controls::buttonLift()
{
    QuickHarness ui;
    QVERIFY(ui.load(button("Primary", false, true)));
    QQuickItem* b = ui.item("button");
    const QPointF aboveTop(b->width() / 2, -0.5);
    const QPointF bottomRow(b->width() / 2, b->height() - 0.5);
    QCOMPARE(ui.pixel(b, aboveTop), Tokens::white());
    QCOMPARE(ui.pixel(b, bottomRow), Tokens::magma());

    ui.hover(b);
    ui.advance(0.03);
    const QColor early = ui.pixel(b, fillPoint(b));
    QVERIFY2(!near(early, Tokens::magma(), 1) && !near(early, Tokens::magmaDeep(), 1),
             qPrintable(QStringLiteral("the fill eases in, yet shows %1 at 0.03 s").arg(early.name())));
    ui.advance(0.2);
    QCOMPARE(b->property("lift").toDouble(), 1.0);
    QCOMPARE(ui.pixel(b, aboveTop), Tokens::magmaDeep());
    QCOMPARE(ui.pixel(b, bottomRow), Tokens::white());

    ui.press(b);
    QCOMPARE(b->property("lift").toDouble(), 0.0);
    QCOMPARE(ui.pixel(b, aboveTop), Tokens::white());
    QCOMPARE(ui.pixel(b, fillPoint(b)), Tokens::magmaDeep());
    ui.release(b);
    QCOMPARE(b->property("lift").toDouble(), 1.0);
}

void Controls::buttonMeasures_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<double>("padX");
    QTest::addColumn<double>("padY");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("textSize");
    QTest::newRow("normal") << false << 16.0 << 10.0 << 10.0 << 15.0;
    QTest::newRow("small") << true << 12.0 << 7.0 << 8.0 << 13.0;
}

void Controls::buttonMeasures()
{
    QFETCH(bool, small);
    QFETCH(double, padX);
    QFETCH(double, padY);
    QFETCH(double, radius);
    QFETCH(double, textSize);
    QuickHarness ui;
    QVERIFY(ui.load(button("Secondary", false, true, small)));
    QQuickItem* b = ui.item("button");
    auto* label = b->property("contentItem").value<QQuickItem*>();
    auto* background = b->property("background").value<QQuickItem*>();
    QVERIFY(label && background);
    QCOMPARE(b->width(), label->implicitWidth() + 2 * padX);
    QCOMPARE(b->height(), label->implicitHeight() + 2 * padY);
    QCOMPARE(background->property("radius").toDouble(), radius);
    QCOMPARE(label->property("size").toDouble(), textSize);
    // The 1.5 ink border: the outer pixel is ink, two in is the white fill.
    QVERIFY(near(ui.pixel(b, {0.5, b->height() / 2}), Tokens::ink(), 8));
    QCOMPARE(ui.pixel(b, {2.5, b->height() / 2}), Tokens::white());
}

// A click reports; only the caller's `on` changes the look, cross-faded.
// Two quick clicks are two clicks.
void Controls::chip()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 240; height: 60; color: O.white
    property bool on: false
    property int clicks: 0
    OChip { objectName: "follows"; x: 20; y: 16; label: "Claude"; on: parent.on; onClicked: parent.on = !parent.on }
    OChip { objectName: "stays"; x: 130; y: 16; label: "Codex"; on: false; onClicked: parent.clicks++ }
}
)"));
    QQuickItem* follows = ui.item("follows");
    QQuickItem* stays = ui.item("stays");
    QCOMPARE(ui.pixel(follows, fillPoint(follows)), Tokens::soft());

    ui.click(follows);
    QCOMPARE(ui.root()->property("on").toBool(), true);
    ui.advance(0.05);
    const QColor fading = ui.pixel(follows, fillPoint(follows));
    QVERIFY2(!near(fading, Tokens::soft(), 1) && !near(fading, Tokens::ink(), 1), qPrintable(fading.name()));
    ui.advance(0.2);
    QCOMPARE(ui.pixel(follows, fillPoint(follows)), Tokens::ink());

    ui.click(stays);
    ui.advance(0.3);
    QCOMPARE(ui.root()->property("clicks").toInt(), 1);
    QCOMPARE(ui.pixel(stays, fillPoint(stays)), Tokens::soft());

    ui.doubleClick(stays);
    QCOMPARE(ui.root()->property("clicks").toInt(), 3);
}

// The ink pill sits behind the selected cell: it glides there after a tap,
// jumps there when the selection changes from outside, and is gone when the
// selection matches no option.
void Controls::segmentedPill()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 320; height: 80; color: O.white
    property var choice: "route"
    property int reports: 0
    OSegmented {
        objectName: "segmented"; x: 20; y: 20
        options: [{value: "route", label: "Route"}, {value: "panel", label: "Panel"}, {value: "dialog", label: "Dialog"}]
        selection: parent.choice
        onSelected: value => { parent.reports++; parent.choice = value }
    }
}
)"));
    QQuickItem* root = ui.root();
    auto cell = [&](int i) { return ui.item(QStringLiteral("cell %1").arg(i)); };
    // Inside a cell, clear of its label.
    auto shows = [&](int i) { return ui.pixel(cell(i), {3, cell(i)->height() / 2}); };
    QVERIFY(cell(0) && cell(1) && cell(2));
    QCOMPARE(shows(0), Tokens::ink());
    QCOMPARE(shows(1), Tokens::soft());

    ui.click(cell(2));
    QCOMPARE(root->property("choice").toString(), u"dialog"_qs);
    ui.advance(0.05);
    QVERIFY2(shows(0) != Tokens::ink() || shows(2) != Tokens::ink(), "the pill glides, it does not jump");
    QCOMPARE(shows(2), Tokens::soft());
    ui.advance(0.8);
    QCOMPARE(shows(2), Tokens::ink());
    QCOMPARE(shows(0), Tokens::soft());

    // The same cell again reports the same value; nothing moves.
    ui.click(cell(2));
    QCOMPARE(root->property("reports").toInt(), 2);
    QCOMPARE(shows(2), Tokens::ink());

    // A change from outside moves the pill at once, even in the middle of a glide.
    ui.click(cell(1));
    ui.advance(0.05);
    root->setProperty("choice", u"route"_qs);
    ui.advance(0);
    QCOMPARE(shows(0), Tokens::ink());
    QCOMPARE(shows(1), Tokens::soft());
    QCOMPARE(shows(2), Tokens::soft());

    root->setProperty("choice", u"nowhere"_qs);
    ui.advance(0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(shows(i), Tokens::soft());
    // From no pill, a tap shows it in its cell at once: there is nothing to glide from.
    ui.click(cell(1));
    QCOMPARE(shows(1), Tokens::ink());
}

// Built the way a page built ahead is, in slices, the control is complete
// before its cells arrive: the pill still finds the selected one.
void Controls::segmentedPillOverCellsThatArriveLate()
{
    struct Slices : QQmlIncubationController {} slices;
    QuickHarness ui;
    ui.engine().setIncubationController(&slices);
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 320; height: 80; color: O.white
    Loader {
        objectName: "loader"; x: 20; y: 20
        asynchronous: true
        sourceComponent: OSegmented {
            options: [{value: "route", label: "Route"}, {value: "panel", label: "Panel"}, {value: "dialog", label: "Dialog"}]
            selection: "panel"
        }
    }
}
)"));
    auto cell = [&](int i) { return ui.item(QStringLiteral("cell %1").arg(i)); };
    for (int i = 0; i < 100 && slices.incubatingObjectCount() > 0; ++i)
        slices.incubateFor(1);
    QVERIFY(cell(0) && cell(1) && cell(2));
    ui.advance(0);
    auto shows = [&](int i) { return ui.pixel(cell(i), {3, cell(i)->height() / 2}); };
    QCOMPARE(shows(1), Tokens::ink());
    QCOMPARE(shows(0), Tokens::soft());
    QCOMPARE(shows(2), Tokens::soft());
}

// What the pill does across taps and outside changes, step by step: "tap X"
// is a tap on the cell of X that the caller writes back, "keep X" one it
// ignores, "outside X" a selection changed from elsewhere, "moving" and
// "still" the pill's springs starting and coming to rest.
void Controls::segmentedGlide_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("glides");
    QTest::addColumn<bool>("writeBackGlided"); // how the last tap's write-back moved the pill

    const QString a = QStringLiteral("route");
    QTest::newRow("a tap glides") << a << QStringList{"tap dialog", "moving"} << 2 << true << true;
    QTest::newRow("the glide ends where the pill comes to rest")
        << a << QStringList{"tap dialog", "moving", "still"} << 2 << false << true;
    QTest::newRow("an outside change stops a glide midway")
        << a << QStringList{"tap dialog", "moving", "outside panel"} << 1 << false << true;
    QTest::newRow("a tap after an outside change glides again")
        << a << QStringList{"tap dialog", "moving", "outside panel", "still", "tap route", "moving"} << 0 << true
        << true;
    QTest::newRow("from no pill a tap just shows it")
        << QStringLiteral("nowhere") << QStringList{"tap panel", "moving"} << 1 << false << false;
    QTest::newRow("tapping the selected cell moves nothing") << a << QStringList{"tap route"} << 0 << false << true;
    QTest::newRow("a caller that ignores the tap keeps the pill")
        << a << QStringList{"keep dialog"} << 0 << false << false;
    QTest::newRow("a value in no option shows no pill") << a << QStringList{"outside nowhere"} << -1 << false << false;
}

void Controls::segmentedGlide()
{
    QFETCH(QString, start);
    QFETCH(QStringList, steps);

    SegmentedGlide glide;
    QVariantList options;
    for (const char* value : {"route", "panel", "dialog"})
        options << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)}};
    glide.setOptions(options);
    glide.setSelection(start);

    bool writeBack = true;
    bool writeBackGlided = false;
    QObject::connect(&glide, &SegmentedGlide::chosen, &glide, [&](const QVariant& value) {
        if (!writeBack)
            return;
        glide.setSelection(value);
        writeBackGlided = glide.glides();
    });
    for (const QString& step : steps) {
        const QString word = step.section(u' ', 0, 0), value = step.section(u' ', 1);
        writeBack = word != u"keep";
        if (word == u"tap" || word == u"keep")
            glide.choose(value);
        else if (word == u"outside")
            glide.setSelection(value);
        else
            glide.setSettling(word == u"moving");
    }
    QTEST(glide.current(), "current");
    QTEST(glide.glides(), "glides");
    QTEST(writeBackGlided, "writeBackGlided");
    QVERIFY2(!glide.reporting(), "a tap reports only while it is being handled");
}

void Controls::actionKinds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<ButtonKind>("kind");
    QTest::newRow("the first") << 0 << ButtonKind::Primary;
    QTest::newRow("the second") << 1 << ButtonKind::Secondary;
    QTest::newRow("any later one") << 4 << ButtonKind::Secondary;
}

void Controls::actionKinds()
{
    QFETCH(int, position);
    QTEST(actionKind(position), "kind");
}

// A word from QML that names a case is taken; any other is refused with a
// warning that lists the words there are, and changes nothing.
void Controls::looksTakeOnlyTheirWords_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning"); // empty for none

    // The design system's own words are enumerations: a key names a case, and
    // the metatype refuses anything else before the look sees it.
    QTest::newRow("a tone") << "speech" << QByteArray("tone") << "Paper" << "Ink" << "Ink" << "";
    QTest::newRow("a lower case names no tone") << "speech" << QByteArray("tone") << "Paper" << "ink" << "Paper" << "";
    QTest::newRow("the tails") << "speech" << QByteArray("tail") << "Leading" << "Up" << "Leading" << "";
    QTest::newRow("the same kind again") << "button" << QByteArray("kind") << "Ghost" << "Ghost" << "Ghost" << "";
    QTest::newRow("no such kind") << "button" << QByteArray("kind") << "Ghost" << "Danger" << "Ghost" << "";
    QTest::newRow("tag sizes") << "tag" << QByteArray("size") << "L" << "XL" << "L" << "";
    QTest::newRow("a vendor") << "tag" << QByteArray("vendor") << "Other" << "Codex" << "Codex" << "";
    QTest::newRow("an origin's source") << "origin" << QByteArray("source") << "Agent" << "" << "Agent" << "";
    QTest::newRow("an incident is never a bubble")
        << "ack" << QByteArray("stakes") << "Failure" << "Incident" << "Failure"
        << R"(no bubble stakes "incident" (one of low, decision, failure))";
    // A null word stands for undefined.
    QTest::newRow("a bubble's origin may be none") << "ack" << QByteArray("origin") << "Agent" << QString() << "" << "";
    QTest::newRow("but not an unknown source")
        << "ack" << QByteArray("origin") << "Agent" << "tweet" << "Agent"
        << R"(no source "tweet" (one of You, Agent, System, Signal, or undefined for none))";
}

void Controls::looksTakeOnlyTheirWords()
{
    QFETCH(QString, look);
    QFETCH(QByteArray, property);
    QFETCH(QString, before);
    QFETCH(QString, word);
    QFETCH(QString, after);
    QFETCH(QString, warning);

    const std::map<QString, std::function<QObject*()>> looks{
        {QStringLiteral("speech"), [] { return new SpeechLook; }},
        {QStringLiteral("button"), [] { return new ButtonStyle; }},
        {QStringLiteral("tag"), [] { return new AgentTagLook; }},
        {QStringLiteral("origin"), [] { return new OriginLook; }},
        {QStringLiteral("ack"), [] { return new AckLook; }},
    };
    const std::unique_ptr<QObject> object(looks.at(look)());
    QVERIFY(object->setProperty(property, before));
    QCOMPARE(object->property(property).toString(), before);

    const QMetaProperty meta = object->metaObject()->property(object->metaObject()->indexOfProperty(property));
    QSignalSpy changes(object.get(), QByteArray("2" + meta.notifySignal().methodSignature()).constData());
    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning) + u'$'));
    object->setProperty(property, word.isNull() ? QVariant() : QVariant(word));
    QCOMPARE(object->property(property).toString(), after);
    QCOMPARE(changes.count(), after == before ? 0 : 1);
}

void Controls::inputRing_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QColor>("ring");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");

    const QByteArray plain = "OTextField { objectName: \"field\"; text: \"Talo\" }";
    const QByteArray readOnly = "OTextField { objectName: \"field\"; text: \"Talo\"; readOnly: true }";
    const QByteArray invalid = "OField { error: \"\"; width: 240; OTextField { objectName: \"field\"; text: \"Talo\" } }";
    const QByteArray off = "Item { enabled: false; width: 240; height: 42; OTextField { objectName: \"field\"; text: \"Talo\" } }";
    const QByteArray offInvalid =
        "OField { error: \"\"; width: 240; enabled: false; OTextField { objectName: \"field\"; text: \"Talo\" } }";
    const QColor mist = Tokens::mist(), ink = Tokens::ink(), white = Tokens::white(), soft = Tokens::soft();
    const QColor c9 = hex(0xC9CCD3), error = Tokens::error(), grey = Tokens::placeholder();

    QTest::newRow("at rest") << plain << false << false << mist << white << ink;
    QTest::newRow("under the pointer") << plain << true << false << c9 << white << ink;
    QTest::newRow("focused") << plain << false << true << ink << white << ink;
    QTest::newRow("focused wins over the pointer") << plain << true << true << ink << white << ink;
    QTest::newRow("invalid") << invalid << false << false << error << white << ink;
    QTest::newRow("invalid wins over focus") << invalid << true << true << error << white << ink;
    QTest::newRow("read-only") << readOnly << false << false << mist << soft << ink;
    QTest::newRow("read-only under the pointer") << readOnly << true << false << c9 << soft << ink;
    // A click does not focus a read-only field.
    QTest::newRow("read-only clicked") << readOnly << true << true << c9 << soft << ink;
    QTest::newRow("under a disabled parent") << off << true << true << mist << soft << grey;
    QTest::newRow("invalid under a disabled parent") << offInvalid << true << false << error << soft << grey;
}

// The ring's colour, first match wins: error, focus, the pointer (only where
// enabled), rest; the fill and the text colour with it.
void Controls::inputRing()
{
    QFETCH(QByteArray, qml);
    QFETCH(bool, hover);
    QFETCH(bool, focus);
    QFETCH(QColor, ring);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);

    QuickHarness ui;
    QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nRectangle { width: 300; height: 120; color: O.white\n"
                    " Item { x: 30; y: 30; width: 240; height: 60\n " + qml + " } }\n"));
    QQuickItem* field = ui.item("field");
    QVERIFY(field);
    if (hover)
        ui.hover(field);
    if (focus)
        ui.click(field);
    if (!hover)
        ui.leave();
    ui.advance(0.3);

    const bool readOnly = field->property("readOnly").toBool();
    QCOMPARE(field->hasActiveFocus(), focus && !readOnly && field->isEnabled());
    // A solid ring fills the edge pixel; a dashed one is sampled on its first dash.
    const QPointF edge = readOnly ? QPointF(13, 0.5) : QPointF(0.5, field->height() / 2);
    const QColor drawn = ui.pixel(field, edge);
    QVERIFY2(near(drawn, ring, 10), qPrintable(u"ring "_qs + drawn.name() + u", not "_qs + ring.name()));
    QCOMPARE(ui.pixel(field, {field->width() - 8, field->height() / 2}), fill);
    QCOMPARE(field->property("color").value<QColor>(), text);
}

// Focus shows a 3-point rose halo outside the ring and eases the ring to ink;
// the pointer changes the ring at once. A read-only field never shows the
// halo and takes no typing.
void Controls::inputHalo()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 300; height: 160; color: O.white
    OTextField { objectName: "field"; x: 30; y: 30; placeholderText: "AZ" }
    OTextField { objectName: "other"; x: 30; y: 100; text: "Talo"; readOnly: true }
}
)"));
    QQuickItem* field = ui.item("field");
    QQuickItem* other = ui.item("other");
    const QPointF outside(-1.5, field->height() / 2);
    const QPointF beyond(-3.5, field->height() / 2);
    const QPointF ring(0.5, field->height() / 2);
    QCOMPARE(ui.pixel(field, outside), Tokens::white());

    // The pointer changes the ring at once; focus eases it in.
    ui.hover(field);
    QVERIFY(near(ui.pixel(field, ring), hex(0xC9CCD3), 10));
    ui.click(field);
    QVERIFY(field->hasActiveFocus());
    ui.advance(0.03);
    const QColor easing = ui.pixel(field, ring);
    QVERIFY2(!near(easing, hex(0xC9CCD3), 10) && !near(easing, Tokens::ink(), 10), qPrintable(easing.name()));
    ui.advance(0.3);
    QCOMPARE(ui.pixel(field, outside), Tokens::rose());
    QCOMPARE(ui.pixel(field, beyond), Tokens::white());
    QVERIFY(near(ui.pixel(field, ring), Tokens::ink(), 10));

    ui.type(u"Hi"_qs);
    QCOMPARE(field->property("text").toString(), u"Hi"_qs);

    ui.click(other);
    ui.advance(0.3);
    QVERIFY(!other->hasActiveFocus());
    QCOMPARE(ui.pixel(other, outside), Tokens::white());
    ui.type(u"x"_qs);
    QCOMPARE(other->property("text").toString(), u"Talo"_qs);
}

// The label row, the content, then the error line or else the help line.
void Controls::fieldLines()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 320; height: 120; color: O.white
    property var error
    OField {
        objectName: "field"; x: 20; y: 20; width: 280
        label: "Their email"; help: "We send one invite."; error: parent.error
        OTextField { objectName: "input"; width: parent.width }
    }
}
)"));
    QQuickItem* field = ui.item("field");
    QQuickItem* input = ui.item("input");
    const QList<QQuickItem*> rows = field->childItems().first()->childItems();
    QCOMPARE(rows.size(), 4); // label row, content, error line, help line
    auto visible = [&] {
        QList<bool> shown;
        for (QQuickItem* row : rows)
            shown << row->isVisible();
        return shown;
    };
    QCOMPARE(visible(), (QList<bool>{true, true, false, true}));
    QCOMPARE(input->property("invalid").toBool(), false);

    // Any string is an error, the empty one included: the dot shows without words.
    ui.root()->setProperty("error", u""_qs);
    QCOMPARE(visible(), (QList<bool>{true, true, true, false}));
    QCOMPARE(input->property("invalid").toBool(), true);
    QQuickItem* errorLine = rows[2];
    QCOMPARE(ui.pixel(errorLine, {4, errorLine->height() / 2}), Tokens::error());

    ui.root()->setProperty("error", QVariant());
    QCOMPARE(visible(), (QList<bool>{true, true, false, true}));
    QCOMPARE(input->property("invalid").toBool(), false);
}

// Given less than its words want, a field wraps them inside its width; what
// it wants stays what its words and its content want, whatever it is given,
// so a row that narrows it can still ask.
void Controls::fieldNarrowerThanItsWords()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 420; height: 200
    OField {
        objectName: "field"; width: 400
        label: "Checkbox · independent · and a little more"
        help: "Native. Keyboard works because we didn’t rebuild it."
        OTextField { width: parent.width }
    }
}
)"));
    QQuickItem* field = ui.item("field");
    const qreal wants = field->implicitWidth();
    QVERIFY2(wants > 300, qPrintable(QString::number(wants)));

    for (const qreal width : {400.0, 120.0, 300.0}) {
        field->setWidth(width);
        ui.frame();
        QCOMPARE(field->implicitWidth(), wants);
        std::function<void(QQuickItem*)> within = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText")) {
                const qreal right = item->mapToItem(field, {item->property("contentWidth").toReal(), 0}).x();
                QVERIFY2(right <= width + 0.5,
                         qPrintable(item->property("text").toString() + u" ends at "_qs + QString::number(right)));
            }
            for (QQuickItem* child : item->childItems())
                within(child);
        };
        within(field);
    }
}

// The invalid flag reaches every item below the one that sets it, follows it,
// and gives way to a nearer setting, also for an item moved under one.
void Controls::fieldInvalidFlowsDown()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 10; height: 10
    property bool flag: true
    OFieldInvalid.value: flag
    Item {
        Item { objectName: "deep"; property bool seen: OFieldInvalid.value }
    }
    Item {
        objectName: "override"
        OFieldInvalid.value: false
        Item { objectName: "under"; property bool seen: OFieldInvalid.value }
    }
}
)"));
    QQuickItem* deep = ui.item("deep");
    QQuickItem* under = ui.item("under");
    QCOMPARE(deep->property("seen").toBool(), true);
    QCOMPARE(under->property("seen").toBool(), false);

    ui.root()->setProperty("flag", false);
    QCOMPARE(deep->property("seen").toBool(), false);
    ui.root()->setProperty("flag", true);
    QCOMPARE(deep->property("seen").toBool(), true);

    deep->setParentItem(ui.item("override"));
    QCOMPARE(deep->property("seen").toBool(), false);
}

// Return keeps, Escape and a click outside do nothing, and the card stays
// until its caller closes it.
void Controls::confirmKeys()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    id: page
    width: 800; height: 500; color: O.soft
    property bool asking: true
    property var choices: []
    property int pageClicks: 0
    OButton { objectName: "page"; x: 10; y: 10; text: "Approve Release v1.14"; onClicked: parent.pageClicks++ }
    OConfirmSheet {
        objectName: "sheet"
        isPresented: page.asking
        OConfirm {
            objectName: "card"
            kicker: "Release gate"; question: "Ship v1.14 to everyone?"
            consequence: "It goes out to every workspace at once."
            keep: "Keep It Staged"; go: "Ship It"
            onDecided: go => page.choices = page.choices.concat([go])
        }
    }
}
)"));
    QObject* root = ui.root();
    auto* sheet = ui.object<QObject>(u"sheet"_qs);
    QQuickItem* card = ui.item("card");
    QVERIFY(sheet && card);
    QVERIFY(sheet->property("visible").toBool());
    QCOMPARE(card->width(), 480.0);
    // No backdrop: the page shows as it is around the card.
    QCOMPARE(ui.pixel(ui.root(), {790, 10}), Tokens::soft());
    QCOMPARE(ui.pixel(card, {card->width() / 2, 12}), Tokens::white());

    auto choices = [&] { return root->property("choices").toList(); };
    ui.key(Qt::Key_Return);
    QCOMPARE(choices(), (QVariantList{false}));
    ui.key(Qt::Key_Escape);
    ui.click(ui.item("page"));
    QCOMPARE(choices(), (QVariantList{false}));
    QCOMPARE(root->property("pageClicks").toInt(), 0);
    QVERIFY(sheet->property("visible").toBool());

    ui.click(ui.item("go"));
    ui.click(ui.item("keep"));
    QCOMPARE(choices(), (QVariantList{false, true, false}));
    QVERIFY(sheet->property("visible").toBool());

    root->setProperty("asking", false);
    QVERIFY(!sheet->property("visible").toBool());
    ui.click(ui.item("page"));
    QCOMPARE(root->property("pageClicks").toInt(), 1);
}

void Controls::focusRing_data()
{
    QTest::addColumn<QByteArray>("control");
    // Whether the ring's corner is square enough to cover the point just
    // outside the control's own corner: only where the control has none.
    QTest::addColumn<bool>("squareCorner");

    QTest::newRow("button") << QByteArray("OButton { text: \"Ship It\" }") << false;
    QTest::newRow("small button") << QByteArray("OButton { text: \"Ship It\"; small: true; kind: OButtonStyle.Secondary }")
                                  << false;
    // Focused by the click itself, it still shows no ring until Tab.
    QTest::newRow("button a click focuses") << QByteArray("OButton { text: \"Ship It\"; focusPolicy: Qt.StrongFocus }")
                                            << false;
    QTest::newRow("chip, a capsule") << QByteArray("OChip { label: \"Claude\" }") << false;
    QTest::newRow("radio row") << QByteArray("OChoice { title: \"Member\"; detail: \"can open issues\" }") << true;
    QTest::newRow("checkbox row") << QByteArray("OChoice { kind: OChoiceStyle.Checkbox; title: \"Releases\" }") << true;
    QTest::newRow("toggle row") << QByteArray("OToggle { title: \"Quiet hours\" }") << true;
    QTest::newRow("plain button on a tile") << QByteArray("OPlainButton { width: 56; height: 56; "
                                                          "background: Rectangle { radius: 8; color: O.soft } }")
                                            << false;
    QTest::newRow("plain button without chrome")
        << QByteArray("OPlainButton { contentItem: OText { text: \"Untitled\" } }") << true;
}

// Tab puts a translucent magma band, 3 points wide, just outside the control
// and round where the control is round; a click never does.
void Controls::focusRing()
{
    QFETCH(QByteArray, control);
    QFETCH(bool, squareCorner);
    control.insert(control.indexOf('{') + 1, " objectName: \"control\"; x: 30; y: 30;");
    QuickHarness ui;
    QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nRectangle {\n width: 300; height: 110; color: O.white\n" +
                    control + "\n}\n"));
    QQuickItem* item = ui.item("control");
    QVERIFY(item);
    const QColor white = Tokens::white();
    const QColor ring = blend(Tokens::magma(), white, 0.5);
    const QPointF band(-1.5, item->height() / 2);
    const QPointF beyond(-4.5, item->height() / 2);
    const QPointF corner(-1.5, -1.5);

    ui.click(item);
    ui.advance(0.5);
    QCOMPARE(ui.pixel(item, band), white);

    // From elsewhere, Tab arrives.
    item->setFocus(false);
    ui.key(Qt::Key_Tab);
    QVERIFY(item->hasActiveFocus());
    QVERIFY2(near(ui.pixel(item, band), ring, 2), qPrintable(ui.pixel(item, band).name()));
    QVERIFY2(near(ui.pixel(item, {item->width() + 1.5, item->height() / 2}), ring, 2), "the band on the other side");
    QCOMPARE(ui.pixel(item, beyond), white);
    if (squareCorner)
        QVERIFY2(near(ui.pixel(item, corner), ring, 2), qPrintable(ui.pixel(item, corner).name()));
    else
        QCOMPARE(ui.pixel(item, corner), white);
}

// A disabled row takes no click; the toggle reports the opposite of `on`
// and its knob glides; two quick clicks end where they started.
void Controls::choiceAndToggle()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 360; height: 220; color: O.white
    property bool admin: false
    property int presses: 0
    OChoice { objectName: "radio"; x: 20; y: 10; kind: OChoiceStyle.Radio; title: "Member"; on: parent.presses % 2 === 1; onClicked: parent.presses++ }
    OChoice { objectName: "locked"; x: 20; y: 50; kind: OChoiceStyle.Checkbox; title: "Owner"; detail: "That is you."; on: true; disabled: true; onClicked: parent.presses++ }
    OToggle { objectName: "toggle"; x: 20; y: 110; title: "Make them an admin"; on: parent.admin; onFlipped: value => parent.admin = value }
    OToggle { objectName: "off"; x: 20; y: 160; title: "Auto-deploy"; disabled: true; onFlipped: parent.presses++ }
}
)"));
    QObject* root = ui.root();
    QQuickItem* radio = ui.item("radio");
    QQuickItem* dot = ui.item("dot");
    QQuickItem* knob = ui.item("knob");
    QVERIFY(dot && knob);

    QCOMPARE(dot->scale(), 0.001);
    ui.click(radio);
    QCOMPARE(root->property("presses").toInt(), 1);
    ui.advance(0.05);
    QVERIFY(dot->scale() > 0.001 && dot->scale() < 1);
    ui.advance(0.5);
    QCOMPARE(dot->scale(), 1.0);
    QCOMPARE(ui.pixel(radio, {10, 11}), Tokens::magma());

    ui.click(ui.item("locked"));
    ui.click(ui.item("off"));
    QCOMPARE(root->property("presses").toInt(), 1);
    // Disabled and on: ink fill and white check mark inside a #C9CCD3 ring.
    QQuickItem* locked = ui.item("locked");
    QCOMPARE(ui.pixel(locked, {15, 17}), Tokens::ink());
    QVERIFY(near(ui.pixel(locked, {0.5, 11}), hex(0xC9CCD3), 10));

    QQuickItem* toggle = ui.item("toggle");
    QCOMPARE(knob->x(), 3.0);
    ui.click(toggle);
    QCOMPARE(root->property("admin").toBool(), true);
    ui.advance(0.05);
    QVERIFY(knob->x() > 3 && knob->x() < 21);
    ui.advance(0.6);
    QVERIFY(qAbs(knob->x() - 21) < 0.05);
    QQuickItem* track = ui.item("switch");
    QCOMPARE(ui.pixel(track, {8, 13}), Tokens::magma());

    ui.doubleClick(toggle);
    QCOMPARE(root->property("admin").toBool(), true);
    ui.advance(0.6);
    QVERIFY(qAbs(knob->x() - 21) < 0.05);
}

// No wash at rest, a faint ink wash under the pointer, the magma wash and the
// bar when current (also under the pointer); never takes keyboard focus.
void Controls::sidebarRow()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 260; height: 100; color: O.white
    property string page: "type"
    OTextField { objectName: "field"; x: 20; y: 54; width: 100 }
    OSidebarRow {
        objectName: "row"; x: 20; y: 10; width: 220
        on: parent.page === "forms"
        onClicked: parent.page = "forms"
        OText { text: "Forms" }
    }
}
)"));
    QQuickItem* row = ui.item("row");
    QQuickItem* field = ui.item("field");
    const QPointF wash(row->width() - 6, row->height() / 2);
    const QColor white = Tokens::white();
    QCOMPARE(ui.pixel(row, wash), white);

    ui.hover(row);
    ui.advance(0.04);
    QVERIFY(ui.pixel(row, wash) != white);
    ui.advance(0.2);
    QVERIFY(near(ui.pixel(row, wash), blend(Tokens::ink(), white, 0.05), 1));

    ui.click(field);
    QVERIFY(field->hasActiveFocus());
    ui.click(row);
    QCOMPARE(ui.root()->property("page").toString(), u"forms"_qs);
    QVERIFY(field->hasActiveFocus());
    QVERIFY(near(ui.pixel(row, wash), blend(Tokens::magma(), white, 0.12), 1));
    // The bar: 3 by 16, centred, 6 points left of the row.
    QCOMPARE(ui.pixel(row, {-4.5, row->height() / 2}), Tokens::magma());
    QCOMPARE(ui.pixel(row, {-4.5, row->height() / 2 - 9}), white);
    QCOMPARE(ui.pixel(row, {-1.5, row->height() / 2}), white);

    ui.leave();
    ui.advance(0.3);
    QVERIFY(near(ui.pixel(row, wash), blend(Tokens::magma(), white, 0.12), 1));
    ui.key(Qt::Key_Tab);
    QVERIFY(!row->hasActiveFocus());
}

// In a sidebar list, rows stand 1 apart from the list's edge above and below
// and 6 in from its sides, on the sidebar's own colour, with nothing between.
void Controls::aPlainSidebarRowTakesTheListsChromeOff()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 240; height: 120; color: O.soft
    property string page: "voice"
    ListView {
        objectName: "list"; anchors.fill: parent
        model: ["type", "voice", "forms"]
        delegate: PlainSidebarRow {
            required property string modelData
            width: ListView.view.width
            OSidebarRow {
                objectName: "row-" + modelData
                on: page === modelData
                onClicked: page = modelData
                OText { text: modelData }
            }
        }
    }
}
)"));
    QQuickItem* list = ui.item(u"list"_qs);
    QQuickItem* voice = ui.item(u"row-voice"_qs);
    QQuickItem* type = ui.item(u"row-type"_qs);
    QCOMPARE(type->mapToItem(list, {0, 0}), QPointF(6, 1));
    QCOMPARE(type->width(), list->width() - 12);
    // One above and one below each row: two between neighbours.
    QCOMPARE(voice->mapToItem(list, {0, 0}).y(), type->height() + 2 + 1);

    // Between the rows and beside them, the sidebar shows through; the
    // current row's bar stands in the inset.
    const QColor soft = Tokens::soft();
    QCOMPARE(ui.pixel(list, {3, type->height() + 1.5}), soft);
    QCOMPARE(ui.pixel(list, {list->width() - 3, type->height() / 2}), soft);
    QCOMPARE(ui.pixel(voice, {-4.5, voice->height() / 2}), Tokens::magma());
    QCOMPARE(ui.pixel(type, {-4.5, type->height() / 2}), soft);

    ui.click(type);
    QCOMPARE(ui.root()->property("page").toString(), u"type"_qs);
}

// Every name draws something in its colour; an unknown name draws nothing.
void Controls::symbols()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no symbol \"no.such.symbol\""_qs));
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 400; height: 40; color: O.white
    Row {
        x: 8; y: 8; spacing: 8
        Repeater {
            model: ["checkmark", "xmark", "bolt.fill", "pencil", "chevron.right", "arrow.right", "no.such.symbol"]
            OSymbol { required property string modelData; objectName: modelData; name: modelData; size: 24; color: O.magma }
        }
    }
}
)"));
    const QImage image = ui.grab();
    auto inks = [&](const QString& name) {
        QQuickItem* symbol = ui.item(name);
        const QRectF box = symbol->mapRectToScene(QRectF(0, 0, symbol->width(), symbol->height()));
        int count = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                count += near(image.pixelColor(x, y), Tokens::magma(), 40) ? 1 : 0;
        return count;
    };
    for (const char* name : {"checkmark", "xmark", "bolt.fill", "pencil", "chevron.right", "arrow.right"})
        QVERIFY2(inks(QLatin1String(name)) > 20, name);
    QCOMPARE(inks(u"no.such.symbol"_qs), 0);
}

QTEST_MAIN(Controls)
#include "tst_controls.moc"
