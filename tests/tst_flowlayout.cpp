// The flow layout's size and placement, quirks included, and the item that
// lays out its children by them.

#include "Guidemark/shell/kit/flowlayout.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ormsel;

using Sizes = QList<QSizeF>;
using Origins = QList<QPointF>;

class FlowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAndPlacement_data();
    void sizeAndPlacement();
    void placementStartsAtTheBounds();
    void theItemLaysOutItsChildren();
};

void FlowLayoutTest::sizeAndPlacement_data()
{
    QTest::addColumn<qreal>("proposed"); // negative: the width is left open
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<Sizes>("subviews");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<Origins>("origins");

    QTest::newRow("no subviews") << 300.0 << 10.0 << Sizes{} << QSizeF(300, 0) << Origins{};
    QTest::newRow("one row is as tall as its tallest")
        << 300.0 << 10.0 << Sizes{{50, 20}, {60, 35}, {40, 10}} << QSizeF(300, 35)
        << Origins{{0, 0}, {60, 0}, {130, 0}};
    QTest::newRow("a right edge exactly on the limit stays")
        << 100.0 << 10.0 << Sizes{{45, 20}, {45, 20}} << QSizeF(100, 20) << Origins{{0, 0}, {55, 0}};
    QTest::newRow("one point past the limit wraps")
        << 100.0 << 10.0 << Sizes{{45, 20}, {46, 20}} << QSizeF(100, 50) << Origins{{0, 0}, {0, 30}};
    QTest::newRow("the spacing after the last is not tested")
        << 100.0 << 10.0 << Sizes{{50, 20}, {40, 20}, {1, 20}} << QSizeF(100, 50)
        << Origins{{0, 0}, {60, 0}, {0, 30}};
    QTest::newRow("a first subview wider than the row moves down")
        << 100.0 << 10.0 << Sizes{{150, 20}} << QSizeF(100, 30) << Origins{{0, 10}};
    QTest::newRow("a wide one in the middle gets a row of its own")
        << 100.0 << 10.0 << Sizes{{30, 20}, {150, 40}, {30, 20}} << QSizeF(100, 100)
        << Origins{{0, 0}, {0, 30}, {0, 80}};
    QTest::newRow("rows start below the tallest of the row above")
        << 100.0 << 5.0 << Sizes{{40, 10}, {40, 30}, {40, 12}, {40, 8}} << QSizeF(100, 47)
        << Origins{{0, 0}, {45, 0}, {0, 35}, {45, 35}};
    QTest::newRow("an open width is 800") << -1.0 << 14.0 << Sizes{{400, 20}, {386, 20}, {1, 20}}
                                          << QSizeF(800, 54) << Origins{{0, 0}, {414, 0}, {0, 34}};
    QTest::newRow("no spacing") << 100.0 << 0.0 << Sizes{{50, 10}, {50, 10}, {50, 10}} << QSizeF(100, 20)
                                << Origins{{0, 0}, {50, 0}, {0, 10}};
}

void FlowLayoutTest::sizeAndPlacement()
{
    QFETCH(qreal, proposed);
    QFETCH(qreal, spacing);
    QFETCH(Sizes, subviews);
    QFETCH(QSizeF, size);
    QFETCH(Origins, origins);

    const std::optional<qreal> proposal = proposed < 0 ? std::nullopt : std::optional<qreal>(proposed);
    QCOMPARE(flow::size(proposal, subviews, spacing), size);
    QCOMPARE(flow::place(QRectF(QPointF(0, 0), size), subviews, spacing), origins);
}

void FlowLayoutTest::placementStartsAtTheBounds()
{
    // Bounds as wide as the proposal break at the same subviews, wherever they lie.
    const Sizes subviews{{45, 20}, {46, 20}, {30, 10}};
    const QRectF bounds(20, 5, 100, 50);
    QCOMPARE(flow::place(bounds, subviews, 10), (Origins{{20, 5}, {20, 35}, {76, 35}}));
    QCOMPARE(flow::size(100, subviews, 10), QSizeF(100, 50));
}

void FlowLayoutTest::theItemLaysOutItsChildren()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Guidemark
        Item {
            property alias flow: flow
            property alias open: open
            FlowLayout {
                id: flow
                width: 100
                spacing: 10
                Rectangle { objectName: "a"; width: 45; height: 20 }
                Repeater {
                    model: 2
                    Rectangle { objectName: "r" + index; width: 30; height: 12 + index * 10 }
                }
                Rectangle { objectName: "hidden"; width: 45; height: 20; visible: false }
                Item { objectName: "ideal"; implicitWidth: 20; implicitHeight: 8 }
            }
            FlowLayout { id: open; y: 200; spacing: 10 }
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    QQuickWindow window;
    window.resize(400, 400);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* flow = root->property("flow").value<QQuickItem*>();
    const auto child = [&](const QString& name) -> QQuickItem* {
        for (QQuickItem* item : flow->childItems()) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    };
    const auto at = [&](const QString& name) { return child(name)->position(); };
    // The Repeater and the hidden item take no place; an item without a set
    // width stands at its ideal size.
    QTRY_COMPARE(at(u"r1"_s), QPointF(0, 30));
    QCOMPARE(at(u"a"_s), QPointF(0, 0));
    QCOMPARE(at(u"r0"_s), QPointF(55, 0));
    QCOMPARE(at(u"ideal"_s), QPointF(40, 30));
    QCOMPARE(flow->implicitHeight(), 52.0);
    QCOMPARE(flow->height(), 52.0);

    // A child that grows moves the rest; the height follows.
    child(u"a"_s)->setWidth(80);
    QTRY_COMPARE(at(u"r0"_s), QPointF(0, 30));
    QCOMPARE(at(u"r1"_s), QPointF(40, 30));
    QCOMPARE(at(u"ideal"_s), QPointF(80, 30));
    child(u"a"_s)->setVisible(false);
    QTRY_COMPARE(at(u"r0"_s), QPointF(0, 0));
    QCOMPARE(flow->implicitHeight(), 22.0);

    auto* open = root->property("open").value<QQuickItem*>();
    QCOMPARE(open->width(), flow::kOpenWidth);
    QCOMPARE(open->implicitHeight(), 0.0);
}

QTEST_MAIN(FlowLayoutTest)
#include "tst_flowlayout.moc"
