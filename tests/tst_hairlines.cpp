// Hairlines on the real pages: however the window is resized, every rule in
// view is drawn, on whole pixels, one pixel deep, in its colour.

#include "OrmselUI/paint/hairline.h"

#include "bookwindow.h"

#include <QTest>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// Walks the item tree depth first and collects every Hairline in tree order. An invisible item
// ends the walk below it, so a rule inside a hidden subtree is never collected, even if its own
// visible flag is set.
void collectHairlines(QQuickItem* item, QList<Hairline*>& found)
{
    if (!item->isVisible())
        return;
    if (auto* rule = qobject_cast<Hairline*>(item))
        found << rule;
    for (QQuickItem* child : item->childItems())
        collectHairlines(child, found);
}

// True only when the item and each of its ancestors stand at full opacity. A rule under a parent
// caught mid-fade at 0.5 would blend with the ground, so its pixel could not match its colour, and
// the test skips it.
bool opaque(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return false;
    }
    return true;
}

} // namespace

class Hairlines : public QObject {
    Q_OBJECT
private slots:
    void everyRuleIsDrawnAfterAResize_data();
    void everyRuleIsDrawnAfterAResize();
    void aRuleLiesOnWholePixels_data();
    void aRuleLiesOnWholePixels();
};

// Each row resizes one page through its widths in the order given, so some steps widen the window
// and later ones narrow it again.
void Hairlines::everyRuleIsDrawnAfterAResize_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("colour") << u"colour"_s << QList<int>{1000, 1437, 1900};
    QTest::newRow("provenance") << u"provenance"_s << QList<int>{1100, 1437, 1313};
    QTest::newRow("agents") << u"agents"_s << QList<int>{1000, 1621, 1217};
    QTest::newRow("type") << u"type"_s << QList<int>{1900, 1151};
}

// The window is resized step by step, as a reader drags its edge, and each
// step settles before the next.
void Hairlines::everyRuleIsDrawnAfterAResize()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, widths);

    BookWindow o(page, u"subtle"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    // Lets the page's opening settle before the first width is tried.
    o.advance(3);

    for (int width : widths) {
        // Only the width changes; the height stays at 840 for every step.
        o.window->resize(width, 840);
        o.advance(2);
        const QImage grab = o.window->grabWindow();
        const qreal ratio = o.window->effectiveDevicePixelRatio();
        QList<Hairline*> rules;
        collectHairlines(o.window->contentItem(), rules);
        int seen = 0;
        for (Hairline* rule : std::as_const(rules)) {
            // Uses the same Hairline::devicePixels as the rule itself, at the window's real ratio,
            // so the check looks where the rule is meant to fall. The sample is the rule's top row
            // at its horizontal centre.
            const QRect pixels = Hairline::devicePixels(rule->mapRectToScene(rule->boundingRect()), ratio);
            const QPoint middle(pixels.center().x(), pixels.top());
            // A rule outside the grabbed image, or under a fading ancestor, is passed over and not
            // counted as seen.
            if (!grab.rect().contains(middle) || !opaque(rule))
                continue;
            ++seen;
            const QColor drawn = grab.pixelColor(middle);
            QVERIFY2(drawn == rule->color(),
                     qPrintable(u"at %1 wide, the rule at %2,%3 shows %4, not %5"_s.arg(width)
                                    .arg(middle.x()).arg(middle.y()).arg(drawn.name(), rule->color().name())));
            // Only a one-pixel rule can be checked for depth this way. At a ratio of 2 a rule is
            // two pixels deep, and the row below is meant to share its colour.
            if (pixels.height() == 1) {
                const QColor below = grab.pixelColor(middle + QPoint(0, 1));
                QVERIFY2(below != rule->color(),
                         qPrintable(u"at %1 wide, the rule at %2,%3 is two pixels deep"_s.arg(width)
                                        .arg(middle.x()).arg(middle.y())));
            }
        }
        // Without this, a width where every rule was skipped would pass having checked nothing.
        QVERIFY2(seen > 0, qPrintable(u"no rule in view at %1 wide"_s.arg(width)));
    }
}

void Hairlines::aRuleLiesOnWholePixels_data()
{
    QTest::addColumn<QRectF>("scene");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("on the grid") << QRectF(40, 120, 600, 1) << 1.0 << QRect(40, 120, 600, 1);
    // Origins round to the nearest pixel: 40.4 goes to 40 and 120.6 to 121, and the half in the
    // next row goes up.
    QTest::newRow("below a fractional text") << QRectF(40.4, 120.6, 600, 1) << 1.0 << QRect(40, 121, 600, 1);
    QTest::newRow("half way") << QRectF(40.5, 120.5, 600, 1) << 1.0 << QRect(41, 121, 600, 1);
    QTest::newRow("a fractional width rounds up") << QRectF(40, 120, 600.3, 1) << 1.0 << QRect(40, 120, 601, 1);
    // At 2x, 40.3 and 120.3 become 80.6 and 240.6, which round to 81 and 241; the one-point height
    // becomes two pixels.
    QTest::newRow("at 2x, one point is two pixels") << QRectF(40.3, 120.3, 600, 1) << 2.0 << QRect(81, 241, 1200, 2);
    // At 1.5x, 10.5 becomes 15.75 and rounds to 16, and the 1.5-pixel height is rounded up to 2.
    QTest::newRow("at 1.5x, a point is two pixels") << QRectF(10, 10.5, 100, 1) << 1.5 << QRect(15, 16, 150, 2);
    QTest::newRow("thinner than a pixel is a pixel") << QRectF(10, 10, 100, 0.5) << 1.0 << QRect(10, 10, 100, 1);
}

void Hairlines::aRuleLiesOnWholePixels()
{
    QFETCH(QRectF, scene);
    QFETCH(double, ratio);
    QFETCH(QRect, pixels);
    QCOMPARE(Hairline::devicePixels(scene, ratio), pixels);
}

QTEST_MAIN(Hairlines)
#include "tst_hairlines.moc"
