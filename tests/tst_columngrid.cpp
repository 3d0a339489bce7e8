// The column grid: how wide each column is for the cells it holds, and the
// item that lines its rows' cells up by it.

#include "Guidemark/chapters/layout/columngrid.h"

#include "quickharness.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ormsel;

using Widths = QList<qreal>;
using Rows = QList<Widths>;

// One data-driven test of the columns::widths sizing rule and one of the ColumnGrid item laying
// out QML rows.
class ColumnGridTest : public QObject {
    Q_OBJECT

private slots:
    void columnsTakeTheirWidestCell_data();
    void columnsTakeTheirWidestCell();
    void theItemLinesUpItsRows();
};

void ColumnGridTest::columnsTakeTheirWidestCell_data()
{
    // Each row lists its cells' widths by column; available is the room the grid has in all.
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<qreal>("available");
    QTest::addColumn<Widths>("widths");

    // 24 between columns throughout.
    QTest::newRow("room for all: each its widest cell")
        << Rows{{60, 100, 300}, {90, 210, 560}} << 969.0 << Widths{90, 210, 560};
    // 700 - 48 spacing leaves 652; 90 and 210 keep theirs, leaving 352 for the third column.
    QTest::newRow("short of room: the widest gives way, the narrow keep theirs")
        << Rows{{60, 100, 300}, {90, 210, 560}} << 700.0 << Widths{90, 210, 352};
    // 548 - 48 = 500; after the 90 column, 410 is split evenly as 205 each, under both 400 and
    // 500.
    QTest::newRow("two too wide share what the narrow leave")
        << Rows{{90, 400, 500}} << 548.0 << Widths{90, 205, 205};
    // The column count follows the longest row, and column 0 takes 40 over 10.
    QTest::newRow("a short row leaves its last columns empty") << Rows{{40}, {10, 20, 30}} << 500.0
                                                               << Widths{40, 20, 30};
    QTest::newRow("no rows") << Rows{} << 500.0 << Widths{};
    // Zero or NaN room gives a zero width for each column rather than an empty list.
    QTest::newRow("no room") << Rows{{60, 100}} << 0.0 << Widths{0, 0};
    QTest::newRow("a width not laid out yet") << Rows{{60, 100}} << qQNaN() << Widths{0, 0};
    // A NaN cell is skipped, so column 0 takes 50 from the other row.
    QTest::newRow("a cell not laid out yet") << Rows{{qQNaN(), 100}, {50, 80}} << 500.0 << Widths{50, 100};
    // 524 - 24 = 500: column 1 keeps its 100 and column 0 gets the 400 left, however large its
    // cell.
    QTest::newRow("a cell beyond all measure fills what is left") << Rows{{1e21, 100}, {40, 60}} << 524.0
                                                                  << Widths{400, 100};
}

void ColumnGridTest::columnsTakeTheirWidestCell()
{
    QFETCH(Rows, rows);
    QFETCH(qreal, available);
    QFETCH(Widths, widths);
    // 24 is the spacing between columns.
    const Widths got = columns::widths(rows, available, 24);
    QCOMPARE(got.size(), widths.size());
    // Each width must be within 0.01; a failure names the column and the width it got.
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - widths[i]) < 0.01, qPrintable(u"column %1: %2"_s.arg(i).arg(got[i])));
}

void ColumnGridTest::theItemLinesUpItsRows()
{
    testing::QuickHarness ui;
    QVERIFY(ui.load(R"(
        import QtQuick
        import Guidemark
        import Guidemark.chapters.layout
        Item {
            width: 400
            height: 300
            ColumnGrid {
                objectName: "grid"
                width: 400
                columnSpacing: 20
                rowSpacing: 10
                Item {
                    Rectangle { objectName: "a0"; implicitWidth: 50; implicitHeight: 20 }
                    Rectangle { objectName: "a1"; implicitWidth: 80; implicitHeight: 10 }
                }
                Repeater {
                    model: 2
                    Item {
                        required property int index
                        Rectangle { objectName: "b0" + index; implicitWidth: 30; implicitHeight: 12 }
                        Text {
                            objectName: "b1" + index
                            wrapMode: Text.WordWrap
                            font.pixelSize: 14
                            text: "words that want more room than the grid has for them, so they wrap"
                        }
                    }
                }
                Item {
                    objectName: "hidden"
                    visible: false
                    Rectangle { implicitWidth: 500; implicitHeight: 500 }
                }
            }
        }
    )"));
    QQuickItem* grid = ui.item(u"grid"_s);
    QVERIFY(grid);
    // Origin of a named item in grid coordinates.
    const auto at = [&](const QString& name) { return ui.item(name)->mapToItem(grid, QPointF(0, 0)); };
    QQuickItem* words = ui.item(u"b10"_s);

    // The first column takes its widest cell; the text takes the rest and wraps.
    QCOMPARE(at(u"a0"_s).x(), 0.0);
    QCOMPARE(at(u"b00"_s).x(), 0.0);
    // Column 0 is 50, the wider of 50 and 30; add the 20 spacing and column 1 starts at 70.
    QCOMPARE(at(u"a1"_s).x(), 70.0);
    QCOMPARE(at(u"b10"_s).x(), 70.0);
    // 400 - 70 = 330 left for the text, which wraps to more than one line.
    QCOMPARE(words->width(), 330.0);
    QVERIFY(words->property("lineCount").toInt() > 1);
    // A shorter cell keeps its own width, centred in its row's height.
    QCOMPARE(ui.item(u"a1"_s)->width(), 80.0);
    // Row one is 20 high from a0, so the 10-high a1 is centred at (20 - 10) / 2 = 5.
    QCOMPARE(at(u"a1"_s).y(), 5.0);
    // Row two starts at 20 + 10 spacing = 30, and its 12-high square is centred against the taller
    // text.
    QCOMPARE(at(u"b00"_s).y(), 30 + (words->height() - 12) / 2);
    // Row three follows row two's text height and another 10 of spacing.
    QCOMPARE(at(u"b11"_s).y(), 30 + words->height() + 10);
    // The hidden row takes no place.
    QCOMPARE(grid->height(), 30 + 2 * words->height() + 10);

    // Text that grows shorter gives its column back.
    words->setProperty("text", u"short"_s);
    ui.item(u"b11"_s)->setProperty("text", u"short too"_s);
    // A frame runs so the grid lays out again after the texts change.
    ui.frame();
    // The text now sits at its natural width instead of filling 330.
    QCOMPARE(words->width(), words->implicitWidth());
    QCOMPARE(words->property("lineCount").toInt(), 1);
    QCOMPARE(at(u"b10"_s).x(), 70.0);
    // Implicit width is column 0 (50) + 20 + column 1, which is the wider of a1's 80 and the
    // second text's natural width.
    QCOMPARE(grid->implicitWidth(), 50 + 20 + std::max(80.0, ui.item(u"b11"_s)->implicitWidth()));
}

QTEST_MAIN(ColumnGridTest)
#include "tst_columngrid.moc"
