// The products chapter: each product's code line and colours with their
// fallback to magma, the pick of one visit, and the panel as drawn: the Open
// button and "today" in the product's colours, the chrome in magma.

#include "Guidemark/chapters/products/products.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::products;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// Wraps one harness holding the products chapter; each test builds its own, so every load starts
// from a fresh chapter and nothing carries over between tests.
struct ProductsPage {
    QuickHarness ui;

    bool open()
    {
        // The chapter's metadata is handed in as the "meta" property; a failed load returns false
        // so the caller's QVERIFY stops the test instead of reading items from a missing root.
        if (!ui.load("import Guidemark\nimport Guidemark.chapters.products\nProducts { width: 1200; height: 3600 }", {1200, 3600},
                     {{u"meta"_s, QVariant::fromValue(*ormsel::chapter(u"products"))}}))
            return false;
        // One second of animation time lets entrances and colour transitions settle, so later
        // pixel reads see final colours rather than a fade.
        ui.advance(1.0);
        return true;
    }
    QQuickItem* item(const QString& name) const { return ui.item(name); }
    // The chapter is whatever the root exposes as "chapter"; a new load yields a new object, which
    // is how the visit test sees the pick reset.
    Chapter* chapter() const { return ui.root()->property("chapter").value<Chapter*>(); }

    // How many pixels of `item` are drawn in `colour`.
    int pixelsOf(QQuickItem* item, const QColor& colour)
    {
        // Grabs the window once per call, so the count reflects the scene after the last advance,
        // not when the item was found.
        const QImage image = ui.grab();
        // Maps the item's local box to scene coordinates; toAlignedRect rounds outward, so partly
        // covered edge pixels are scanned too.
        const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        int found = 0;
        // QRect's bottom and right are inclusive, hence <=. A pixel counts when within a tolerance
        // of 2 of the colour; a 100 by 20 box can yield at most 2000.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += near(image.pixelColor(x, y), colour, 2) ? 1 : 0;
        return found;
    }
};

} // namespace

class ProductsTest : public QObject {
    Q_OBJECT
private slots:
    void everyProductsCodeAndColours_data();
    void everyProductsCodeAndColours();
    void findTakesTheFirstOfAKey();
    void onlyANewKnownKeyChangesThePick();
    void thePanelWearsThePickedColours_data();
    void thePanelWearsThePickedColours();
    void everyVisitOpensOnTibbet();
};

void ProductsTest::everyProductsCodeAndColours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("accent");
    QTest::addColumn<QColor>("textSafe");
    QTest::addColumn<bool>("dotted");

    // Rows without an accent expect this code line, magma for both colours and a dotted chip.
    const QString none = u"no accent decided \u00b7 using Magma until Talo picks"_s;
    auto hex = [](quint32 v) { return colorHex(v); };
    QTest::newRow("tibbet") << u"tibbet"_s << u"Tibbet"_s << u"#22C55F \u00b7 text-safe #15803D"_s << hex(0x22C55F)
                            << hex(0x15803D) << false;
    // No accent: both colours fall back to magma and the chip's dot turns transparent.
    QTest::newRow("cantrel, no accent") << u"cantrel"_s << u"Cantrel"_s << none << Tokens::magma() << Tokens::magma()
                                        << true;
    QTest::newRow("plaqo") << u"plaqo"_s << u"Plaqo"_s << u"#FD8763 \u00b7 text-safe #B8452F"_s << hex(0xFD8763)
                           << hex(0xB8452F) << false;
    QTest::newRow("kinnet, no accent") << u"kinnet"_s << u"Kinnet"_s << none << Tokens::magma() << Tokens::magma()
                                       << true;
    QTest::newRow("ixo, named apart from its key")
        << u"ixo"_s << u"Ormsel IXO"_s << u"#E87461 \u00b7 text-safe #C0492F"_s << hex(0xE87461) << hex(0xC0492F)
        << false;
    QTest::newRow("gleamor") << u"gleamor"_s << u"Gleamor"_s << u"#2563EB \u00b7 text-safe #1D4ED8"_s
                             << hex(0x2563EB) << hex(0x1D4ED8) << false;
    // The same colour in both slots, with a leading zero in the hex, must survive formatting into
    // the code line.
    QTest::newRow("covrin, one colour twice, a leading zero")
        << u"covrin"_s << u"Covrin"_s << u"#0F4C8A \u00b7 text-safe #0F4C8A"_s << hex(0x0F4C8A) << hex(0x0F4C8A)
        << false;
    QTest::newRow("outvox, Tibbet's pair") << u"outvox"_s << u"Outvox"_s << u"#22C55F \u00b7 text-safe #15803D"_s
                                           << hex(0x22C55F) << hex(0x15803D) << false;
}

void ProductsTest::everyProductsCodeAndColours()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QColor, accent);
    QFETCH(QColor, textSafe);
    QFETCH(bool, dotted);

    Chapter chapter;
    // A fresh chapter picks the first product; choosing the row's key switches to it unless it
    // already is the pick.
    chapter.choose(key);
    const ProductView picked = chapter.picked();
    QCOMPARE(picked.key, key);
    QCOMPARE(picked.name, name);
    QCOMPARE(picked.code, code);
    QCOMPARE(picked.accent, accent);
    QCOMPARE(picked.textSafe, textSafe);
    QCOMPARE(picked.open, u"Open "_s + name);
    QCOMPARE(picked.hasAccent, !dotted);
    // The chip's dot shows the product's own accent, clear without one.
    QCOMPARE(picked.dot, dotted ? QColor(Qt::transparent) : accent);
}

void ProductsTest::findTakesTheFirstOfAKey()
{
    QCOMPARE(find(u"ixo")->name, u"Ormsel IXO");
    // Compares addresses: find returns a pointer into everyProduct itself, here the entry at index
    // 7, even though its colours repeat an earlier product's.
    QCOMPARE(find(u"outvox"), &everyProduct()[7]);
    // Only keys match; a display name, a capitalised key or the empty string give nullptr.
    QCOMPARE(find(u"Ormsel IXO"), nullptr); // names are not keys
    QCOMPARE(find(u"Tibbet"), nullptr);
    QCOMPARE(find(u""), nullptr);
}

void ProductsTest::onlyANewKnownKeyChangesThePick()
{
    Chapter chapter;
    // Counts pickChanged emissions; choosing the current key, an unknown key or a product's
    // display name must emit none and leave the pick alone.
    QSignalSpy changed(&chapter, &Chapter::pickChanged);
    QCOMPARE(chapter.pick(), u"tibbet"_s);
    chapter.choose(u"tibbet"_s);
    chapter.choose(u"nope"_s);
    chapter.choose(u"Gleamor"_s);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(chapter.pick(), u"tibbet"_s);
    // A known, different key changes the pick and emits exactly once.
    chapter.choose(u"gleamor"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(chapter.picked().name, u"Gleamor"_s);
}

void ProductsTest::thePanelWearsThePickedColours_data()
{
    QTest::addColumn<QString>("key");
    // One row per product named by its key, so the table grows with everyProduct.
    for (const Product& product : everyProduct())
        QTest::newRow(product.key.toLatin1()) << product.key;
}

// A tap on a chip: the chip turns ink, the Open button fills with the
// accent and "today" takes the text-safe colour, both magma without an
// accent; the chrome's name stays magma.
void ProductsTest::thePanelWearsThePickedColours()
{
    QFETCH(QString, key);
    // Dereferenced without a check: the key comes from everyProduct, so find succeeds.
    const Product& product = *find(key);

    ProductsPage p;
    QVERIFY(p.open());
    QQuickItem* chip = p.item(u"chip "_s + key);
    QVERIFY(chip);
    p.ui.click(chip);
    QCOMPARE(p.chapter()->pick(), key);
    // The click sets the pick at once; the colours animate, so one second passes before any pixel
    // is read.
    p.ui.advance(1.0);

    // Samples 3 px in from the chip's left edge at half its height, inside its fill.
    QVERIFY(near(p.ui.pixel(chip, {3, chip->height() / 2}), Tokens::ink()));
    const QColor accent = accentColor(product);
    const QColor textSafe = textSafeColor(product);
    QQuickItem* open = p.item(u"openButton"_s);
    QVERIFY2(near(p.ui.pixel(open, {4, open->height() / 2}), accent), qPrintable(accent.name()));
    QCOMPARE(open->findChild<QQuickItem*>()->property("text").toString(), u"Open "_s + product.name);

    QQuickItem* today = p.item(u"today"_s);
    // Over 20 matching pixels, not one, so antialiased glyph edges alone cannot pass.
    QVERIFY2(p.pixelsOf(today, textSafe) > 20, qPrintable(textSafe.name()));
    // Without an accent the text-safe colour is magma itself, so a zero count of magma would
    // contradict the line above.
    if (textSafe != Tokens::magma())
        QCOMPARE(p.pixelsOf(today, Tokens::magma()), 0);

    QCOMPARE(p.item(u"chromeName"_s)->property("text").toString(), product.name);
    QVERIFY(p.pixelsOf(p.item(u"chromeName"_s), Tokens::magma()) > 20);
    QCOMPARE(p.item(u"codeLine"_s)->property("text").toString(), codeLine(product));

    // Every other chip is soft again.
    for (const Product& other : everyProduct()) {
        // The picked chip was checked for ink above; every other chip must read soft.
        if (other.key == product.key)
            continue;
        QQuickItem* rest = p.item(u"chip "_s + other.key);
        QVERIFY2(near(p.ui.pixel(rest, {3, rest->height() / 2}), Tokens::soft()), qPrintable(other.key));
    }
}

// Each visit builds the chapter anew, back at Tibbet, and a tap on the chip
// already picked neither changes nor animates anything.
void ProductsTest::everyVisitOpensOnTibbet()
{
    ProductsPage p;
    QVERIFY(p.open());
    QCOMPARE(p.chapter()->pick(), u"tibbet"_s);
    QSignalSpy changed(p.chapter(), &Chapter::pickChanged);
    QQuickItem* open = p.item(u"openButton"_s);
    p.ui.click(p.item(u"chip tibbet"_s));
    // A twentieth of a second is enough for a started transition to move; the colour is still the
    // first product's and no signal fired.
    p.ui.advance(0.05);
    QCOMPARE(changed.count(), 0);
    QVERIFY(near(p.ui.pixel(open, {4, open->height() / 2}), colorHex(0x22C55F)));

    p.ui.click(p.item(u"chip covrin"_s));
    QCOMPARE(p.chapter()->pick(), u"covrin"_s);
    // Part way there on the spring: neither the old colour nor the new.
    p.ui.advance(0.1);
    const QColor between = p.ui.pixel(open, {4, open->height() / 2});
    QVERIFY(!near(between, colorHex(0x22C55F)) && !near(between, colorHex(0x0F4C8A)));

    // Reloading builds a new chapter, so the pick returns to the first product and the button is
    // drawn in its colour at once.
    QVERIFY(p.open());
    QCOMPARE(p.chapter()->pick(), u"tibbet"_s);
    QVERIFY(near(p.ui.pixel(p.item(u"openButton"_s), {4, 20}), colorHex(0x22C55F)));
}

QTEST_MAIN(ProductsTest)
#include "tst_products.moc"
