#include "Guidemark/chapters/boundaries/boundaries.h"

#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::boundaries;
using namespace Qt::StringLiterals;

namespace {

QList<bool> translatedRows(std::initializer_list<int> rows)
{
    QList<bool> flags(qsizetype(translations().size()), false);
    for (int row : rows)
        flags[row] = true;
    return flags;
}

// The not-this grid, four columns wide, with its cells and what they show.
struct Grid {
    testing::QuickHarness ui;
    Chapter* chapter = nullptr;

    Grid()
    {
        // Taller than the grid, so the pointer can rest below it.
        if (ui.load("import Guidemark\nimport Guidemark.chapters.boundaries\nBoundariesNotThis { width: 1000; chapter: BoundariesChapter {} }", {1000, 300}))
            chapter = ui.root()->property("chapter").value<Chapter*>();
    }

    QQuickItem* cell(int i) const { return ui.item(u"notThis%1"_s.arg(i)); }
    QQuickItem* part(int i, const QString& name) const { return cell(i)->findChild<QQuickItem*>(name); }
    // The cells whose replacement shows, once the reveal has had its time. A
    // cell caught between its two looks counts as 100 + its position.
    QList<int> revealed()
    {
        ui.advance(0.25);
        QList<int> shown;
        for (int i = 0; i < int(notThis().size()); ++i) {
            const qreal opacity = part(i, u"instead"_s)->opacity();
            const QColor label = part(i, u"label"_s)->property("color").value<QColor>();
            if (opacity == 1.0 && label == Tokens::slate())
                shown << i;
            else if (opacity != 0.0 || label != Tokens::ink())
                shown << 100 + i;
        }
        return shown;
    }
};

// A row of the translator and its parts.
struct Translator {
    testing::QuickHarness ui;
    Chapter* chapter = nullptr;

    Translator()
    {
        if (ui.load("import Guidemark\nimport Guidemark.chapters.boundaries\nBoundariesTranslator { width: 900; chapter: BoundariesChapter {} }"))
            chapter = ui.root()->property("chapter").value<Chapter*>();
    }
    QQuickItem* row(int i) const { return ui.item(u"translation%1"_s.arg(i)); }
    qreal plainOpacity(int i) const { return row(i)->findChild<QQuickItem*>(u"plain"_s)->opacity(); }
    // How far below the row's top the corporate sentence's first row of
    // glyphs begins: the first row of grey or ink, not the strike's magma.
    int firstGlyphRow(int i)
    {
        QQuickItem* corporate = row(i)->findChild<QQuickItem*>(u"corporate"_s);
        const QImage image = ui.grab();
        const QRect box = corporate->mapRectToScene(QRectF(0, 0, corporate->width(), corporate->height())).toRect();
        const int top = qRound(row(i)->mapToScene({0, 0}).y());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) < 150 && c.red() - c.blue() < 40)
                    return y - top;
            }
        }
        return -1;
    }
};

} // namespace

class BoundariesTest : public QObject {
    Q_OBJECT
private slots:
    void theTablesReadAsTheBookWritesThem();
    void rowsTranslateOnceInAnyOrder_data();
    void rowsTranslateOnceInAnyOrder();
    void fogCloudsEverythingOnTheDefaultCurve();
    void thePointerRevealsOneCellAtATime();
    void anEnterBeforeTheLeaveLightsOnlyTheNewCell();
    void aTapTranslatesInsideTheSpringAndKeepsTheRowsHeight();
    void aSecondTapOnATranslatedRowDoesNothing();
    void theFogButtonReturnsEveryRow();
    void translatingMovesNoSentence();
};

void BoundariesTest::theTablesReadAsTheBookWritesThem()
{
    QCOMPARE(notThis().size(), 8u);
    QCOMPARE(translations().size(), 6u);
    QCOMPARE(refusals().size(), 8u);
    QCOMPARE(humourStaysHome().size(), 4u);
    QCOMPARE(refusals()[5].body, u"If it doesn\u2019t need Talo, it goes on the wire, not in his face.");
    QCOMPARE(notThis()[3].instead, u"We ship. We don\u2019t deck.");

    Chapter chapter;
    QCOMPARE(chapter.translated(), translatedRows({}));
    QVERIFY(!chapter.hover()->lit());
}

void BoundariesTest::rowsTranslateOnceInAnyOrder_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<int>("changes");
    QTest::newRow("one row") << QList<int>{2} << QList<int>{2} << 1;
    QTest::newRow("all six backwards") << QList<int>{5, 4, 3, 2, 1, 0} << QList<int>{0, 1, 2, 3, 4, 5} << 6;
    QTest::newRow("a translated row ignores more clicks") << QList<int>{1, 1, 3, 1} << QList<int>{1, 3} << 2;
    QTest::newRow("no such row") << QList<int>{-1, 6, 100} << QList<int>{} << 0;
}

void BoundariesTest::rowsTranslateOnceInAnyOrder()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, done);
    QFETCH(int, changes);

    Chapter chapter;
    QSignalSpy changed(&chapter, &Chapter::doneChanged);
    for (int row : clicks)
        chapter.translate(row);
    QList<bool> expected = translatedRows({});
    for (int row : done)
        expected[row] = true;
    QCOMPARE(chapter.translated(), expected);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(chapter.change(), Curve::spring(0.5, 0.85));
}

void BoundariesTest::fogCloudsEverythingOnTheDefaultCurve()
{
    Chapter chapter;
    QSignalSpy changed(&chapter, &Chapter::doneChanged);
    QSignalSpy curve(&chapter, &Chapter::changeChanged);

    chapter.fog(); // nothing to cloud: nothing changes
    QCOMPARE(changed.count(), 0);
    QCOMPARE(curve.count(), 0);

    chapter.translate(0);
    chapter.translate(4);
    chapter.fog();
    QCOMPARE(chapter.translated(), translatedRows({}));
    QCOMPARE(chapter.change(), Curve::standard());
    QCOMPARE(changed.count(), 3);

    // The next translation is a spring again, and fog does not undo it twice.
    chapter.translate(4);
    QCOMPARE(chapter.change(), Curve::spring(0.5, 0.85));
    QCOMPARE(chapter.translated(), translatedRows({4}));
}

// Outside the grid nothing shows; in a cell only that cell; in the 12-point
// gap between two cells neither; straight from one cell into the next, the next.
void BoundariesTest::thePointerRevealsOneCellAtATime()
{
    Grid g;
    QVERIFY(g.chapter);
    QCOMPARE(g.ui.root()->property("columns").toInt(), 4);
    QVERIFY(g.ui.root()->height() < 290);
    QCOMPARE(g.revealed(), QList<int>{});

    QQuickItem* first = g.cell(0);
    QQuickItem* second = g.cell(1);
    QQuickItem* instead = g.part(0, u"instead"_s);
    QCOMPARE(instead->mapToItem(first, {0, 0}).y(), instead->y() + 6);
    g.ui.hover(first, {10, 10});
    QCOMPARE(g.revealed(), QList<int>{0});
    QCOMPARE(instead->mapToItem(first, {0, 0}).y(), instead->y()); // risen into place

    g.ui.hover(first, {first->width() + 6, 10}); // the gap
    QCOMPARE(g.revealed(), QList<int>{});
    g.ui.hover(second, {10, 10});
    QCOMPARE(g.revealed(), QList<int>{1});
    g.ui.hover(first, {first->width() - 2, first->height() - 2}); // straight back, in one move
    QCOMPARE(g.revealed(), QList<int>{0});
    g.ui.hover(g.cell(5), {10, 10}); // a cell of the next row
    QCOMPARE(g.revealed(), QList<int>{5});
    g.ui.moveTo({500, 290}); // below the grid
    QCOMPARE(g.revealed(), QList<int>{});
}

// However the toolkit orders the two events of one move, the cell the
// pointer is in stays lit: a late leave from the old cell clears nothing.
void BoundariesTest::anEnterBeforeTheLeaveLightsOnlyTheNewCell()
{
    Grid g;
    QVERIFY(g.chapter);
    HoverRule* hover = g.chapter->hover();
    hover->enter(2);
    QCOMPARE(g.revealed(), QList<int>{2});
    hover->enter(3);
    hover->leave(2);
    QCOMPARE(g.revealed(), QList<int>{3});
    hover->leave(3);
    QCOMPARE(g.revealed(), QList<int>{});

    // Halfway through a reveal the next cell takes over: the first one goes back.
    g.ui.hover(g.cell(0), {10, 10});
    g.ui.advance(0.06);
    QVERIFY(g.part(0, u"instead"_s)->opacity() > 0);
    g.ui.hover(g.cell(1), {10, 10});
    QCOMPARE(g.revealed(), QList<int>{1});
}

void BoundariesTest::aTapTranslatesInsideTheSpringAndKeepsTheRowsHeight()
{
    Translator t;
    QVERIFY(t.chapter);
    QList<qreal> heights;
    for (int i = 0; i < 6; ++i) {
        heights << t.row(i)->height();
        QCOMPARE(t.plainOpacity(i), 0.0);
    }
    const QColor soft = t.ui.pixel(t.row(2), {4, t.row(2)->height() / 2});
    QCOMPARE(soft, Tokens::soft());

    QQuickItem* third = t.row(2);
    t.ui.click(t.row(2));
    QCOMPARE(t.chapter->translated(), translatedRows({2}));
    // The same row turns: a new one would stand plain at once, with no spring.
    QCOMPARE(t.row(2), third);
    t.ui.advance(0.1);
    const qreal early = t.plainOpacity(2);
    QVERIFY2(early > 0 && early < 1, "the plain sentence fades in on the spring");
    t.ui.advance(1.0);
    QCOMPARE(t.plainOpacity(2), 1.0);
    QCOMPARE(t.plainOpacity(1), 0.0);
    QVERIFY(testing::near(t.ui.pixel(t.row(2), {4, t.row(2)->height() / 2}),
                          testing::blend(Tokens::rose(), Tokens::white(), 0.6)));
    QCOMPARE(t.row(2)->findChild<QQuickItem*>(u"corporate"_s)->property("color").value<QColor>(), Tokens::slate());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(t.row(i)->height(), heights[i]);
}

void BoundariesTest::aSecondTapOnATranslatedRowDoesNothing()
{
    Translator t;
    QVERIFY(t.chapter);
    t.ui.click(t.row(0));
    t.ui.advance(1);
    QSignalSpy changed(t.chapter, &Chapter::doneChanged);
    t.ui.click(t.row(0));
    t.ui.doubleClick(t.row(0));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!t.row(0)->isEnabled());
    QCOMPARE(t.plainOpacity(0), 1.0);
    // The others still translate, in any order.
    t.ui.click(t.row(5));
    t.ui.click(t.row(3));
    QCOMPARE(t.chapter->translated(), translatedRows({0, 3, 5}));
}

void BoundariesTest::theFogButtonReturnsEveryRow()
{
    Translator t;
    QVERIFY(t.chapter);
    for (int i : {4, 1, 2})
        t.ui.click(t.row(i));
    t.ui.advance(1);
    t.ui.click(t.ui.item(u"fog"_s));
    QCOMPARE(t.chapter->translated(), translatedRows({}));
    QCOMPARE(t.chapter->change(), Curve::standard());
    t.ui.advance(0.1);
    QVERIFY2(t.plainOpacity(1) > 0 && t.plainOpacity(1) < 1, "the rows cloud over, not at once");
    t.ui.advance(1);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.plainOpacity(i), 0.0);
        QVERIFY(t.row(i)->isEnabled());
    }
    // Clouded rows take a click again.
    t.ui.click(t.row(1));
    QCOMPARE(t.chapter->translated(), translatedRows({1}));
}

// The strike, the grey, the background and the plain sentence appear
// together; the corporate sentence stays where it was, and so after the fog.
void BoundariesTest::translatingMovesNoSentence()
{
    Translator t;
    QVERIFY(t.chapter);
    const int before = t.firstGlyphRow(0);
    QVERIFY(before > 0);
    t.ui.click(t.row(0));
    t.ui.advance(1);
    QCOMPARE(t.firstGlyphRow(0), before);
    t.ui.click(t.ui.item(u"fog"_s));
    t.ui.advance(1);
    QCOMPARE(t.firstGlyphRow(0), before);
    t.ui.click(t.row(0));
    t.ui.advance(1);
    QCOMPARE(t.firstGlyphRow(0), before);
}

QTEST_MAIN(BoundariesTest)
#include "tst_boundaries.moc"
