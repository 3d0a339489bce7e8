// Illustrations and the placeholder that stands in for a missing one; the
// mark's tint and height; the lockup's measures.

#include "brand.h"
#include "bundle.h"
#include "tokens.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ormsel;

namespace {

struct Shown {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> item;

    QImage grab() { return window->grabWindow(); }
};

Shown show(const QByteArray& qml)
{
    Shown shown;
    shown.engine = std::make_unique<QQmlEngine>();
    shown.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(shown.engine.get());
    component.setData("import QtQuick\nimport OrmselUI\n" + qml, QUrl(QStringLiteral("qrc:/tst_art.qml")));
    shown.item.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!shown.item) {
        qWarning() << component.errors();
        return shown;
    }
    shown.window = std::make_unique<QQuickWindow>();
    shown.window->setColor(Qt::white);
    shown.item->setParentItem(shown.window->contentItem());
    shown.window->resize(qMax(1, int(shown.item->width())), qMax(1, int(shown.item->height())));
    shown.window->show();
    if (!QTest::qWaitForWindowExposed(shown.window.get()))
        shown.item.reset();
    return shown;
}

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

        Shown shown = show("Item { property var names: OArt.all }");
        QVERIFY(shown.item);
        QCOMPARE(shown.item->property("names").toStringList(), all);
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

        Shown shown = show(QStringLiteral("OArt { name: \"%1\"; sticker: %2; width: 120 }")
                               .arg(name, sticker ? "true" : "false")
                               .toUtf8());
        QVERIFY(shown.item);
        auto* art = qobject_cast<Art*>(shown.item.get());
        QVERIFY(art->missing());
        QCOMPARE(art->height(), 120.0); // square
        const QString label = "Illustration " + name + " is missing from the OrmselUI bundle";
        QCOMPARE(art->label(), label);
        QCOMPARE(QQmlProperty::read(art, "Accessible.name", qmlContext(art)).toString(), label);

        // Dashed magma border over a pale magma fill.
        const QImage grab = shown.grab();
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

        Shown shown = show("Row { OArt { name: \"01-binoculars\"; width: 120 }"
                           "      OArt { name: \"01-binoculars\"; sticker: true; width: 50 }"
                           "      OArt { name: \"01-binoculars\"; width: 60; height: 60 } }");
        QVERIFY(shown.item);
        const QList<QQuickItem*> arts = shown.item->childItems();
        QCOMPARE(arts[0]->height(), 60.0);
        QCOMPARE(arts[1]->height(), 50.0);
        for (QQuickItem* art : arts) {
            QVERIFY(!qobject_cast<Art*>(art)->missing());
            QCOMPARE(qobject_cast<Art*>(art)->label(), QString());
        }

        const QImage grab = shown.grab();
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
        const QByteArray qml = "OArt { name: \"18-envelope\"; width: 40; height: 40 }";
        QVERIFY(qobject_cast<Art*>(show(qml).item.get())->missing());

        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::blue);
        Shown first = show(qml);
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue));

        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::green);
        QCOMPARE(show(qml).grab().pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue)); // a built view keeps what it read

        QVERIFY(QFile::remove(bundle.dir.filePath("Resources/art/18-envelope.png")));
        QVERIFY(qobject_cast<Art*>(show(qml).item.get())->missing());
    }

    void markTakesTheColourAndKeepsItsHeight()
    {
        {
            TestBundle bundle;
            Shown shown = show("OMark { height: 18 }");
            QVERIFY(shown.item);
            QVERIFY(qobject_cast<Mark*>(shown.item.get())->missing());
            QCOMPARE(shown.item->height(), 18.0);
            QCOMPARE(shown.item->width(), 18.0);
        }
        {
            TestBundle bundle;
            bundle.put(Bundle::brand, QStringLiteral("ormsel-mark-magma-256"), {200, 100}, Tokens::magma());
            Shown shown = show("Row { OMark { height: 20; color: O.ink } OMark { height: 20; color: O.white } }");
            QVERIFY(shown.item);
            const QList<QQuickItem*> marks = shown.item->childItems();
            QCOMPARE(marks[0]->width(), 40.0);
            QCOMPARE(marks[0]->height(), 20.0);
            const QImage grab = shown.grab();
            QCOMPARE(grab.pixelColor(20, 10), Tokens::ink());
            QCOMPARE(grab.pixelColor(60, 10), Tokens::white());
        }
    }

    void lockupMeasures()
    {
        Shown shown = show("OLockup { size: 20 }");
        QVERIFY(shown.item);
        const QList<QQuickItem*> parts = shown.item->childItems();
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
