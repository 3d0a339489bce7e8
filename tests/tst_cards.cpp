// The agent message card and the state block, offscreen. The card: its ground
// by vendor, its actions, the rubber stamp's landing and when it lands, and
// the stamp's ink multiplying what lies under it. The block: its states, its
// height, its border, the tilt of its illustration, the clip at its corner
// and the pulse of a block that is loading when it is shown.

#include "OrmselCore/spring.h"
#include "OrmselUI/surfaces/agentmessage.h"
#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/paint/rubberstamp.h"
#include "OrmselUI/surfaces/stateblock.h"
#include "OrmselUI/design/tokens.h"

#include "quickharness.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// A card from an agent of `vendor` on a white page, with room around it for
// the stamp's drop. `extra` goes into the card; a Loader holds it, so a test
// can give it a new identity.
QByteArray cardPage(const QByteArray& extra, const QByteArray& vendor = "Claude")
{
    QByteArray qml = R"(
import QtQuick
import OrmselUI
Item {
    width: 640; height: 320
    Loader {
        objectName: "loader"
        x: 40; y: 60; width: 560
        sourceComponent: Component {
            OAgentMessage {
                objectName: "card"
                actor: ({code: "AZ", vendor: Vendor.VENDOR, name: "Claude"})
                time: "09:41"
                text: "The migration ran clean on staging."
                EXTRA
            }
        }
    }
}
)";
    return qml.replace("VENDOR", vendor).replace("EXTRA", extra);
}

// Where the stamp stands in its drop: 0 up high, 1 landed.
double landing(QQuickItem* stamp)
{
    return (2.4 - stamp->scale()) / 1.4;
}

// The middle of the frame's bottom stroke, in the stamp's own coordinates:
// the 4-point line covers the pixel there, whatever the tilt.
QPointF strokeMiddle(QQuickItem* stamp)
{
    return {stamp->width() / 2, stamp->height()};
}

// A bundle whose illustrations are squares of one opaque colour, so what the
// clip leaves of them is known pixel by pixel.
struct SolidArt {
    QTemporaryDir dir;
    ScopedBundle scope{dir.path()};

    explicit SolidArt(const QColor& color)
    {
        const QString folder = dir.path() + u'/' + Bundle::art.toString();
        QDir().mkpath(folder);
        QImage image(256, 256, QImage::Format_ARGB32);
        image.fill(color);
        for (const char* name : {"03-hammock", "12-laptop-stump", "29-small-steps-compound", "17-server-rack"})
            image.save(folder + u'/' + QString::fromLatin1(name) + u".png"_s);
    }
};

QByteArray blockPage(const QByteArray& props, const QByteArray& ground = "O.white")
{
    QByteArray qml = R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 400; height: 320
    color: GROUND
    OStateBlock {
        objectName: "block"
        x: 40; y: 40; width: 320
        ground: GROUND
        title: "Nothing here yet"
        PROPS
    }
}
)";
    return qml.replace("GROUND", ground).replace("PROPS", props);
}

} // namespace

class Cards : public QObject {
    Q_OBJECT
private slots:
    void aCardSitsOnItsVendorsGround_data();
    void aCardSitsOnItsVendorsGround();
    void actionsAreReadInOrderWithDistinctLabels_data();
    void actionsAreReadInOrderWithDistinctLabels();
    void actionsBecomeSmallButtonsOfTheirKind();
    void onlyAnEnabledActionOfTheCardActs_data();
    void onlyAnEnabledActionOfTheCardActs();
    void withoutActionsNoRowIsLeft();
    void theStampLandsWheneverItIsFirstShown_data();
    void theStampLandsWheneverItIsFirstShown();
    void aStampedCardShowsANewWordAtOnce_data();
    void aStampedCardShowsANewWordAtOnce();
    void theMultiplyOfTwoColours_data();
    void theMultiplyOfTwoColours();
    void theStampMultipliesTheCardsGround_data();
    void theStampMultipliesTheCardsGround();
    void theStampInksWhatLiesUnderItOnce_data();
    void theStampInksWhatLiesUnderItOnce();

    void aStateIsMadeFromItsExactRawValue_data();
    void aStateIsMadeFromItsExactRawValue();
    void theBlockStandsAtLeast220High_data();
    void theBlockStandsAtLeast220High();
    void eachStateHasItsBorderAndArt_data();
    void eachStateHasItsBorderAndArt();
    void theArtTiltsWithoutOvershoot();
    void theClipCutsTheArtAtTheCorner_data();
    void theClipCutsTheArtAtTheCorner();
    void onlyABlockLoadingWhenShownPulses_data();
    void onlyABlockLoadingWhenShownPulses();
    void thePulseEasesEachWayIn0_6sWhileShown();
};

void Cards::aCardSitsOnItsVendorsGround_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QColor>("ground");

    QTest::newRow("the system's own") << u"Ormsel"_s << Tokens::rose();
    QTest::newRow("claude") << u"Claude"_s << Tokens::soft();
    QTest::newRow("codex") << u"Codex"_s << Tokens::soft();
    QTest::newRow("anyone else") << u"Other"_s << Tokens::soft();
}

void Cards::aCardSitsOnItsVendorsGround()
{
    QFETCH(QString, vendor);
    QFETCH(QColor, ground);

    QuickHarness ui;
    QVERIFY(ui.load(cardPage({}, vendor.toUtf8())));
    QQuickItem* card = ui.item(u"card"_s);
    QCOMPARE(ui.pixel(card, {10, card->height() / 2}), ground);
    QCOMPARE(ui.pixel(card, {card->width() - 10, 10}), ground);
    // Round corners: the page shows at the very corner.
    QCOMPARE(ui.pixel(card, {1, 1}), QColor(Qt::white));
}

void Cards::actionsAreReadInOrderWithDistinctLabels_data()
{
    QTest::addColumn<QVariantList>("entries");
    QTest::addColumn<QList<MessageAction>>("actions");
    QTest::addColumn<QStringList>("refused");

    auto entry = [](const QString& label, std::optional<bool> primary = {}, std::optional<bool> disabled = {}) {
        QVariantMap map{{u"label"_s, label}};
        if (primary)
            map.insert(u"primary"_s, *primary);
        if (disabled)
            map.insert(u"disabled"_s, *disabled);
        return QVariant(map);
    };

    QTest::newRow("flags are false unless given")
        << QVariantList{entry(u"Hold"_s)} << QList<MessageAction>{{u"Hold"_s, false, false}} << QStringList{};
    QTest::newRow("in the caller's order")
        << QVariantList{entry(u"Revert"_s, false, true), entry(u"Promote"_s, true), entry(u"Hold"_s)}
        << QList<MessageAction>{{u"Revert"_s, false, true}, {u"Promote"_s, true, false}, {u"Hold"_s, false, false}}
        << QStringList{};
    QTest::newRow("a repeated label keeps the first")
        << QVariantList{entry(u"Go"_s, true), entry(u"Wait"_s), entry(u"Go"_s, false, true)}
        << QList<MessageAction>{{u"Go"_s, true, false}, {u"Wait"_s, false, false}} << QStringList{u"Go"_s};
    QTest::newRow("an action needs a label")
        << QVariantList{QVariantMap{{u"primary"_s, true}}, entry(u""_s)}
        << QList<MessageAction>{{u""_s, false, false}} << QStringList{QString()};
    QTest::newRow("an action handed over whole")
        << QVariantList{QVariant::fromValue(MessageAction{u"Ship"_s, true, true})}
        << QList<MessageAction>{{u"Ship"_s, true, true}} << QStringList{};
}

void Cards::actionsAreReadInOrderWithDistinctLabels()
{
    QFETCH(QVariantList, entries);
    QFETCH(QList<MessageAction>, actions);
    QFETCH(QStringList, refused);

    QStringList left;
    QCOMPARE(messageActions(entries, &left), actions);
    QCOMPARE(left, refused);
    for (const MessageAction& action : std::as_const(actions))
        QCOMPARE(action.kind(), action.primary ? ButtonKind::Primary : ButtonKind::Secondary);
}

// One small button per action, in order, 8 apart and 8 below the body:
// primary where the action asks for it, half transparent where it is disabled.
void Cards::actionsBecomeSmallButtonsOfTheirKind()
{
    QuickHarness ui;
    QVERIFY(ui.load(cardPage(R"(actions: [{label: "Hold"}, {label: "Promote", primary: true},
                                          {label: "Revert", disabled: true}])")));
    QQuickItem* card = ui.item(u"card"_s);
    QQuickItem* text = testing::findItem(card, u"text"_s);
    const QStringList labels{u"Hold"_s, u"Promote"_s, u"Revert"_s};
    const QList<ButtonKind> kinds{ButtonKind::Secondary, ButtonKind::Primary, ButtonKind::Secondary};
    QQuickItem* previous = nullptr;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QQuickItem* button = testing::findItem(card, u"action "_s + labels[i]);
        QVERIFY2(button, qPrintable(labels[i]));
        QCOMPARE(button->property("text").toString(), labels[i]);
        QCOMPARE(button->property("kind").toInt(), int(kinds[i]));
        QCOMPARE(button->property("small").toBool(), true);
        QCOMPARE(button->property("ink").toBool(), false);
        QCOMPARE(button->isEnabled(), i != 2);
        QCOMPARE(button->opacity(), i == 2 ? 0.5 : 1.0);
        const QPointF at = button->mapToItem(card, QPointF(0, 0));
        QCOMPARE(at.y(), text->mapToItem(card, QPointF(0, text->height())).y() + 6 + 8);
        if (previous)
            QCOMPARE(at.x(), previous->mapToItem(card, QPointF(previous->width() + 8, 0)).x());
        else
            QCOMPARE(at.x(), 20.0 + 36 + 14);
        previous = button;
    }
    // The card's padding closes under the row.
    QCOMPARE(card->height(), previous->mapToItem(card, QPointF(0, previous->height())).y() + 20);
}

void Cards::onlyAnEnabledActionOfTheCardActs_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("acts");

    QTest::newRow("a secondary action") << u"Hold"_s << true;
    QTest::newRow("the primary action") << u"Promote"_s << true;
    QTest::newRow("a disabled action") << u"Revert"_s << false;
    QTest::newRow("no action of the card") << u"Delete"_s << false;
}

// Pressing a button tells the caller its label, and nothing else happens:
// the card keeps its actions. A disabled one tells nothing, clicked or not.
void Cards::onlyAnEnabledActionOfTheCardActs()
{
    QFETCH(QString, label);
    QFETCH(bool, acts);

    QuickHarness ui;
    QVERIFY(ui.load(cardPage(R"(actions: [{label: "Hold"}, {label: "Promote", primary: true},
                                          {label: "Revert", disabled: true}])")));
    QQuickItem* card = ui.item(u"card"_s);
    QSignalSpy acted(card, SIGNAL(act(QString)));
    if (QQuickItem* button = testing::findItem(card, u"action "_s + label)) {
        ui.click(button);
        ui.click(button);
    }
    auto* look = card->findChild<AgentMessageLook*>();
    QVERIFY(look);
    look->press(label);
    QCOMPARE(acted.size(), acts ? 3 : 0);
    for (const QList<QVariant>& call : std::as_const(acted))
        QCOMPARE(call.first().toString(), label);
    QCOMPARE(look->buttons().size(), 3);
}

// Header and body only: no empty row, no padding above one.
void Cards::withoutActionsNoRowIsLeft()
{
    QuickHarness ui;
    QVERIFY(ui.load(cardPage("actions: []")));
    QQuickItem* card = ui.item(u"card"_s);
    QQuickItem* text = testing::findItem(card, u"text"_s);
    QVERIFY(!testing::findItem(card, u"actions"_s)->isVisible());
    QCOMPARE(card->height(), text->mapToItem(card, QPointF(0, text->height())).y() + 20);
}

void Cards::theStampLandsWheneverItIsFirstShown_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("then");

    QTest::newRow("shown with its stamp") << QByteArray("stamp: \"Shipped\"") << u""_s;
    QTest::newRow("given its stamp later") << QByteArray() << u"give"_s;
    QTest::newRow("shown later") << QByteArray("stamp: \"Shipped\"; visible: false") << u"show"_s;
    QTest::newRow("given a new identity") << QByteArray("stamp: \"Shipped\"") << u"renew"_s;
}

// Whatever way the stamp first comes into view, it drops from 2.4 times its
// size, transparent and tilted -4°, to full size, opaque and tilted -12°, on
// the spring of response 0.42 s and damping 0.55: past full size by an eighth
// at about a quarter of a second, settled well within a second and a half.
void Cards::theStampLandsWheneverItIsFirstShown()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, then);

    QuickHarness ui;
    QVERIFY(ui.load(cardPage(start)));
    QQuickItem* card = ui.item(u"card"_s);
    if (then == u"renew") {
        ui.advance(1.5);
        QVERIFY(card->property("stamped").toBool());
        QQuickItem* loader = ui.item(u"loader"_s);
        loader->setProperty("active", false);
        ui.frame();
        loader->setProperty("active", true);
    } else if (!then.isEmpty()) {
        ui.advance(1.0);
        QVERIFY(!card->property("stamped").toBool());
        if (then == u"give")
            card->setProperty("stamp", u"Shipped"_s);
        else
            card->setProperty("visible", true);
    }
    ui.frame();
    card = ui.item(u"card"_s);
    QQuickItem* stamp = testing::findItem(card, u"stamp"_s);
    QVERIFY(stamp && stamp->isVisible());
    QVERIFY(card->property("stamped").toBool());
    QCOMPARE(stamp->property("text").toString(), u"Shipped"_s);
    QCOMPARE(stamp->scale(), 2.4);
    QCOMPARE(stamp->rotation(), -4.0);
    QCOMPARE(stamp->opacity(), 0.0);

    const Spring spring(0.42, 0.55);
    double lowest = 3, lowestAt = 0, steepest = 0, brightest = 0;
    for (int frame = 1; frame <= 94; ++frame) {
        ui.advance(0.016);
        const double t = frame * 0.016;
        // One frame of slack: the spring starts on the tick after it is set going.
        const double ahead = spring.at(t, {}, 1).position;
        const double behind = spring.at(t - 0.016, {}, 1).position;
        const double p = landing(stamp);
        QVERIFY2(p >= std::min(ahead, behind) - 1e-3 && p <= std::max(ahead, behind) + 1e-3,
                 qPrintable(u"at %1 s the stamp stands at %2, the spring between %3 and %4"_s.arg(t).arg(p).arg(
                     behind).arg(ahead)));
        QCOMPARE(stamp->rotation(), -4 - 8 * p);
        QCOMPARE(stamp->opacity(), std::clamp(p, 0.0, 1.0));
        if (stamp->scale() < lowest) {
            lowest = stamp->scale();
            lowestAt = t;
        }
        steepest = std::min(steepest, stamp->rotation());
        brightest = std::max(brightest, stamp->opacity());
    }
    QVERIFY2(lowest < 0.86 && lowest > 0.8, qPrintable(QString::number(lowest)));
    QVERIFY2(lowestAt > 0.22 && lowestAt < 0.3, qPrintable(QString::number(lowestAt)));
    QVERIFY2(steepest < -12.9, qPrintable(QString::number(steepest)));
    QCOMPARE(brightest, 1.0);
    QCOMPARE(stamp->scale(), 1.0);
    QCOMPARE(stamp->rotation(), -12.0);
    QCOMPARE(stamp->opacity(), 1.0);
}

void Cards::aStampedCardShowsANewWordAtOnce_data()
{
    QTest::addColumn<bool>("takenAway");

    QTest::newRow("a new word") << false;
    QTest::newRow("taken away, then given back") << true;
}

// The stamp has landed on this card: whatever it says next shows where it
// lies, upright at -12°, without another drop.
void Cards::aStampedCardShowsANewWordAtOnce()
{
    QFETCH(bool, takenAway);

    QuickHarness ui;
    QVERIFY(ui.load(cardPage("stamp: \"Shipped\"")));
    ui.advance(1.5);
    QQuickItem* card = ui.item(u"card"_s);
    QQuickItem* stamp = testing::findItem(card, u"stamp"_s);
    if (takenAway) {
        card->setProperty("stamp", QVariant());
        ui.advance(0.5);
        QVERIFY(!stamp->isVisible());
        QVERIFY(card->property("stamped").toBool());
    }
    card->setProperty("stamp", u"Merged"_s);
    ui.frame();
    QVERIFY(stamp->isVisible());
    QCOMPARE(stamp->property("text").toString(), u"Merged"_s);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(stamp->scale(), 1.0);
        QCOMPARE(stamp->rotation(), -12.0);
        QCOMPARE(stamp->opacity(), 1.0);
        ui.advance(0.05);
    }
}

void Cards::theMultiplyOfTwoColours_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("printed");

    QTest::newRow("magma on rose") << Tokens::magma() << Tokens::rose() << QColor(230, 22, 33);
    QTest::newRow("magma on soft") << Tokens::magma() << Tokens::soft() << QColor(222, 24, 35);
    QTest::newRow("on white the ink itself") << Tokens::magma() << Tokens::white() << Tokens::magma();
    QTest::newRow("on black nothing but black") << Tokens::magma() << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("either way round") << Tokens::rose() << Tokens::magma() << QColor(230, 22, 33);
}

void Cards::theMultiplyOfTwoColours()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(QColor, printed);

    QCOMPARE(multiplied(ink, ground), printed);
}

void Cards::theStampMultipliesTheCardsGround_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QColor>("ground");

    QTest::newRow("over rose") << u"Ormsel"_s << Tokens::rose();
    QTest::newRow("over soft") << u"Codex"_s << Tokens::soft();
}

// The landed stamp's ink is darker than magma wherever the ground is not
// white: each channel of magma times the ground's.
void Cards::theStampMultipliesTheCardsGround()
{
    QFETCH(QString, vendor);
    QFETCH(QColor, ground);

    QuickHarness ui;
    QVERIFY(ui.load(cardPage("stamp: \"Shipped\"", vendor.toUtf8())));
    ui.advance(1.5);
    QQuickItem* stamp = testing::findItem(ui.item(u"card"_s), u"stamp"_s);
    const QColor printed = ui.pixel(stamp, strokeMiddle(stamp));
    QVERIFY2(near(printed, multiplied(Tokens::magma(), ground), 1), qPrintable(printed.name()));
}

void Cards::theStampInksWhatLiesUnderItOnce_data()
{
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("opacity");

    QTest::newRow("on blue") << Tokens::info() << 1.0;
    QTest::newRow("on blue, half landed") << Tokens::info() << 0.5;
    QTest::newRow("on white") << Tokens::white() << 1.0;
}

// Ink on a colour darkens it by the ink's channels, at the stamp's opacity;
// and when part of the picture is drawn again, the stamp is printed again
// only there, over what was drawn afresh, never over its own ink.
void Cards::theStampInksWhatLiesUnderItOnce()
{
    QFETCH(QColor, ground);
    QFETCH(double, opacity);

    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    property color ground
    property color patch
    width: 300; height: 120
    color: ground
    Rectangle { objectName: "patch"; x: 40; y: 20; width: 40; height: 80; color: parent.patch }
    ORubberStamp { objectName: "stamp"; x: 50; y: 40; text: "Shipped"; rotation: -12 }
}
)"));
    QQuickItem* root = ui.root();
    QQuickItem* stamp = ui.item(u"stamp"_s);
    root->setProperty("ground", ground);
    root->setProperty("patch", ground);
    stamp->setOpacity(opacity);
    const QPointF far = QPointF(stamp->width() - 20, stamp->height());
    const QColor expected = blend(multiplied(Tokens::magma(), ground), ground, opacity);
    QVERIFY2(near(ui.pixel(stamp, far), expected, 1), qPrintable(ui.pixel(stamp, far).name()));

    // The patch under the stamp's left end changes colour, and back, and again.
    QQuickItem* patch = ui.item(u"patch"_s);
    const QPointF left(0, stamp->height() / 2);
    const QPointF crossing = stamp->mapToItem(patch, left);
    QVERIFY(QRectF(0, 0, patch->width(), patch->height()).contains(crossing));
    for (const QColor& colour : {Tokens::rose(), ground, Tokens::mist()}) {
        root->setProperty("patch", colour);
        ui.frame();
        QVERIFY2(near(ui.pixel(stamp, far), expected, 1), qPrintable(ui.pixel(stamp, far).name()));
        const QColor inked = blend(multiplied(Tokens::magma(), colour), colour, opacity);
        QVERIFY2(near(ui.pixel(stamp, left), inked, 1), qPrintable(ui.pixel(stamp, left).name()));
    }
}

void Cards::aStateIsMadeFromItsExactRawValue_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("position"); // -1: no state
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<QString>("art");

    QTest::newRow("empty") << u"empty"_s << 0 << Tokens::slate() << u"03-hammock"_s;
    QTest::newRow("loading") << u"loading"_s << 1 << Tokens::magma() << u"12-laptop-stump"_s;
    QTest::newRow("success") << u"success"_s << 2 << Tokens::success() << u"29-small-steps-compound"_s;
    QTest::newRow("error") << u"error"_s << 3 << Tokens::error() << QString();
    QTest::newRow("maintenance") << u"maintenance"_s << 4 << Tokens::warning() << u"17-server-rack"_s;
    QTest::newRow("a capital") << u"Loading"_s << -1 << QColor() << QString();
    QTest::newRow("all capitals") << u"ERROR"_s << -1 << QColor() << QString();
    QTest::newRow("a blank before") << u" empty"_s << -1 << QColor() << QString();
    QTest::newRow("nothing") << u""_s << -1 << QColor() << QString();
    QTest::newRow("another word") << u"pending"_s << -1 << QColor() << QString();
}

void Cards::aStateIsMadeFromItsExactRawValue()
{
    QFETCH(QString, raw);
    QFETCH(int, position);
    QFETCH(QColor, dot);
    QFETCH(QString, art);

    const std::optional<StateKind> kind = fromRaw<StateKind>(raw);
    if (position < 0) {
        QVERIFY(!kind);
        return;
    }
    QCOMPARE(allCases<StateKind>().size(), 5u);
    QCOMPARE(allCases<StateKind>()[position], *kind);
    QCOMPARE(rawValue(*kind), raw);
    QCOMPARE(QColor::fromRgb(stateLook(*kind).dot), dot);
    QCOMPARE(stateLook(*kind).art.toString(), art);
}

void Cards::theBlockStandsAtLeast220High_data()
{
    QTest::addColumn<QByteArray>("props");
    QTest::addColumn<double>("height"); // 0: more than 220

    QTest::newRow("a title alone") << QByteArray() << 220.0;
    QTest::newRow("with a detail and a button")
        << QByteArray(R"(detail: "Invoices show up here once a customer pays."
                         OButton { text: "Retry"; kind: OButtonStyle.Secondary; small: true })")
        << 220.0;
    QTest::newRow("a long detail")
        << QByteArray(R"(detail: "Nothing has been sent yet. When your first customer pays, the invoice lands )"
                      R"(here with its number, its amount and the day it was paid, and you can send a copy )"
                      R"(to anyone who asks for one, or download all of them at the end of the month.")")
        << 0.0;
}

// Dot, label, title, detail and content, 6 apart, pressed to the bottom of
// a card at least 220 high; a taller one grows until its top padding is 28.
// The illustration hangs over the top right corner either way.
void Cards::theBlockStandsAtLeast220High()
{
    QFETCH(QByteArray, props);
    QFETCH(double, height);

    QuickHarness ui;
    QVERIFY(ui.load(blockPage(props)));
    QQuickItem* block = ui.item(u"block"_s);
    QQuickItem* dot = testing::findItem(block, u"dot"_s);
    QQuickItem* column = dot->parentItem();
    QList<QQuickItem*> shown;
    for (QQuickItem* item : column->childItems()) {
        if (item->isVisible())
            shown << item;
    }
    const double bottom = shown.last()->mapToItem(block, QPointF(0, shown.last()->height())).y();
    QCOMPARE(bottom, block->height() - 28);
    if (height > 0) {
        QCOMPARE(block->height(), height);
    } else {
        QVERIFY(block->height() > 220);
        QCOMPARE(dot->mapToItem(block, QPointF(0, 0)).y(), 28.0);
    }
    for (qsizetype i = 1; i < shown.size(); ++i)
        QCOMPARE(shown[i]->y(), shown[i - 1]->y() + shown[i - 1]->height() + 6);
    QCOMPARE(dot->mapToItem(block, QPointF(0, 0)).x(), 28.0);
    QCOMPARE(dot->width(), 8.0);
    QCOMPARE(dot->height(), 8.0);

    QQuickItem* art = testing::findItem(block, u"art"_s);
    QCOMPARE(art->width(), 120.0);
    QCOMPARE(art->mapToItem(block, QPointF(0, 0)), QPointF(block->width() - 110, -6));
}

void Cards::eachStateHasItsBorderAndArt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<bool>("art");

    QTest::newRow("empty") << u"Empty"_s << Tokens::mist() << true;
    QTest::newRow("loading") << u"Loading"_s << Tokens::mist() << true;
    QTest::newRow("success") << u"Success"_s << Tokens::mist() << true;
    QTest::newRow("error") << u"Error"_s << Tokens::error() << false;
    QTest::newRow("maintenance") << u"Maintenance"_s << Tokens::mist() << true;
}

// The 1.5-point border lies inside the edge, red for an error; an error has
// no illustration, so the pointer over it changes nothing that shows.
void Cards::eachStateHasItsBorderAndArt()
{
    QFETCH(QString, kind);
    QFETCH(QColor, border);
    QFETCH(bool, art);

    QuickHarness ui;
    QVERIFY(ui.load(blockPage("kind: StateBlockLook." + kind.toUtf8())));
    QQuickItem* block = ui.item(u"block"_s);
    QCOMPARE(ui.pixel(block, {0.5, 150}), border);
    QCOMPARE(ui.pixel(block, {160, block->height() - 0.5}), border);
    QCOMPARE(ui.pixel(block, {2.5, 150}), Tokens::white());
    QCOMPARE(testing::findItem(block, u"art"_s)->isVisible(), art);

    const QImage before = ui.grab();
    ui.hover(block, {40, 60});
    ui.advance(0.6);
    QVERIFY(block->property("hover").toBool());
    QCOMPARE(ui.grab() != before, art);
}

// Under the pointer the illustration leans to -4° and back on leaving, on a
// spring that does not overshoot: every frame is a step the same way, none
// past where it is going.
void Cards::theArtTiltsWithoutOvershoot()
{
    QuickHarness ui;
    QVERIFY(ui.load(blockPage("kind: StateBlockLook.Success")));
    QQuickItem* block = ui.item(u"block"_s);
    QQuickItem* art = testing::findItem(block, u"art"_s);
    QCOMPARE(art->rotation(), 0.0);

    for (const double target : {-4.0, 0.0}) {
        if (target < 0)
            ui.hover(block, {40, 60});
        else
            ui.leave();
        double last = art->rotation();
        double at030 = 0;
        for (int frame = 1; frame <= 50; ++frame) {
            ui.advance(0.016);
            const double now = art->rotation();
            QVERIFY2(target < 0 ? now <= last && now >= target : now >= last && now <= target,
                     qPrintable(u"frame %1: %2 after %3"_s.arg(frame).arg(now).arg(last)));
            last = now;
            if (frame == 19)
                at030 = now;
        }
        // Response 0.3 s: nearly there by then, and at rest by the end.
        QVERIFY2(std::abs(at030 - target) < 0.15, qPrintable(QString::number(at030)));
        QCOMPARE(art->rotation(), target);
    }
}

void Cards::theClipCutsTheArtAtTheCorner_data()
{
    QTest::addColumn<bool>("tilted");

    QTest::newRow("at rest") << false;
    QTest::newRow("tilted under the pointer") << true;
}

// The art reaches 10 past the right edge and 6 over the top: none of that
// shows, nor what lies outside the rounded corner; inside, the art does.
void Cards::theClipCutsTheArtAtTheCorner()
{
    QFETCH(bool, tilted);

    SolidArt solid(Tokens::ink());
    QuickHarness ui;
    QVERIFY(ui.load(blockPage("kind: StateBlockLook.Empty", "O.soft")));
    QQuickItem* block = ui.item(u"block"_s);
    if (tilted) {
        ui.hover(block, {40, 150});
        ui.advance(0.6);
        QCOMPARE(testing::findItem(block, u"art"_s)->rotation(), -4.0);
    }
    const double w = block->width();
    // The arc of radius 16 passes 4.7 in from the corner along the diagonal.
    QCOMPARE(ui.pixel(block, {w - 2.5, 2.5}), Tokens::soft());
    QCOMPARE(ui.pixel(block, {w - 7.5, 7.5}), Tokens::ink());
    QCOMPARE(ui.pixel(block, {w + 4, 40}), Tokens::soft());
    QCOMPARE(ui.pixel(block, {w - 60, -3}), Tokens::soft());
    QCOMPARE(ui.pixel(block, {w - 60, 40}), Tokens::ink());
}

void Cards::onlyABlockLoadingWhenShownPulses_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("pulses");

    QTest::newRow("loading when shown") << QByteArray("kind: StateBlockLook.Loading") << u""_s << true;
    QTest::newRow("loading when shown at last")
        << QByteArray("kind: StateBlockLook.Loading; visible: false") << u"show"_s << true;
    QTest::newRow("turned loading once shown") << QByteArray("kind: StateBlockLook.Empty") << u"loading"_s << false;
    QTest::newRow("turned loading while hidden")
        << QByteArray("kind: StateBlockLook.Empty") << u"hide,loading,show"_s << false;
    QTest::newRow("no longer loading") << QByteArray("kind: StateBlockLook.Loading") << u"empty"_s << false;
    QTest::newRow("loading again") << QByteArray("kind: StateBlockLook.Loading") << u"empty,loading"_s << true;
}

// The dot fades to 0.3 when the block is loading and was loading when it was
// first shown; a block turned loading later keeps a steady dot.
void Cards::onlyABlockLoadingWhenShownPulses()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, then);
    QFETCH(bool, pulses);

    QuickHarness ui;
    QVERIFY(ui.load(blockPage(start)));
    QQuickItem* block = ui.item(u"block"_s);
    QQuickItem* dot = testing::findItem(block, u"dot"_s);
    for (const QString& step : then.split(u',', Qt::SkipEmptyParts)) {
        ui.advance(0.3);
        if (step == u"show" || step == u"hide")
            block->setVisible(step == u"show");
        else
            block->setProperty("kind", step == u"loading" ? int(StateKind::Loading) : int(StateKind::Empty));
    }
    ui.frame();
    QList<double> seen;
    for (int i = 0; i < 8; ++i) {
        ui.advance(0.15);
        seen << dot->opacity();
    }
    const double faintest = *std::min_element(seen.cbegin(), seen.cend());
    if (pulses)
        QVERIFY2(faintest < 0.32, qPrintable(QString::number(faintest)));
    else
        QCOMPARE(faintest, 1.0);
}

// Full to 0.3 in 0.6 s on an ease-in-out, back in another 0.6, for good; it
// stands still while the block is hidden and goes on when it is shown again.
void Cards::thePulseEasesEachWayIn0_6sWhileShown()
{
    QuickHarness ui;
    QVERIFY(ui.load(blockPage("kind: StateBlockLook.Loading")));
    QQuickItem* block = ui.item(u"block"_s);
    QQuickItem* dot = testing::findItem(block, u"dot"_s);
    QCOMPARE(dot->opacity(), 1.0);

    struct Sample {
        double at;
        double opacity;
        double slack; // a frame's worth where the curve is steep
    };
    const Sample samples[] = {{0.3, 0.65, 0.04}, {0.6, 0.3, 0.01}, {0.9, 0.65, 0.04},
                              {1.2, 1.0, 0.01},  {1.8, 0.3, 0.01}, {2.4, 1.0, 0.01}};
    double now = 0;
    for (const Sample& sample : samples) {
        ui.advance(sample.at - now);
        now = sample.at;
        QVERIFY2(std::abs(dot->opacity() - sample.opacity) <= sample.slack,
                 qPrintable(u"at %1 s: %2"_s.arg(now).arg(dot->opacity())));
    }

    ui.advance(0.3);
    const double held = dot->opacity();
    block->setVisible(false);
    ui.advance(0.3);
    QCOMPARE(dot->opacity(), held);
    block->setVisible(true);
    ui.advance(0.3);
    QVERIFY(dot->opacity() != held);
}

QTEST_MAIN(Cards)
#include "tst_cards.moc"
