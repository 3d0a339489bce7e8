// Every page of the book, opened in the real window with the real router,
// must come up without a single complaint from the QML engine: a binding to
// a missing property or a type that failed to load only shows at run time.
// And every page looks the same however the reader reaches it: shown at once,
// or built ahead, hidden, and turned to later, which is how a reader who
// clicks through the book meets every page but the first.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/app/router.h"
#include "Guidemark/shell/app/startup.h"

#include "bookwindow.h"
#include "settledpages.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

// Any warning at all, from the engine or from us, fails the test it came in.
void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

} // namespace

class Pages : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void everyPageOpensCleanly_data();
    void everyPageOpensCleanly();
    void thePagesFollowEachOther_data();
    void thePagesFollowEachOther();
    void everyPageLooksTheSameHoweverItIsReached_data();
    void everyPageLooksTheSameHoweverItIsReached();
    void tabShowsWhereTheKeyboardIs_data();
    void tabShowsWhereTheKeyboardIs();
    void everyPageSettlesBelowTheLeastSize_data();
    void everyPageSettlesBelowTheLeastSize();

private:
    static void settle(testing::BookWindow& o);

    // One reader's visit, shared by the rows, as a reader turns page after page.
    std::unique_ptr<testing::PageTour> m_tour;
};

void Pages::cleanupTestCase()
{
    m_tour.reset();
}

void Pages::settle(testing::BookWindow& o)
{
    // Let the entrance steps and the first frames run.
    for (int i = 0; i < 5; ++i) {
        o.time.advance(0.5);
        QCoreApplication::processEvents();
        o.window->grabWindow();
    }
}

void Pages::everyPageOpensCleanly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("motion");
    QTest::newRow("home") << u"home"_s << u"expressive"_s;
    QTest::newRow("home, static") << u"home"_s << u"static"_s;
    QTest::newRow("outside the table") << u"nowhere"_s << u"subtle"_s;
    for (const ChapterMeta& chapter : chapters())
        QTest::addRow("%s", qPrintable(chapter.slug)) << chapter.slug << u"subtle"_s;
}

void Pages::everyPageOpensCleanly()
{
    QFETCH(QString, page);
    QFETCH(QString, motion);
    failOnAnyWarning();
    testing::BookWindow o(page, motion);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    settle(o);
    // The store's surfaces too: bubbles over the page, then an incident.
    seed(*o.book, u"bubbles"_s);
    settle(o);
    seed(*o.book, u"incident"_s);
    settle(o);
}

void Pages::thePagesFollowEachOther_data()
{
    QTest::addColumn<bool>("buildAhead");
    QTest::newRow("each built as it is turned to") << false;
    QTest::newRow("built ahead, hidden") << true;
}

// Through every page and back: each page left is torn down (hidden, when
// built ahead) while the next one comes, which the sanitizers watch too.
void Pages::thePagesFollowEachOther()
{
    QFETCH(bool, buildAhead);
    failOnAnyWarning();
    testing::BookWindow o(u"home"_s, u"expressive"_s, Router(), buildAhead);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    QStringList turns;
    for (const ChapterMeta& chapter : chapters())
        turns << chapter.slug;
    for (auto back = chapters().crbegin() + 1; back != chapters().crend(); ++back)
        turns << back->slug;
    turns << u"home"_s;
    for (const QString& page : std::as_const(turns)) {
        o.book->setPage(page);
        settle(o);
    }
}

void Pages::everyPageLooksTheSameHoweverItIsReached_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("home") << u"home"_s;
    for (const Route& route : writtenChapters())
        QTest::addRow("%s", qPrintable(route.slug)) << route.slug;
}

void Pages::everyPageLooksTheSameHoweverItIsReached()
{
    QFETCH(QString, page);
    const testing::Screens atOnce = testing::shownAtOnce(page);
    if (!m_tour)
        m_tour = std::make_unique<testing::PageTour>();
    const testing::Screens turnedTo = m_tour->turnTo(page);
    const QString differs = testing::difference(atOnce, turnedTo, u"guidemark-"_s + page);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void Pages::tabShowsWhereTheKeyboardIs_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("home") << u"home"_s;
    for (const ChapterMeta& chapter : chapters())
        QTest::addRow("%s", qPrintable(chapter.slug)) << chapter.slug;
}

// Tab walks the whole window, sidebar and page, and Shift+Tab walks it back
// the same way: every control it reaches shows the one focus ring, its own,
// and nothing else shows one; a text field, an editor and the select show
// focus in their own look instead. Before the first key no ring shows at all.
// After each key the focused control stands whole in sight of the page (or
// the sidebar) it scrolls in, and Tab through an editor types nothing.
void Pages::tabShowsWhereTheKeyboardIs()
{
    QFETCH(QString, page);
    testing::BookWindow o(page, u"subtle"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    settle(o);

    std::function<void(QQuickItem*, QList<QQuickItem*>&)> rings = [&](QQuickItem* from, QList<QQuickItem*>& found) {
        if (!from->isVisible())
            return;
        if (QByteArray(from->metaObject()->className()).startsWith("OFocusRing"))
            found << from;
        for (QQuickItem* child : from->childItems())
            rings(child, found);
    };
    auto shown = [&] {
        QList<QQuickItem*> found;
        rings(o.window->contentItem(), found);
        return found;
    };
    std::function<void(QQuickItem*, QStringList&)> edited = [&](QQuickItem* from, QStringList& texts) {
        if (from->inherits("QQuickTextEdit"))
            texts << from->property("text").toString();
        for (QQuickItem* child : from->childItems())
            edited(child, texts);
    };
    auto editorTexts = [&] {
        QStringList texts;
        edited(o.window->contentItem(), texts);
        return texts;
    };
    const QStringList typed = editorTexts();
    QVERIFY2(shown().isEmpty(), "a ring before the keyboard was used");

    auto describe = [](QQuickItem* focus) {
        return QString::fromLatin1(focus->metaObject()->className()) + u" \""_s + focus->objectName() + u"\" \""_s +
               focus->property("text").toString() + u'"';
    };
    // What of the control can show (a view it sits in clips it) lies within
    // the view that scrolls it.
    // The item's own box: a text field's bounding rectangle is only its
    // text, and an empty one's only its caret.
    const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); };
    auto inSight = [&box](QQuickItem* focus) -> QString {
        QRectF part = box(focus);
        QQuickItem* scroller = nullptr;
        QRectF clipped = part;
        for (QQuickItem* up = focus->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable")) {
                scroller = up;
                part = clipped;
            }
            if (up->clip())
                clipped &= box(up);
        }
        if (!scroller)
            return {};
        const QRectF view = box(scroller).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (part.isEmpty() || !view.contains(part))
            return u"stands at %1..%2 beside a view of %3..%4"_s.arg(part.top()).arg(part.bottom()).arg(view.top()).arg(
                view.bottom());
        return {};
    };
    auto check = [&](QQuickItem* focus) {
        const bool ownLook = focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit") ||
                             focus->inherits("QQuickComboBox");
        const QList<QQuickItem*> lit = shown();
        const QString where = describe(focus);
        if (ownLook) {
            QVERIFY2(lit.isEmpty(), qPrintable(where + u" shows a ring besides its own look"_s));
        } else {
            QVERIFY2(lit.size() == 1, qPrintable(where + u": %1 rings shown"_s.arg(lit.size())));
            QVERIFY2(focus->isAncestorOf(lit.first()), qPrintable(where + u": the ring shown is another's"_s));
        }
        const QString away = inSight(focus);
        QVERIFY2(away.isEmpty(), qPrintable(where + u" "_s + away));
    };

    QList<QQuickItem*> forwards;
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(o.window.get(), Qt::Key_Tab);
        o.advance(0.3);
        QQuickItem* focus = o.window->activeFocusItem();
        QVERIFY(focus);
        QVERIFY2(forwards.isEmpty() || focus != forwards.last(), qPrintable(describe(focus) + u" keeps Tab"_s));
        if (!forwards.isEmpty() && focus == forwards.first())
            break;
        forwards << focus;
        check(focus);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(forwards.size() > 13, "Tab goes past the sidebar into the page");

    // Back from the first, round to the last, and on back to the first:
    // the same stops in the other order.
    QList<QQuickItem*> backwards;
    for (qsizetype i = 0; i < forwards.size(); ++i) {
        QTest::keyClick(o.window.get(), Qt::Key_Backtab);
        o.advance(0.3);
        QQuickItem* focus = o.window->activeFocusItem();
        QVERIFY(focus);
        backwards.prepend(focus);
        check(focus);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(backwards, forwards);
    QCOMPARE(editorTexts(), typed);
}

void Pages::everyPageSettlesBelowTheLeastSize_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("home") << u"home"_s;
    for (const ChapterMeta& chapter : chapters())
        QTest::addRow("%s", qPrintable(chapter.slug)) << chapter.slug;
}

// Without a window manager nothing holds the window to its least size: a
// layout that cannot fit still settles, with no binding that loops. Texts
// narrowed below a glyph's width are where that used to go wrong, so the
// window narrows in steps down to a sliver.
void Pages::everyPageSettlesBelowTheLeastSize()
{
    QFETCH(QString, page);
    failOnAnyWarning();
    testing::BookWindow o(page, u"subtle"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    settle(o);
    for (int width = 950; width >= 170; width -= 30) {
        o.window->resize(width, 480);
        o.advance(0.1);
    }
    QVERIFY(o.window->width() < 980);
    settle(o);
}

QTEST_MAIN(Pages)
#include "tst_pages.moc"
