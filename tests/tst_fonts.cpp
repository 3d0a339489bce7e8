// Font registration, the missing-sans warning, the sans rule and the text
// component's line spacing, capitals and strikethrough.

#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/text/strike.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// A font manager that knows `installed` and learns a family from each file
// whose name starts with it.
struct FakeHost {
    QStringList installed;
    QStringList added;
    QList<QByteArray> writes;

    FontRegistry::Host host()
    {
        return {
            [this](const QString& file) {
                added << file;
                if (file.startsWith(u"GoogleSans"))
                    installed << QStringLiteral("Google Sans");
            },
            [this] { return installed; },
            [this](QByteArrayView bytes) { writes << bytes.toByteArray(); },
        };
    }
};

} // namespace

class Fonts_ : public QObject {
    Q_OBJECT

private slots:
    void registrationDecidesTheSans_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("hasSans");
        QTest::newRow("no font files, no sans on the machine") << QStringList{} << QStringList{"DejaVu Sans"} << false;
        QTest::newRow("the sans installed on the machine only")
            << QStringList{} << QStringList{"DejaVu Sans", "Google Sans"} << true;
        QTest::newRow("the sans from the bundle, after a file that fails")
            << QStringList{"broken.ttf", "GoogleSans_400Regular.ttf"} << QStringList{"DejaVu Sans"} << true;
        QTest::newRow("other faces only")
            << QStringList{"JetBrainsMono_400Regular.ttf"} << QStringList{"JetBrains Mono"} << false;
        QTest::newRow("a family only named like the sans")
            << QStringList{} << QStringList{"Google Sans Mono", "Google Sans Text"} << false;
    }
    void registrationDecidesTheSans()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, installed);
        QFETCH(bool, hasSans);

        FakeHost fake{installed, {}, {}};
        FontRegistry registry(fake.host());
        QCOMPARE(registry.run(files), hasSans);
        QCOMPARE(registry.hasSans(), hasSans);
        QCOMPARE(fake.added, files);
        QCOMPARE(fake.writes.size(), hasSans ? 0 : 1);
    }

    void warningIsWrittenOnceWithoutTrailingNewline()
    {
        FakeHost fake;
        FontRegistry registry(fake.host());
        registry.run({});
        registry.run({QStringLiteral("GoogleSans_400Regular.ttf")});
        QCOMPARE(fake.writes.size(), 1);
        QCOMPARE(registry.hasSans(), false);

        const QByteArray warning = fake.writes.first();
        QVERIFY(!warning.endsWith('\n'));
        const QStringList lines = QString::fromUtf8(warning).split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("OrmselUI: Google Sans is not present, so text renders in the system face."));
        for (const QString& line : lines.mid(1)) {
            QVERIFY2(line.startsWith(u"  ") && !line.startsWith(u"   "), qPrintable(line));
        }
        QVERIFY(warning.contains("scripts/fetch-fonts"));
        QVERIFY(warning.contains("Resources/fonts"));
    }

    // The real font database: only .ttf files of the bundle count, a broken
    // one is skipped, and the brand sans shows up under its family name.
    void registersTheBundleFontsForThisProcess()
    {
        const QStringList files = Bundle::module().files(Bundle::fonts, u"ttf");
        const auto sans = std::find_if(files.begin(), files.end(),
                                       [](const QString& f) { return f.contains(u"GoogleSans"); });
        if (sans == files.end())
            QSKIP("The brand sans was not fetched (scripts/fetch-fonts)");

        QTemporaryDir dir;
        const QString broken = dir.filePath("broken.ttf");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a font");
        file.close();

        QList<QByteArray> writes;
        FontRegistry::Host host = FontRegistry::systemHost();
        host.write = [&](QByteArrayView bytes) { writes << bytes.toByteArray(); };
        FontRegistry registry(host);
        QVERIFY(registry.run({broken, *sans}));
        QVERIFY(writes.isEmpty());
        QVERIFY(QFontDatabase::families().contains(Fonts::sans()));
    }

    void sansFallsBackToTheSystemFace_data()
    {
        QTest::addColumn<bool>("hasSans");
        QTest::newRow("without the sans") << false;
        QTest::newRow("with the sans") << true;
    }
    void sansFallsBackToTheSystemFace()
    {
        QFETCH(bool, hasSans);
        const bool before = Fonts::hasSans();
        Fonts::setHasSans(hasSans);
        const QFont font = Fonts::oSans(13, QFont::Bold);
        const QFont mono = Fonts::oMono(11);
        Fonts::setHasSans(before);

        QCOMPARE(font.family(), hasSans ? Fonts::sans()
                                        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(mono.family(), Fonts::mono());
    }

    // What a text wants, to the fraction, is its widest line as Qt Quick
    // lays it out: the width it was bound to before, for a text of one line.
    // Its own implicit width counts a line break as if the lines were one.
    // What a text's user sets stays over the style, whatever the order it
    // is written in and whatever the style becomes; what is left unset
    // follows the style.
    void whatIsSetOverTheStyleStays_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        const QColor red(0xff, 0, 0);
        QTest::newRow("a colour, written before the style") << "color: \"#ff0000\"; style: OType.Mono" << QByteArray("color") << QVariant(red);
        QTest::newRow("a colour, written after it") << "style: OType.Mono; color: \"#ff0000\"" << QByteArray("color") << QVariant(red);
        QTest::newRow("the plain style's own colour, before a style of another")
            << "color: O.ink; style: OType.Mono" << QByteArray("color") << QVariant(QColor(tokens::ink));
        QTest::newRow("a padding over a spaced style") << "bottomPadding: 8; style: OType.Body" << QByteArray("bottomPadding") << QVariant(8.0);
        QTest::newRow("the strike colour follows the colour")
            << "style: OType.Mono; color: \"#ff0000\"" << QByteArray("strikeColor") << QVariant(red);
        QTest::newRow("a size over the style") << "style: OType.Display; size: 30" << QByteArray("size") << QVariant(30.0);
        QTest::newRow("a tracking bound to the size") << "size: 20; tracking: size * -0.01" << QByteArray("tracking") << QVariant(-0.2);
    }
    void whatIsSetOverTheStyleStays()
    {
        QFETCH(QString, settings);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nOText { text: \"Owner\"; %1 }").arg(settings).toUtf8()));
        QQuickItem* text = ui.root();
        const auto same = [&] {
            const QVariant value = text->property(property);
            return value.typeId() == QMetaType::Double ? qFuzzyCompare(value.toDouble(), expected.toDouble()) : value == expected;
        };
        QVERIFY2(same(), qPrintable(QStringLiteral("%1 is %2").arg(property, text->property(property).toString())));
        text->setProperty("style", QVariant::fromValue(TypeStyle::Label));
        QVERIFY2(same(), qPrintable(QStringLiteral("after another style, %1 is %2").arg(property, text->property(property).toString())));
        // What was left unset follows.
        QCOMPARE(text->property("weight").toInt(), int(QFont::Bold));
        QCOMPARE(text->property("upper").toBool(), true);
    }

    // Sizes a layout makes reach the text's font as QML rounds a real to a
    // whole number; one that is no positive number leaves the size as it was.
    void aTextsSizeIsWholePixels_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a size of the scale") << "17" << 17;
        QTest::newRow("a fitted size, up") << "20.5" << 21;
        QTest::newRow("a fitted size, down") << "20.2" << 20;
        QTest::newRow("below a pixel") << "0.3" << 17;
        QTest::newRow("negative") << "-12" << 17;
        QTest::newRow("not a number") << "NaN" << 17;
    }
    void aTextsSizeIsWholePixels()
    {
        QFETCH(QString, size);
        QFETCH(int, pixels);
        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nOText { text: \"Owner\"; Component.onCompleted: size = %1 }").arg(size).toUtf8()));
        QCOMPARE(ui.root()->property("font").value<QFont>().pixelSize(), pixels);
    }

    void naturalWidthIsTheTextsOwn_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::newRow("body") << QStringLiteral("style: OType.Body; text: \"Make them an admin of the workspace\"");
        QTest::newRow("a line break")
            << QStringLiteral("style: OType.Body; text: \"Cantrel export:\\nresumable rows, and their retries\"");
        QTest::newRow("capitals and tracking") << QStringLiteral("style: OType.Label; text: \"Last seen\"");
        QTest::newRow("tight title") << QStringLiteral("size: 80; weight: Font.Bold; tracking: -4.4; "
                                                       "text: \"It knows what\"");
        QTest::newRow("the hand") << QStringLiteral("face: \"hand\"; size: 30; text: \"tear here \u2192\"");
        QTest::newRow("mono") << QStringLiteral("style: OType.Mono; size: 11; text: \"12:59:59 PM\"");
    }
    void naturalWidthIsTheTextsOwn()
    {
        QFETCH(QString, settings);
        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nOText { wrapMode: Text.Wrap; %1 }")
                            .arg(settings)
                            .toUtf8()));
        QQuickItem* text = ui.root();
        const auto natural = [&] {
            return Fonts::naturalWidth(text->property("font").value<QFont>(), text->property("text").toString());
        };
        if (!text->property("text").toString().contains(u'\n'))
            QCOMPARE(natural(), text->implicitWidth());
        text->setWidth(2000);
        ui.frame();
        QCOMPARE(natural(), text->property("contentWidth").toReal());
    }

    // Sizes from layout reach the faces as whole pixels of at least 1,
    // whatever number a binding made.
    void sizesAreWholePixels_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a size of the scale") << 17.0 << 17;
        QTest::newRow("a fitted size rounds") << 20.5 << 21;
        QTest::newRow("below a pixel") << 0.3 << 1;
        QTest::newRow("negative") << -12.0 << 1;
        QTest::newRow("not laid out yet") << qQNaN() << 1;
        QTest::newRow("endless") << qInf() << 1;
        QTest::newRow("past what an int holds") << 1e300 << (1 << 16);
    }
    void sizesAreWholePixels()
    {
        QFETCH(double, size);
        QFETCH(int, pixels);
        QCOMPARE(Fonts::oSans(size).pixelSize(), pixels);
        QCOMPARE(Fonts::oMono(size).pixelSize(), pixels);
        QCOMPARE(Fonts::oHand(size).pixelSize(), pixels);
        QCOMPARE(Fonts::oWordmark(size).pixelSize(), pixels);
    }

    // Line spacing goes between lines only: one line is one line high, three
    // are three lines and two spacings, whatever the sign.
    void lineSpacingGoesBetweenLines_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<double>("spacing");
        QTest::newRow("body, 5") << "OText" << "style: OType.Body" << 5.0;
        QTest::newRow("small, 3") << "OText" << "style: OType.Small" << 3.0;
        QTest::newRow("none") << "OText" << "size: 17" << 0.0;
        QTest::newRow("hand note, -4") << "OHandNote" << "size: 22" << -4.0;
        QTest::newRow("display, -4") << "OText" << "style: OType.Display" << -4.0;
    }
    void lineSpacingGoesBetweenLines()
    {
        QFETCH(QString, type);
        QFETCH(QString, settings);
        QFETCH(double, spacing);
        const auto height = [&](const QString& text) {
            QuickHarness ui;
            const bool loaded =
                ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\n%1 { %2; text: \"%3\" }")
                            .arg(type, settings, text)
                            .toUtf8());
            return loaded ? ui.root()->height() : -1.0;
        };
        const double one = height(QStringLiteral("one"));
        const double three = height(QStringLiteral("one\\ntwo\\nthree"));
        QuickHarness plain;
        QVERIFY(plain.load(QStringLiteral("import QtQuick\nimport OrmselUI\n%1 { %2 }").arg(type, settings).toUtf8()));
        // The platform rounds some faces' natural line up to the pixel.
        const double line = QFontMetricsF(plain.root()->property("font").value<QFont>()).lineSpacing();
        QVERIFY2(qAbs(one - line) < 1, qPrintable(QStringLiteral("one line is %1 high, not %2").arg(one).arg(line)));
        QVERIFY2(qAbs(three - (3 * one + 2 * spacing)) < 0.5,
                 qPrintable(QStringLiteral("three lines are %1 high, one is %2").arg(three).arg(one)));
    }

    // The spacing moves no line but the second and later: the first line's
    // ink starts where it would without spacing, and the last line's ink ends
    // as far above the text's bottom edge.
    void spacingMovesNoFirstLine_data() { lineSpacingGoesBetweenLines_data(); }
    void spacingMovesNoFirstLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, settings);
        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nItem { width: 1400; height: 500\n"
                                       "%1 { objectName: \"spaced\"; y: 20; %2; text: \"HHH\\nHHH\\nHHH\" }\n"
                                       "%1 { objectName: \"plain\"; x: 700; y: 20; %2; lineSpacing: 0; "
                                       "text: \"HHH\\nHHH\\nHHH\" } }")
                            .arg(type, settings)
                            .toUtf8()));
        const QImage image = ui.grab();
        // The first and last rows with ink in the half of the window that holds `name`.
        const auto ink = [&](const QString& name) {
            QQuickItem* text = ui.item(name);
            int first = -1, last = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = int(text->x()); x < int(text->x()) + 650; ++x) {
                    if (qGray(image.pixel(x, y)) < 160) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            return std::pair{first - text->y(), text->y() + text->height() - last};
        };
        const auto [spacedTop, spacedBottom] = ink(QStringLiteral("spaced"));
        const auto [plainTop, plainBottom] = ink(QStringLiteral("plain"));
        QVERIFY2(qAbs(spacedTop - plainTop) <= 1,
                 qPrintable(QStringLiteral("ink starts %1 below the top, not %2").arg(spacedTop).arg(plainTop)));
        QVERIFY2(qAbs(spacedBottom - plainBottom) <= 1.5,
                 qPrintable(QStringLiteral("ink ends %1 above the bottom, not %2").arg(spacedBottom).arg(plainBottom)));
    }

    void capitalsChangeOnlyWhatIsShown()
    {
        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\n"
                        "Row { OText { style: OType.Label; text: \"Owner\" } OKicker { text: \"03 · Provenance\" } }"));
        const QList<QQuickItem*> texts = ui.root()->childItems();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->property("text").toString(), QStringLiteral("Owner"));
        QCOMPARE(texts[1]->property("text").toString(), QStringLiteral("03 · Provenance"));
        for (QQuickItem* text : texts)
            QCOMPARE(text->property("font").value<QFont>().capitalization(), QFont::AllUppercase);
    }

    // A magma line through every laid-out line of slate text, and none without
    // the flag.
    void strikethroughCrossesEveryLine()
    {
        QuickHarness ui;
        QVERIFY(ui.load(R"(import QtQuick
        import OrmselUI
        Column {
            OText { objectName: "struck"; style: OType.Body; width: 220; wrapMode: Text.WordWrap
                    color: O.slate; strikethrough: true; strikeColor: O.magma
                    text: "We leverage synergies across a robust ecosystem." }
            OText { objectName: "plain"; style: OType.Body; text: "Nothing struck." }
        })"));

        auto* struck = ui.item("struck");
        auto* strike = struck->findChild<StrikeLines*>();
        QVERIFY(strike);
        QCOMPARE(strike->count(), struck->property("lineCount").toInt());
        QVERIFY(strike->count() >= 2);
        // Most texts are never struck, and they carry nothing for it.
        QCOMPARE(ui.item("plain")->findChild<StrikeLines*>(), nullptr);

        const QImage grab = ui.grab();
        for (const QRectF& line : strike->strikes()) {
            int magma = 0;
            // Sample along the line; glyph strokes may cover the odd pixel.
            for (double x = line.left() + 2; x < line.right() - 2; x += 7) {
                const QPointF scene = struck->mapToScene({x, line.center().y()});
                const QPoint at(int(scene.x()), int(scene.y())); // the pixel the line covers
                magma += grab.pixelColor(at) == Tokens::magma();
            }
            QVERIFY2(magma >= 3, qPrintable(QStringLiteral("the line at y %1 is not magma").arg(line.top())));
            QVERIFY(line.width() > 20);
        }
    }

    // Striking a text, and lifting the strike again, moves none of its
    // glyphs: an invisible strike leaves the grab exactly as it was.
    void aStrikeMovesNoGlyph_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::newRow("body, wrapped") << "style: OType.Body; width: 220; wrapMode: Text.WordWrap; "
                                          "text: \"We leverage synergies across a robust ecosystem.\"";
        QTest::newRow("small") << "style: OType.Small; text: \"Helper text, table cells.\"";
        QTest::newRow("hand, a line made taller by a fallback glyph")
            << "face: \"hand\"; size: 30; text: \"Your invoice total is \u20AA12,100 due on the 15th\"";
        QTest::newRow("no line spacing") << "size: 24; weight: Font.Bold; text: \"Corporate SaaS\"";
    }
    void aStrikeMovesNoGlyph()
    {
        QFETCH(QString, settings);
        Fonts::registerFonts();
        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nItem { width: 640; height: 140\n"
                                       "OText { objectName: \"text\"; x: 10; y: 10; strikeColor: \"transparent\"; %1 } }")
                            .arg(settings)
                            .toUtf8()));
        QQuickItem* text = ui.item("text");
        const QImage before = ui.grab();
        text->setProperty("strikethrough", true);
        ui.frame();
        QVERIFY(text->findChild<StrikeLines*>());
        QVERIFY(ui.grab() == before);
        text->setProperty("strikethrough", false);
        ui.frame();
        QVERIFY(ui.grab() == before);
        text->setProperty("width", 600);
        ui.frame();
        text->setProperty("strikethrough", true);
        ui.frame();
        const QImage wider = ui.grab();
        text->setProperty("strikethrough", false);
        ui.frame();
        QVERIFY(ui.grab() == wider);
    }

    // The strike crosses each line at the same height above that line's own
    // baseline, also where a glyph from a fallback face makes the line taller.
    void theStrikeFollowsTheLinesOwnBaseline()
    {
        // The handwriting face has no shekel sign, so another face draws it.
        Fonts::registerFonts();
        if (!QFontDatabase::families().contains(Fonts::hand()))
            QSKIP("The handwriting face was not fetched (scripts/fetch-fonts)");
        QuickHarness ui;
        QVERIFY(ui.load(R"(import QtQuick
        import OrmselUI
        Item {
            width: 640; height: 200
            OText { objectName: "own"; x: 10; y: 10; face: "hand"; size: 30; color: O.ink
                    strikethrough: true; strikeColor: O.magma; text: "Delete nnnn" }
            OText { objectName: "fallback"; x: 10; y: 100; face: "hand"; size: 30; color: O.ink
                    strikethrough: true; strikeColor: O.magma; text: "Due \u20AA12 nnnn" }
        })"));
        const QImage image = ui.grab();
        // How far the strike's middle stands above the ink's lowest row in the
        // last quarter of the text, where only "nnnn" sits.
        const auto height = [&](const char* name) {
            QQuickItem* text = ui.item(name);
            const QList<QRectF> strikes = text->findChild<StrikeLines*>()->strikes();
            if (strikes.size() != 1)
                return -1000.0;
            const QRectF scene = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            int bottom = -1;
            for (int y = int(scene.top()); y < int(scene.bottom()); ++y) {
                for (int x = int(scene.left() + scene.width() * 0.75); x < int(scene.right()); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                        bottom = y;
                }
            }
            return bottom - text->mapToScene(strikes[0].center()).y();
        };
        const double own = height("own");
        const double fallback = height("fallback");
        QVERIFY2(own > 3, qPrintable(QStringLiteral("the strike is %1 above the baseline").arg(own)));
        QVERIFY2(qAbs(fallback - own) <= 1,
                 qPrintable(QStringLiteral("the strike is %1 above its baseline, not %2").arg(fallback).arg(own)));
    }

    // Left to the sans's fallback, an emoji may come out as a black outline
    // from whatever face fontconfig finds first; the emoji face draws it in colour.
    void emojiFaceDrawsInColour()
    {
        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOText { face: \"emoji\"; size: 26; text: \"\U0001F60A\" }"));
        QCOMPARE(ui.root()->property("font").value<QFont>().family(), Fonts::emoji());
        const QImage grab = ui.grab();
        bool colour = false;
        for (int y = 0; y < grab.height() && !colour; ++y) {
            for (int x = 0; x < grab.width() && !colour; ++x) {
                const QColor c = grab.pixelColor(x, y);
                colour = c.hsvSaturation() > 120 && c.value() > 120;
            }
        }
        QVERIFY2(colour, "the emoji is drawn without colour");
    }

    // The brand faces have no emoji. Left to fontconfig, an emoji came out as
    // a grey outline from a monochrome face, and a sequence was split: a thumb
    // and a brown square, a flag and a rainbow. Every face hands its emoji to
    // the colour face, and a character that asks for its picture with U+FE0F
    // is set in the colour face alone.
    void emojiInEveryFaceAreWholeAndInColour_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("emoji");
        const auto text = [](const char* face) {
            return QStringLiteral("OText { objectName: \"shown\"; face: \"%1\"; size: 26; text: \"TEXT\" }")
                .arg(QLatin1String(face));
        };
        const QString editor = u"OTextEditor { width: 580; height: 70; size: 26; text: \"TEXT\" }"_s;
        const QString field = u"OTextField { objectName: \"shown\"; width: 580; text: \"TEXT\" }"_s;
        const QString thumb = u"\U0001F44D\U0001F3FD"_s;
        const QString flag = u"\U0001F3F3\uFE0F\u200D\U0001F308"_s;
        // As the home page's struck line, the aside under a bubble and the
        // tweet editor and its preview set them.
        QTest::newRow("a struck line in the sans")
            << text("sans") << u"Oopsie! Something went wrong \U0001F605"_s << u"\U0001F605"_s;
        QTest::newRow("an aside in the sans") << text("sans") << u"\u2615"_s << u"\u2615"_s;
        QTest::newRow("a skin tone in the editor") << editor << u"Nice "_s + thumb << thumb;
        QTest::newRow("a skin tone in the preview") << text("sans") << u"Nice "_s + thumb << thumb;
        QTest::newRow("a skin tone in the mono") << text("mono") << u"Nice "_s + thumb << thumb;
        QTest::newRow("a skin tone in the hand") << text("hand") << u"Nice "_s + thumb << thumb;
        QTest::newRow("a joined flag in the editor") << editor << u"Proud "_s + flag << flag;
        QTest::newRow("a joined flag in the preview") << text("sans") << u"Proud "_s + flag << flag;
        QTest::newRow("a joined flag in a field") << field << u"Proud "_s + flag << flag;
    }

    void emojiInEveryFaceAreWholeAndInColour()
    {
        QFETCH(QString, qml);
        QFETCH(QString, text);
        QFETCH(QString, emoji);
        Fonts::registerFonts();
        QuickHarness ui;
        QVERIFY(ui.load(u"import QtQuick\nimport OrmselUI\nItem { width: 600; height: 80\n%1 }"_s
                            .arg(QString(qml).replace(u"TEXT"_s, text))
                            .toUtf8()));
        QQuickItem* shown = ui.item(qml.startsWith(u"OTextEditor"_s) ? "editorArea" : "shown");
        QVERIFY(shown);
        const QFont font = shown->property("font").value<QFont>();

        // Laid out as the text sets it, the emoji is one glyph of the colour face.
        QTextLayout layout(text, font);
        layout.setFormats(Fonts::emojiFormats(text));
        QTextOption option;
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const qsizetype at = text.indexOf(emoji);
        const QList<QGlyphRun> runs = layout.glyphRuns(int(at), int(emoji.size()));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), Fonts::emoji());
        QCOMPARE(runs.first().glyphIndexes().size(), 1);
        // The words around it stay in their own face.
        if (at > 0)
            QVERIFY(layout.glyphRuns(0, 1).first().rawFont().familyName() != Fonts::emoji());
        // And the text on show is laid out so, as it first stands and once
        // more when a new text comes, as typing brings it: a sequence in
        // pieces is wider by a whole picture.
        for (const bool anew : {false, true}) {
            if (anew) {
                shown->setProperty("text", u"x"_s);
                shown->setProperty("text", text);
            }
            const qreal shownWidth = shown->property("contentWidth").toReal();
            QVERIFY2(std::abs(shownWidth - layout.lineAt(0).naturalTextWidth()) < 2,
                     qPrintable(u"%1 wide on show (%2), %3 as one picture"_s.arg(shownWidth)
                                    .arg(anew ? u"anew"_s : u"first"_s)
                                    .arg(layout.lineAt(0).naturalTextWidth())));
        }

        // Drawn, it shows colour where the text is ink.
        const QImage grab = ui.grab();
        int coloured = 0;
        for (int y = 0; y < grab.height(); ++y) {
            for (int x = 0; x < grab.width(); ++x) {
                const QColor c = grab.pixelColor(x, y);
                coloured += c.hsvSaturation() > 60 && c.value() > 60;
            }
        }
        QVERIFY2(coloured > 20, qPrintable(u"%1 coloured pixels"_s.arg(coloured)));
    }

    // A symbol that is text by default (the vendor mark ✳) stays in the
    // text's face and colour; so does a text when it loses its emoji.
    void aTextSymbolStaysInTheTextsColour()
    {
        Fonts::registerFonts();
        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOText { size: 26; text: \"\u2615\" }"));
        QCOMPARE(ui.root()->property("font").value<QFont>().families().last(), Fonts::emoji());
        ui.root()->setProperty("text", u"\u2733 AZ"_s);
        ui.frame();
        QVERIFY(!ui.root()->property("font").value<QFont>().families().contains(Fonts::emoji()));
        const QImage grab = ui.grab();
        for (int y = 0; y < grab.height(); ++y) {
            for (int x = 0; x < grab.width(); ++x)
                QVERIFY2(grab.pixelColor(x, y).hsvSaturation() < 60, "the mark is drawn in colour");
        }
    }
};

QTEST_MAIN(Fonts_)
#include "tst_fonts.moc"
