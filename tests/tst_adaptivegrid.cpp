// The adaptive grid: how many columns fit, where each cell goes, and the
// item that lays out its children by it as widths and heights change.

#include "OrmselUI/layout/adaptivegrid.h"
#include "quickharness.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ormsel;

using Heights = QList<qreal>;
using Origins = QList<QPointF>;

// Checks the grid's column count and placement as plain functions against worked numbers, and then
// checks the AdaptiveGrid item laying out real children in a window.
class AdaptiveGridTest : public QObject {
    Q_OBJECT

private slots:
    void columnsFitTheWidth_data();
    void columnsFitTheWidth();
    void cellsFillRowsInOrder_data();
    void cellsFillRowsInOrder();
    void theItemLaysOutItsCells();
};

// The rows agree with columns = floor((width + spacing) / (minimum + spacing)), at least one, and
// each column (width − (columns − 1) × spacing) / columns wide. "tiles at 669": floor(679 / 230) =
// 2, and (669 − 10) / 2 = 329.5.
void AdaptiveGridTest::columnsFitTheWidth_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("minimum");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("columnWidth");

    // The grids of the chapters at three widths of the page column.
    QTest::newRow("tiles at 669") << 669.0 << 220.0 << 10.0 << 2 << 329.5;
    QTest::newRow("tiles at 969") << 969.0 << 220.0 << 10.0 << 4 << 234.75;
    QTest::newRow("tiles at 1200") << 1200.0 << 220.0 << 10.0 << 5 << 232.0;
    QTest::newRow("not-this at 669") << 669.0 << 230.0 << 12.0 << 2 << 328.5;
    QTest::newRow("not-this at 969") << 969.0 << 230.0 << 12.0 << 4 << 233.25;
    QTest::newRow("not-this at 1200") << 1200.0 << 230.0 << 12.0 << 5 << 230.4;
    QTest::newRow("chips at 669") << 669.0 << 170.0 << 14.0 << 3 << (669.0 - 28) / 3;
    QTest::newRow("chips at 969") << 969.0 << 170.0 << 14.0 << 5 << 182.6;
    QTest::newRow("chips at 1200") << 1200.0 << 170.0 << 14.0 << 6 << (1200.0 - 70) / 6;
    QTest::newRow("fields at 669") << 669.0 << 300.0 << 24.0 << 2 << 322.5;
    QTest::newRow("fields at 969") << 969.0 << 300.0 << 24.0 << 3 << 307.0;
    QTest::newRow("fields at 1200") << 1200.0 << 300.0 << 24.0 << 3 << 384.0;
    QTest::newRow("places at 1200") << 1200.0 << 260.0 << 8.0 << 4 << 294.0;

    // 472 is exactly two 230 columns and one 12 gap: (472 + 12) / 242 = 2, so each column is 230.
    // At 471 the count drops to 1, and the one column takes the whole width.
    QTest::newRow("exactly two columns wide") << 472.0 << 230.0 << 12.0 << 2 << 230.0;
    QTest::newRow("a point short of two") << 471.0 << 230.0 << 12.0 << 1 << 471.0;
    QTest::newRow("below one column's minimum") << 150.0 << 230.0 << 12.0 << 1 << 150.0;
    // A zero, NaN, infinite or negative width still gives one column, but with width 0. Only a
    // finite positive width below the minimum keeps its width, as at 150.
    QTest::newRow("no width at all") << 0.0 << 230.0 << 12.0 << 1 << 0.0;
    QTest::newRow("a width not laid out yet") << qQNaN() << 230.0 << 12.0 << 1 << 0.0;
    QTest::newRow("an endless width") << qInf() << 230.0 << 12.0 << 1 << 0.0;
    QTest::newRow("a negative width") << -40.0 << 230.0 << 12.0 << 1 << 0.0;
    // Counts beyond what an int holds stop at its largest.
    QTest::newRow("billions of the narrowest columns")
        << 3e9 << 1.0 << 0.0 << std::numeric_limits<int>::max() << 3e9 / std::numeric_limits<int>::max();
    // With a zero minimum and spacing, the count still stops at int's largest, and the column
    // width is the width divided by that count.
    QTest::newRow("the largest width there is") << std::numeric_limits<qreal>::max() << 0.0 << 0.0
                                                << std::numeric_limits<int>::max()
                                                << std::numeric_limits<qreal>::max() / std::numeric_limits<int>::max();
}

void AdaptiveGridTest::columnsFitTheWidth()
{
    QFETCH(qreal, width);
    QFETCH(qreal, minimum);
    QFETCH(qreal, spacing);
    QFETCH(int, columns);
    QFETCH(qreal, columnWidth);

    QCOMPARE(grid::columns(width, minimum, spacing), columns);
    // Row spacing 0 and a single cell of height 10 are enough here: this test compares only the
    // column count and width of the placement.
    const grid::Placement placement = grid::place(width, minimum, spacing, 0, Heights{10});
    QCOMPARE(placement.columns, columns);
    QCOMPARE(placement.columnWidth, columnWidth);
}

void AdaptiveGridTest::cellsFillRowsInOrder_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Heights>("heights");
    QTest::addColumn<Origins>("origins");
    QTest::addColumn<qreal>("height");

    // Minimum 230, 12 between columns and 18 between rows.
    QTest::newRow("nothing") << 969.0 << int(Qt::AlignVCenter) << Heights{} << Origins{} << 0.0;
    // There are two columns of 230 at x 0 and 242. The first row is as tall as its tallest cell
    // (60), so the 40 cell is centred at y 10. The second row starts at 60 + 18 = 78 and ends at
    // 78 + 30 = 108.
    QTest::newRow("a short cell sits in the middle of its row")
        << 472.0 << int(Qt::AlignVCenter) << Heights{40, 60, 30} << Origins{{0, 10}, {242, 0}, {0, 78}} << 108.0;
    QTest::newRow("or at its top")
        << 472.0 << int(Qt::AlignTop) << Heights{40, 60, 30} << Origins{{0, 0}, {242, 0}, {0, 78}} << 108.0;
    QTest::newRow("or at its bottom")
        << 472.0 << int(Qt::AlignBottom) << Heights{40, 60, 30} << Origins{{0, 20}, {242, 0}, {0, 78}} << 108.0;
    // Four columns of 233.25 give an x step of 245.25. The first row is 70 tall, so the fifth cell
    // starts at 70 + 18 = 88.
    QTest::newRow("four across at 969, the fifth below")
        << 969.0 << int(Qt::AlignTop) << Heights{50, 50, 70, 50, 20}
        << Origins{{0, 0}, {245.25, 0}, {490.5, 0}, {735.75, 0}, {0, 88}} << 108.0;
    QTest::newRow("one column under the minimum")
        << 150.0 << int(Qt::AlignVCenter) << Heights{20, 30} << Origins{{0, 0}, {0, 38}} << 68.0;
}

void AdaptiveGridTest::cellsFillRowsInOrder()
{
    QFETCH(qreal, width);
    QFETCH(int, alignment);
    QFETCH(Heights, heights);
    QFETCH(Origins, origins);
    QFETCH(qreal, height);

    // All rows share a minimum of 230, a column spacing of 12 and a row spacing of 18. Only the
    // width, alignment and cell heights vary.
    const grid::Placement placement = grid::place(width, 230, 12, 18, heights, Qt::Alignment(alignment));
    QCOMPARE(placement.origins, origins);
    QCOMPARE(placement.height, height);
}

void AdaptiveGridTest::theItemLaysOutItsCells()
{
    testing::QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 1200; height: 600
    AdaptiveGrid {
        objectName: "grid"
        width: 669
        minimum: 230; columnSpacing: 12; rowSpacing: 12
        Repeater {
            model: 3
            Rectangle { objectName: "cell" + index; implicitHeight: 40 + 10 * index }
        }
        Rectangle { objectName: "hidden"; implicitHeight: 500; visible: false }
        Text {
            objectName: "words"
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            text: "A cell of words wraps at the width of its column and grows as it does."
        }
    }
}
)"));
    QQuickItem* grid = ui.item(u"grid"_s);
    auto cell = [&](const QString& name) { return ui.item(name); };
    QQuickItem* words = cell(u"words"_s);

    // Two columns: the Repeater and the hidden cell take no place.
    QCOMPARE(grid->property("columns").toInt(), 2);
    // At 669 the columns are (669 − 12) / 2 = 328.5 wide, and cell1 sits at x 328.5 + 12 = 340.5.
    // The first row is 50 tall, from cell1, so the 40 cell0 is centred at y 5.
    QCOMPARE(cell(u"cell0"_s)->position(), QPointF(0, 5));
    QCOMPARE(cell(u"cell1"_s)->position(), QPointF(340.5, 0));
    QCOMPARE(cell(u"cell0"_s)->width(), 328.5);
    QCOMPARE(cell(u"cell2"_s)->position().x(), 0.0);
    QCOMPARE(words->width(), 328.5);
    QVERIFY(words->property("lineCount").toInt() > 1);
    // The second row starts at 50 + 12 = 62. The words are centred in it, just as cell2 (60) is,
    // whichever of the two is taller.
    QCOMPARE(words->y(), cell(u"cell2"_s)->y() + (cell(u"cell2"_s)->height() - words->height()) / 2);
    QCOMPARE(grid->implicitHeight(), 62 + std::max<qreal>(60, words->height()));
    QCOMPARE(grid->height(), grid->implicitHeight());

    // Wider: five narrower columns, and the words wrap more.
    const qreal tall = words->height();
    grid->setWidth(1200);
    ui.frame();
    // (1200 + 12) / 242 = 5, and (1200 − 48) / 5 = 230.4. All four visible cells fit one row, so
    // the words, the fourth cell, start at x 3 × 242.4.
    QCOMPARE(grid->property("columns").toInt(), 5);
    QCOMPARE(words->position(), QPointF(3 * (230.4 + 12), (words->height() < 60 ? (60 - words->height()) / 2 : 0)));
    QVERIFY(words->height() > tall);

    // A cell that grows pushes its row taller; one that hides gives up its cell.
    cell(u"cell1"_s)->setProperty("implicitHeight", 200);
    ui.frame();
    QCOMPARE(grid->implicitHeight(), 200.0);
    // cell1 at 200 sets the single row's height, so cell0 (40) is centred at (200 − 40) / 2 = 80.
    QCOMPARE(cell(u"cell0"_s)->y(), 80.0);
    cell(u"cell1"_s)->setVisible(false);
    ui.frame();
    // With cell1 hidden, cell2 moves up into the second column, at 230.4 + 12.
    QCOMPARE(cell(u"cell2"_s)->x(), 242.4);
    QCOMPARE(grid->implicitHeight(), std::max<qreal>(60, words->height()));

    // Below one column's minimum each cell takes the whole width.
    grid->setWidth(150);
    ui.frame();
    QCOMPARE(grid->property("columns").toInt(), 1);
    // In one column cell0 (40) comes first, and cell2 follows it at 40 + 12 = 52.
    QCOMPARE(cell(u"cell2"_s)->position(), QPointF(0, 52));
    QCOMPARE(words->width(), 150.0);
}

QTEST_MAIN(AdaptiveGridTest)
#include "tst_adaptivegrid.moc"
