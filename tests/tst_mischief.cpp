// The mischief chapter: the card at each dose (which is the chapter's own,
// never the book's motion), the sticker toggle on a scripted random source,
// the board's protest, its keyed stickers and peeling them all, on the page
// as a reader plays it.

#include "Guidemark/chapters/mischief/mischief.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/paint/brand.h"
#include "OrmselUI/design/tokens.h"
#include "manualtime.h"
#include "quickharness.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace ormsel;
using namespace ormsel::mischief;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

QStringList filesOf(const QList<Sticker>& board)
{
    QStringList files;
    for (const Sticker& s : board)
        files << s.file;
    return files;
}

// The chapter's page in a window tall enough for all of it, on a book whose
// random source and identifiers the test scripts.
struct MischiefPage {
    ManualTime time;
    ScriptedRandom random{{0.5}};
    CountedIds ids;
    QuickHarness ui;
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(&random, &ids), Router()}};

    MischiefPage() { Book::attach(ui.engine(), book); }
    bool open(int width = 1200)
    {
        if (!ui.load("import Guidemark\nimport Guidemark.chapters.mischief\nMischief { width: " + QByteArray::number(width) + "; height: 4200 }",
                     {width, 4200}, {{u"meta"_s, QVariant::fromValue(*ormsel::chapter(u"mischief"))}}))
            return false;
        ui.advance(1.0); // the entrances
        return true;
    }
    QQuickItem* item(const QString& name) const { return ui.item(name); }
    Chapter* chapter() const { return ui.root()->property("chapter").value<Chapter*>(); }
    QQuickItem* cell(const QString& file) const { return item(u"cell "_s + file); }
    void tap(const QString& file) { ui.click(cell(file)); }
    QQuickItem* sticker(const QString& file) const { return item(u"sticker "_s + file); }
    // The fill of a sheet cell, beside its illustration.
    QColor cellFill(const QString& file) { return ui.pixel(cell(file), {2, 28}); }
    QColor border() { return ui.pixel(item(u"board"_s), {0.75, 180}); }
};

} // namespace

class MischiefTest : public QObject {
    Q_OBJECT
private slots:
    void doseSetsTheCardAndLeavesTheBookAlone_data();
    void doseSetsTheCardAndLeavesTheBookAlone();
    void aNoteOnItsWayOutKeepsItsLean();
    void toggleDrawsPlaceThenTurn_data();
    void toggleDrawsPlaceThenTurn();
    void toggleRemovesOnlyTheFirstOfItsName();
    void boardProtestsFromFourStickers_data();
    void boardProtestsFromFourStickers();
    void modelAddsAndTakesOneRowAtATime();
    void aTapMovesOnlyItsOwnSticker();
    void stickersGrowOnTheSpringAndNeverGlowPastFull();
    void peelTakesThemAllOnTheDefaultCurve();
    void everyCellRoseWithAllThirtyFive();
    void placesMarkWhatIsAllowed();
};

void MischiefTest::doseSetsTheCardAndLeavesTheBookAlone_data()
{
    QTest::addColumn<Motion>("dose");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("note");
    QTest::addColumn<double>("noteTilt");
    QTest::addColumn<bool>("art");
    QTest::newRow("static: upright and plain") << Motion::Static << 0.0 << false << false << 0.0 << false;
    QTest::newRow("subtle: a lean and a note, no shadow") << Motion::Subtle << -0.5 << false << true << -3.0 << false;
    QTest::newRow("expressive: shadow, steeper note, high five")
        << Motion::Expressive << -2.0 << true << true << -8.0 << true;
}

// The segmented control sets the chapter's dose; the card settles on the
// table's look, and the book's motion neither changes nor is written.
void MischiefTest::doseSetsTheCardAndLeavesTheBookAlone()
{
    QFETCH(Motion, dose);
    QFETCH(double, rotation);
    QFETCH(bool, shadow);
    QFETCH(bool, note);
    QFETCH(double, noteTilt);
    QFETCH(bool, art);

    MischiefPage p;
    p.book.setMotion(Motion::Subtle);
    QSignalSpy motion(&p.book, &Book::motionChanged);
    QVERIFY(p.open());
    QCOMPARE(p.chapter()->dose(), Motion::Expressive);

    // Through static first, so every row arrives from another dose.
    // The segmented control's cells, by position; the sheet's are named by file.
    auto cell = [&p](Motion m) { return p.item(u"cell "_s + QString::number(int(m))); };
    QVERIFY(cell(Motion::Static));
    p.ui.click(cell(Motion::Static));
    p.ui.advance(1.0);
    p.ui.click(cell(dose));
    QCOMPARE(p.chapter()->dose(), dose);

    p.ui.advance(1.0);
    QQuickItem* card = p.item(u"doseCard"_s);
    QVERIFY(qAbs(card->rotation() - rotation) < 1e-3);
    QCOMPARE(p.item(u"doseShadow"_s)->isVisible(), shadow);
    QCOMPARE(p.item(u"doseNote"_s)->isVisible(), note);
    if (note) {
        QVERIFY(qAbs(p.item(u"doseNote"_s)->rotation() - noteTilt) < 1e-3);
        QCOMPARE(p.item(u"doseNote"_s)->opacity(), 1.0);
    }
    QCOMPARE(p.item(u"doseArt"_s)->isVisible(), art);

    QCOMPARE(p.book.motion(), Motion::Subtle);
    QCOMPARE(motion.count(), 0);
}

// Leaving expressive for static fades the note at its -8°, and the next note
// (at subtle) comes in at -3° rather than swinging there from -8°.
void MischiefTest::aNoteOnItsWayOutKeepsItsLean()
{
    MischiefPage p;
    QVERIFY(p.open());
    QQuickItem* note = p.item(u"doseNote"_s);

    p.chapter()->setDose(Motion::Static);
    p.ui.advance(0.1);
    QVERIFY(note->isVisible());
    QCOMPARE(note->rotation(), -8.0);
    p.ui.advance(1.0);
    QVERIFY(!note->isVisible());

    p.chapter()->setDose(Motion::Subtle);
    p.ui.advance(0.05);
    QVERIFY(note->isVisible());
    QVERIFY(note->opacity() < 1);
    QCOMPARE(note->rotation(), -3.0);

    // From subtle to expressive it is there all along, and swings.
    p.ui.advance(1.0);
    p.chapter()->setDose(Motion::Expressive);
    p.ui.advance(0.05);
    QVERIFY(note->rotation() < -3.0 && note->rotation() > -8.0);
}

void MischiefTest::toggleDrawsPlaceThenTurn_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("r");
    QTest::newRow("all low ends") << QList<double>{0, 0, 0} << 0.08 << 0.08 << -14.0;
    QTest::newRow("all high ends, both included") << QList<double>{1, 1, 1} << 0.82 << 0.68 << 14.0;
    QTest::newRow("x, then y, then r") << QList<double>{1, 0, 0.5} << 0.82 << 0.08 << 0.0;
    QTest::newRow("inside the ranges") << QList<double>{0.25, 0.5, 0.75} << 0.265 << 0.38 << 7.0;
}

// A new sticker takes the next identifier and three draws, in the order x,
// y, r, each mapped over its closed range.
void MischiefTest::toggleDrawsPlaceThenTurn()
{
    QFETCH(QList<double>, draws);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, r);

    ScriptedRandom random(std::vector<double>(draws.begin(), draws.end()));
    CountedIds ids;
    const QList<Sticker> board = toggle({}, u"09-high-five"_s, random, ids);
    QCOMPARE(board.size(), 1);
    const Sticker& s = board.first();
    QCOMPARE(s.id, CountedIds::counted(1));
    QCOMPARE(s.file, u"09-high-five"_s);
    QVERIFY2(qAbs(s.x - x) < 1e-12, qPrintable(QString::number(s.x)));
    QVERIFY2(qAbs(s.y - y) < 1e-12, qPrintable(QString::number(s.y)));
    QVERIFY2(qAbs(s.r - r) < 1e-12, qPrintable(QString::number(s.r)));
}

// A tap peels the first sticker of its name and draws nothing; the others
// stay in their order.
void MischiefTest::toggleRemovesOnlyTheFirstOfItsName()
{
    ScriptedRandom random({0.5});
    CountedIds ids;
    QList<Sticker> board;
    for (const QString& file : {u"a"_s, u"b"_s, u"a"_s, u"c"_s})
        board << Sticker{ids.next(), file, 0.1, 0.1, 0};

    ScriptedRandom untouched({0.5});
    const QList<Sticker> after = toggle(board, u"a"_s, untouched, ids);
    QCOMPARE(filesOf(after), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    QCOMPARE(after[1].id, board[2].id);
    QCOMPARE(ids.next(), CountedIds::counted(5)); // no identifier was taken

    // A name that is not there goes on top.
    const QList<Sticker> added = toggle(after, u"d"_s, random, ids);
    QCOMPARE(filesOf(added), (QStringList{u"b"_s, u"a"_s, u"c"_s, u"d"_s}));
    QCOMPARE(added.last().id, CountedIds::counted(6));
}

void MischiefTest::boardProtestsFromFourStickers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("themePark");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("three, still charming") << 3 << false;
    QTest::newRow("four, a theme park") << 4 << true;
    QTest::newRow("five") << 5 << true;
}

// Taps on the sheet: the border, the two notes and the peel button follow
// the count; taking one off the fourth restores the calm.
void MischiefTest::boardProtestsFromFourStickers()
{
    QFETCH(int, count);
    QFETCH(bool, themePark);

    MischiefPage p;
    QVERIFY(p.open());
    const QStringList sheet = Art::all();
    for (int i = 0; i < count; ++i)
        p.tap(sheet[i]);
    p.ui.advance(1.2);

    QCOMPARE(p.chapter()->count(), count);
    QCOMPARE(p.chapter()->isThemePark(), themePark);
    QVERIFY2(near(p.border(), themePark ? Tokens::error() : Tokens::mist(), 12), qPrintable(p.border().name()));
    QCOMPARE(p.item(u"themeParkNote"_s)->isVisible(), themePark);
    QCOMPARE(p.item(u"calmNote"_s)->isVisible(), count == 0);
    QCOMPARE(p.item(u"peel"_s)->isVisible(), count > 0);
    for (int i = 0; i < sheet.size(); ++i)
        QVERIFY2(near(p.cellFill(sheet[i]), i < count ? Tokens::rose() : Tokens::soft()), qPrintable(sheet[i]));

    if (count == 4) {
        p.tap(sheet[1]);
        p.ui.advance(1.2);
        QVERIFY(near(p.border(), Tokens::mist(), 12));
        QVERIFY(!p.item(u"themeParkNote"_s)->isVisible());
        QVERIFY(near(p.cellFill(sheet[1]), Tokens::soft()));
    }
}

// The board's model adds or takes exactly the row that changed; a row that
// goes waits for its view while the change animates, and goes at once when
// it does not.
void MischiefTest::modelAddsAndTakesOneRowAtATime()
{
    StickerModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    CountedIds ids;
    const Sticker a{ids.next(), u"a"_s}, b{ids.next(), u"b"_s}, c{ids.next(), u"c"_s};

    model.update({a, b}, tapChange());
    QCOMPARE(inserted.count(), 2);
    model.update({a, b, c}, tapChange());
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(inserted.last().at(1).toInt(), 2);
    QCOMPARE(inserted.last().at(2).toInt(), 2);

    model.update({a, c}, tapChange());
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.count(), 3);
    const QModelIndex leaving = model.index(1);
    QVERIFY(model.data(leaving, StickerModel::LeavingRole).toBool());
    QCOMPARE(model.data(leaving, StickerModel::KeyRole).toString(), b.key());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.data(model.index(0), StickerModel::LeavingRole).toBool());

    // A new sticker goes over the one still leaving.
    const Sticker d{ids.next(), u"d"_s};
    model.update({a, c, d}, tapChange());
    QCOMPARE(model.data(model.index(3), StickerModel::KeyRole).toString(), d.key());

    model.left(b.key());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.last().at(1).toInt(), 1);
    model.left(a.key()); // still on the board: it stays
    QCOMPARE(model.count(), 3);

    // Without animation, what went is gone at once.
    model.update({c}, Curve::instant());
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.data(model.index(0), StickerModel::KeyRole).toString(), c.key());
}

// A second sticker leaves the first one's delegate where it was, settled;
// taking the first away leaves the second alone.
void MischiefTest::aTapMovesOnlyItsOwnSticker()
{
    MischiefPage p;
    QVERIFY(p.open());
    p.random.script({0.5, 0.5, 0.5, 0.1, 0.2, 0.3});
    p.tap(u"01-binoculars"_s);
    p.ui.advance(1.0);
    QPointer<QQuickItem> first = p.sticker(u"01-binoculars"_s);
    QVERIFY(first);
    QCOMPARE(first->opacity(), 1.0);
    const QPointF where = first->position();

    p.tap(Art::all()[1]);
    p.ui.advance(0.05);
    QPointer<QQuickItem> second = p.sticker(Art::all()[1]);
    QVERIFY(second);
    QVERIFY(first);
    QCOMPARE(p.sticker(u"01-binoculars"_s), first.data());
    QCOMPARE(first->opacity(), 1.0);
    QCOMPARE(first->scale(), 1.0);
    QCOMPARE(first->position(), where);
    QVERIFY(second->opacity() < 1.0);
    p.ui.advance(1.0);

    p.tap(u"01-binoculars"_s);
    p.ui.advance(0.05);
    QVERIFY(first && first->opacity() < 1.0);
    QCOMPARE(second->opacity(), 1.0);
    QCOMPARE(second->scale(), 1.0);
    p.ui.advance(1.0);
    QVERIFY(!p.sticker(u"01-binoculars"_s));
    QCOMPARE(p.sticker(Art::all()[1]), second.data());
    QCOMPARE(p.chapter()->stickers()->count(), 1);
}

// A sticker grows from nearly nothing past its size and back on the tap's
// spring, while its opacity rises to full and stays there.
void MischiefTest::stickersGrowOnTheSpringAndNeverGlowPastFull()
{
    MischiefPage p;
    QVERIFY(p.open());
    p.tap(u"01-binoculars"_s);
    QQuickItem* s = p.sticker(u"01-binoculars"_s);
    QVERIFY(s);
    QVERIFY(s->scale() > 0 && s->scale() < 0.01);
    double widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        p.ui.advance(0.016);
        const double presence = s->property("presence").toDouble();
        widest = std::max(widest, s->scale());
        QVERIFY(s->opacity() <= 1.0);
        if (presence >= 1.0)
            QCOMPARE(s->opacity(), 1.0);
    }
    QVERIFY2(widest > 1.01, qPrintable(QString::number(widest)));
    QCOMPARE(s->scale(), 1.0);

    // Turned by its draw, its centre at the fractions plus 55.
    QQuickItem* board = p.item(u"board"_s);
    const Sticker placed = p.chapter()->board().first();
    QCOMPARE(s->rotation(), placed.r);
    QVERIFY(qAbs(s->x() + s->width() / 2 - (board->width() * placed.x + 55)) < 1e-6);
    QVERIFY(qAbs(s->y() + s->height() / 2 - (board->height() * placed.y + 55)) < 1e-6);
}

// "Peel Them All" empties the board on the default curve: every sticker
// leaves with it, the calm note returns and the button goes.
void MischiefTest::peelTakesThemAllOnTheDefaultCurve()
{
    MischiefPage p;
    QVERIFY(p.open());
    for (const QString& file : Art::all().mid(0, 3))
        p.tap(file);
    QCOMPARE(p.chapter()->boardChange(), Curve::spring(0.5, 0.7));
    p.ui.advance(1.0);

    p.ui.click(p.item(u"peel"_s));
    QVERIFY(p.chapter()->empty());
    QCOMPARE(p.chapter()->boardChange(), Curve::standard());
    p.ui.advance(0.1);
    QCOMPARE(p.chapter()->stickers()->count(), 3); // still leaving
    for (const QString& file : Art::all().mid(0, 3))
        QVERIFY(p.sticker(file)->opacity() < 1.0);
    p.ui.advance(1.2);
    QCOMPARE(p.chapter()->stickers()->count(), 0);
    QVERIFY(p.item(u"calmNote"_s)->isVisible());
    QVERIFY(!p.item(u"peel"_s)->isVisible());
    QVERIFY(near(p.cellFill(Art::all()[0]), Tokens::soft()));

    // Nothing left to peel: a second press changes nothing.
    const Curve before = p.chapter()->boardChange();
    p.chapter()->peel();
    QCOMPARE(p.chapter()->boardChange(), before);
}

void MischiefTest::everyCellRoseWithAllThirtyFive()
{
    ScriptedRandom random({0.3});
    CountedIds ids;
    Comm comm({&systemClock(), &systemScheduler(), &random, &ids});
    Chapter chapter;
    chapter.setComm(&comm);
    QSignalSpy board(&chapter, &Chapter::boardChanged);
    for (const QString& file : Chapter::sheet())
        chapter.toggle(file);
    QCOMPARE(chapter.count(), 35);
    QCOMPARE(board.count(), 35);
    QCOMPARE(chapter.stuck(), QList<bool>(35, true));
    QVERIFY(chapter.isThemePark());
    QCOMPARE(chapter.stickers()->count(), 35);

    // Every one of them keyed apart, though all landed on the same spot.
    QSet<QString> keys;
    for (const Sticker& s : chapter.board())
        keys.insert(s.key());
    QCOMPARE(keys.size(), 35);

    chapter.toggle(Chapter::sheet()[7]);
    QList<bool> stuck(35, true);
    stuck[7] = false;
    QCOMPARE(chapter.stuck(), stuck);
}

void MischiefTest::placesMarkWhatIsAllowed()
{
    const QVariantList rows = Chapter::places();
    QCOMPARE(rows.size(), 10);
    for (const QVariant& row : rows) {
        const auto p = row.value<Place>();
        QCOMPARE(p.mark, p.allowed ? u"\u2713"_s : u"\u2715"_s);
        QCOMPARE(p.markColor, p.allowed ? Tokens::success() : Tokens::error());
        QCOMPARE(p.textColor, p.allowed ? Tokens::ink() : Tokens::slate());
    }
    QCOMPARE(rows[4].value<Place>().place, u"A chapter opener"_s);
    QVERIFY(!rows[5].value<Place>().allowed);
}

QTEST_MAIN(MischiefTest)
#include "tst_mischief.moc"
