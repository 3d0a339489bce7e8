// Every route of the book opened in the real window: the page it shows must
// be its own chapter's, by the window's title, the kicker over the title and
// the neighbours the pager leads to. A route whose slug is not a chapter's,
// or whose page shows anything else, fails under that route's name.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/app/router.h"

#include "bookwindow.h"
#include "items.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

class Routes : public QObject {
    Q_OBJECT
private slots:
    void everyRouteIsAWrittenChapterOnce();
    void everyRouteShowsItsChapter_data();
    void everyRouteShowsItsChapter();
};

void Routes::everyRouteIsAWrittenChapterOnce()
{
    QSet<QString> seen;
    for (const Route& route : writtenChapters()) {
        QVERIFY2(chapter(route.slug), qPrintable(u"route \""_s + route.slug + u"\" names no chapter"_s));
        QVERIFY2(!seen.contains(route.slug), qPrintable(u"route \""_s + route.slug + u"\" is there twice"_s));
        seen.insert(route.slug);
        QVERIFY2(QFile::exists(u":"_s + route.view.path()), qPrintable(route.view.toString()));
    }
    QVERIFY(QFile::exists(u":"_s + Router::home().path()));
}

void Routes::everyRouteShowsItsChapter_data()
{
    QTest::addColumn<QString>("slug");
    for (const Route& route : writtenChapters())
        QTest::addRow("%s", qPrintable(route.slug)) << route.slug;
}

void Routes::everyRouteShowsItsChapter()
{
    QFETCH(QString, slug);
    const ChapterMeta* row = chapter(slug);
    QVERIFY2(row, "the route's slug names no chapter of the table");

    testing::BookWindow o(slug, u"static"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    o.advance(0.5);
    QCOMPARE(o.window->title(), row->title);

    auto* page = o.item(u"router"_s)->property("currentItem").value<QQuickItem*>();
    QVERIFY2(page, "the route's page did not build");
    QCOMPARE(page->property("slug").toString(), slug);
    QQuickItem* shown = testing::findItem(page, u"kicker"_s);
    QVERIFY2(shown, "the page shows no kicker");
    QCOMPARE(shown->property("text").toString(), kicker(*row));

    const PagerLink previous = pagerLink(slug, true);
    const PagerLink next = pagerLink(slug, false);
    QCOMPARE(testing::visibleTexts(testing::findItem(page, u"previous"_s)), (QStringList{previous.mono, previous.title}));
    QCOMPARE(testing::visibleTexts(testing::findItem(page, u"next"_s)), (QStringList{next.mono, next.title}));
    QVERIFY(o.item(u"row-"_s + slug)->property("on").toBool());
}

QTEST_MAIN(Routes)
#include "tst_routes.moc"
