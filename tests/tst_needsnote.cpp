// The needs-you note over the store's needs: each need gets its row once and
// keeps it while others arrive and settle, however often the question that
// raises them is asked and answered.

#include "Guidemark/chapters/communication/communication.h"
#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/app/environment.h"
#include "Guidemark/shell/app/router.h"
#include "OrmselUI/design/tokens.h"
#include "manualtime.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::communication;
using namespace Qt::StringLiterals;

namespace {

// The note alone on a page, over the book's store.
struct NotePage {
    testing::ManualTime time;
    testing::ScriptedRandom random{{0.9, 0.5}};
    testing::QuickHarness ui;
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(&random), Router()}};

    NotePage() { Book::attach(ui.engine(), book); }
    bool open()
    {
        return ui.load(R"(
            import QtQuick
            import Guidemark
            import Guidemark.chapters.communication
            Item {
                width: 420; height: 900
                NeedsNote { objectName: "note"; x: 50; y: 50; needs: Book.comm.needsModel }
            }
        )");
    }
    QQuickItem* rows() const { return ui.item(u"rows"_s); }
    QQuickItem* row(int index) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(rows(), "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }
};

} // namespace

class NeedsNoteTest : public QObject {
    Q_OBJECT
private slots:
    void aRowKeepsItsDelegateWhileOthersCome();
    void askingAndAnsweringAgainAndAgainAddsOneRowEachTime();
};

void NeedsNoteTest::aRowKeepsItsDelegateWhileOthersCome()
{
    NotePage p;
    Comm& comm = *p.book.comm();
    comm.need(u"Approve v1.14"_s);
    QVERIFY(p.open());
    QQuickItem* first = p.row(0);
    QVERIFY(first);
    QSignalSpy added(p.rows(), SIGNAL(itemAdded(int, QQuickItem*)));
    QSignalSpy removed(p.rows(), SIGNAL(itemRemoved(int, QQuickItem*)));

    const int second = comm.need(u"Pick a data model"_s).id;
    QCOMPARE(added.size(), 1);
    QCOMPARE(p.row(0), first);
    QCOMPARE(p.ui.item(u"headline"_s)->property("text").toString(), u"Talo, we need you\nfor 2 things."_s);

    // Settling changes the row in place: ticked, struck, slate.
    comm.settle(second);
    QCOMPARE(p.row(0), first);
    QCOMPARE(added.size(), 1);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(p.ui.item(u"headline"_s)->property("text").toString(), u"Talo, we need you\nfor 1 thing."_s);
    QQuickItem* label = p.row(1)->childItems().at(1);
    QCOMPARE(label->property("color").value<QColor>(), Tokens::slate());
    QVERIFY(label->property("strikethrough").toBool());

    // With nothing open the rows step aside for the hammock, and come back
    // as they were.
    comm.settle(comm.needs().first().id);
    QVERIFY(p.ui.item(u"calm"_s)->isVisible());
    QVERIFY(!first->isVisible());
    comm.need(u"Name the release"_s);
    QVERIFY(first->isVisible());
    QCOMPARE(p.row(0), first);
    QCOMPARE(added.size(), 2);
    QCOMPARE(removed.size(), 0);
}

// Each ask leaves one more need (nothing settles it) and the note makes one
// delegate for it: 200 asks, 200 delegates, not one per row per ask.
void NeedsNoteTest::askingAndAnsweringAgainAndAgainAddsOneRowEachTime()
{
    NotePage p;
    Comm& comm = *p.book.comm();
    Chapter chapter;
    chapter.setComm(&comm);
    QVERIFY(p.open());
    QSignalSpy added(p.rows(), SIGNAL(itemAdded(int, QQuickItem*)));
    QSignalSpy removed(p.rows(), SIGNAL(itemRemoved(int, QQuickItem*)));

    QQuickItem* first = nullptr;
    for (int ask = 1; ask <= 200; ++ask) {
        chapter.askPlaqo();
        const Ack question = comm.items().last();
        QCOMPARE(question.stakes, Stakes::Decision);
        comm.press(question.id, 0);
        // Runs the answer the press queued, without drawing the page in between.
        QCoreApplication::sendPostedEvents(&comm, QEvent::MetaCall);
        p.time.advance(kLowLifetime + 0.3); // the answer's bubble leaves
        QCOMPARE(added.size(), ask);
        if (!first)
            first = p.row(0);
    }
    QVERIFY(comm.items().isEmpty());
    QCOMPARE(removed.size(), 0);
    QCOMPARE(p.rows()->property("count").toInt(), 200);
    QCOMPARE(p.row(0), first);
}

QTEST_MAIN(NeedsNoteTest)
#include "tst_needsnote.moc"
