// Illustrations and the placeholder that stands in for a missing one; the
// mark's tint and height; the lockup's measures.

#include "brand.h"
#include "bundle.h"
#include "quickharness.h"
#include "tokens.h"

#include <QDir>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ormsel;
using namespace ormsel::testing;

namespace {

// A bundle of our own in a temporary folder, with PNGs of one colour.
struct TestBundle {
    QTemporaryDir dir;
    ScopedBundle scope{dir.path()};

    TestBundle()
    {
        for (QStringView folder : {Bundle::fonts, Bundle::art, Bundle::sticker, Bundle::brand})
            QDir().mkpath(dir.path() + u'/' + folder.toString());
    }
    void put(QStringView folder, const QString& name, QSize size, QColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        QVERIFY(image.save(dir.path() + u'/' + folder.toString() + u'/' + name + QStringLiteral(".png")));
    }
};

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void allHasTheThirtyFiveInOrder()
    {
        const QStringList all = Art::all();
        QCOMPARE(all.size(), 35);
        QCOMPARE(all.first(), QStringLiteral("01-binoculars"));
        QCOMPARE(all.last(), QStringLiteral("35-signpost-impact"));
        const QRegularExpression name(QStringLiteral("^(\\d\\d)-[a-z]+(-[a-z]+)*$"));
        for (qsizetype i = 0; i < all.size(); ++i) {
            const auto match = name.match(all[i]);
            QVERIFY2(match.hasMatch() && match.captured(1).toInt() == i + 1, qPrintable(all[i]));
        }

        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nItem { property var names: OArt.all }"));
        QCOMPARE(ui.root()->property("names").toStringList(), all);
    }

    void placeholderStandsInForWhatIsMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sticker");
        QTest::newRow("no file for the illustration") << "01-binoculars" << false;
        QTest::newRow("a sticker that exists only as art") << "09-high-five" << true;
        QTest::newRow("a name not in the set") << "99-unicorn" << false;
        QTest::newRow("an unreadable file") << "06-magnifier-bug" << false;
    }
    void placeholderStandsInForWhatIsMissing()
    {
        QFETCH(QString, name);
        QFETCH(bool, sticker);
        TestBundle bundle;
        bundle.put(Bundle::art, QStringLiteral("09-high-five"), {80, 40}, Qt::blue);
        QFile broken(bundle.dir.filePath("Resources/art/06-magnifier-bug.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a png");
        broken.close();

        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\n"
                                       "OArt { name: \"%1\"; sticker: %2; width: 120 }")
                            .arg(name, sticker ? "true" : "false")
                            .toUtf8()));
        auto* art = qobject_cast<Art*>(ui.root());
        QVERIFY(art->missing());
        QCOMPARE(art->height(), 120.0); // square
        const QString label = "Illustration " + name + " is missing from the OrmselUI bundle";
        QCOMPARE(art->label(), label);
        QCOMPARE(QQmlProperty::read(art, "Accessible.name", qmlContext(art)).toString(), label);

        // Dashed magma border over a pale magma fill.
        const QImage grab = ui.grab();
        int magma = 0;
        for (int x = 12; x < 108; ++x)
            magma += grab.pixelColor(x, 0) == Tokens::magma() || grab.pixelColor(x, 1) == Tokens::magma();
        QVERIFY2(magma > 40 && magma < 90, qPrintable(QString::number(magma))); // dashes, not a solid line
        const QColor fill = grab.pixelColor(20, 110);
        QVERIFY2(fill.red() > 250 && fill.green() > 230 && fill.green() < 242, qPrintable(fill.name())); // 8 % magma
    }

    void drawsTheFileAtItsAspectRatio()
    {
        TestBundle bundle;
        bundle.put(Bundle::art, QStringLiteral("01-binoculars"), {200, 100}, Qt::blue);
        bundle.put(Bundle::sticker, QStringLiteral("01-binoculars"), {100, 100}, Qt::green);

        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\n"
                        "Row { OArt { name: \"01-binoculars\"; width: 120 }"
                        "      OArt { name: \"01-binoculars\"; sticker: true; width: 50 }"
                        "      OArt { name: \"01-binoculars\"; width: 60; height: 60 } }"));
        const QList<QQuickItem*> arts = ui.root()->childItems();
        QCOMPARE(arts[0]->height(), 60.0);
        QCOMPARE(arts[1]->height(), 50.0);
        for (QQuickItem* art : arts) {
            QVERIFY(!qobject_cast<Art*>(art)->missing());
            QCOMPARE(qobject_cast<Art*>(art)->label(), QString());
        }

        const QImage grab = ui.grab();
        QCOMPARE(grab.pixelColor(60, 30), QColor(Qt::blue));
        QCOMPARE(grab.pixelColor(145, 25), QColor(Qt::green));
        // Fitted into a square frame, the wide image leaves bands above and below.
        QCOMPARE(grab.pixelColor(200, 30), QColor(Qt::blue));
        QCOMPARE(grab.pixelColor(200, 5), QColor(Qt::white));
    }

    // No cache: a file added, changed or removed shows the next time the view is built.
    void readsTheFileEachTimeTheViewIsBuilt()
    {
        TestBundle bundle;
        const QByteArray qml = "import QtQuick\nimport OrmselUI\nOArt { name: \"18-envelope\"; width: 40; height: 40 }";
        {
            QuickHarness ui;
            QVERIFY(ui.load(qml));
            QVERIFY(qobject_cast<Art*>(ui.root())->missing());
        }

        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::blue);
        QuickHarness first;
        QVERIFY(first.load(qml));
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue));

        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::green);
        {
            QuickHarness ui;
            QVERIFY(ui.load(qml));
            QCOMPARE(ui.grab().pixelColor(20, 20), QColor(Qt::green));
        }
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue)); // a built view keeps what it read

        QVERIFY(QFile::remove(bundle.dir.filePath("Resources/art/18-envelope.png")));
        QuickHarness ui;
        QVERIFY(ui.load(qml));
        QVERIFY(qobject_cast<Art*>(ui.root())->missing());
    }

    void markTakesTheColourAndKeepsItsHeight()
    {
        {
            TestBundle bundle;
            QuickHarness ui;
            QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOMark { height: 18 }"));
            QVERIFY(qobject_cast<Mark*>(ui.root())->missing());
            QCOMPARE(ui.root()->height(), 18.0);
            QCOMPARE(ui.root()->width(), 18.0);
        }
        {
            TestBundle bundle;
            bundle.put(Bundle::brand, QStringLiteral("ormsel-mark-magma-256"), {200, 100}, Tokens::magma());
            QuickHarness ui;
            QVERIFY(ui.load("import QtQuick\nimport OrmselUI\n"
                            "Row { OMark { height: 20; color: O.ink } OMark { height: 20; color: O.white } }"));
            const QList<QQuickItem*> marks = ui.root()->childItems();
            QCOMPARE(marks[0]->width(), 40.0);
            QCOMPARE(marks[0]->height(), 20.0);
            const QImage grab = ui.grab();
            QCOMPARE(grab.pixelColor(20, 10), Tokens::ink());
            QCOMPARE(grab.pixelColor(60, 10), Tokens::white());
        }
    }

    void lockupMeasures()
    {
        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOLockup { size: 20 }"));
        const QList<QQuickItem*> parts = ui.root()->childItems();
        QCOMPARE(parts.size(), 2);
        QQuickItem* mark = parts[0];
        QQuickItem* wordmark = parts[1];
        QCOMPARE(mark->height(), 17.2);
        QCOMPARE(wordmark->x() - (mark->x() + mark->width()), 6.0);
        QCOMPARE(wordmark->property("text").toString(), QStringLiteral("Ormsel"));
        QCOMPARE(wordmark->property("tracking").toDouble(), -0.2);
        const QFont font = wordmark->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 20);
        QCOMPARE(font.family(), QStringLiteral("Ormsel Wordmark"));
        // Centred on one line, to the pixel that anchors align to.
        QVERIFY(qAbs((mark->y() + mark->height() / 2) - (wordmark->y() + wordmark->height() / 2)) <= 0.5);
    }
};

QTEST_MAIN(ArtTest)
#include "tst_art.moc"
