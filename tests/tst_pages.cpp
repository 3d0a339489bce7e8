// Every page of the book, opened in the real window with the real router,
// must come up without a single complaint from the QML engine: a binding to
// a missing property or a type that failed to load only shows at run time.

#include "book.h"
#include "chapters.h"
#include "router.h"
#include "startup.h"

#include "manualtime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

QStringList g_complaints;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_complaints << message;
    g_previous(type, context, message);
}

} // namespace

class Pages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageOpensCleanly_data();
    void everyPageOpensCleanly();
    void thePagesFollowEachOther();

private:
    struct Opened {
        QTemporaryDir dir;
        std::unique_ptr<QSettings> defaults;
        testing::ManualTime time;
        std::unique_ptr<QQmlEngine> engine;
        Book* book = nullptr;
        std::unique_ptr<QQuickWindow> window;
    };
    void open(Opened& o, const QString& page, const QString& motion);
    static void settle(Opened& o);
};

void Pages::initTestCase()
{
    g_previous = qInstallMessageHandler(collect);
}

void Pages::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void Pages::open(Opened& o, const QString& page, const QString& motion)
{
    o.defaults = std::make_unique<QSettings>(o.dir.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    o.defaults->setValue(Book::kMotionKey, motion);
    o.engine = std::make_unique<QQmlEngine>();
    o.engine->addImportPath(u"qrc:/qt/qml"_s);
    o.book = new Book(BookSetup{fixedEnvironment({{u"SNAP_PAGE"_s, page}}), o.defaults.get(), o.time.services(),
                                Router()},
                      o.engine.get());
    Book::attach(*o.engine, *o.book);
    QQmlComponent component(o.engine.get(), kMainWindow);
    o.window.reset(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(o.window, qPrintable(component.errorString()));
    o.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
}

void Pages::settle(Opened& o)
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
    for (const ChapterMeta& chapter : CHAPTERS)
        QTest::addRow("%s", qPrintable(chapter.slug.toString())) << chapter.slug.toString() << u"subtle"_s;
}

void Pages::everyPageOpensCleanly()
{
    QFETCH(QString, page);
    QFETCH(QString, motion);
    g_complaints.clear();
    Opened o;
    open(o, page, motion);
    settle(o);
    // The store's surfaces too: bubbles over the page, then an incident.
    seed(*o.book, u"bubbles"_s);
    settle(o);
    seed(*o.book, u"incident"_s);
    settle(o);
    QVERIFY2(g_complaints.isEmpty(), qPrintable(g_complaints.join(u'\n')));
}

void Pages::thePagesFollowEachOther()
{
    g_complaints.clear();
    Opened o;
    open(o, u"home"_s, u"expressive"_s);
    for (const ChapterMeta& chapter : CHAPTERS) {
        o.book->setPage(chapter.slug.toString());
        settle(o);
    }
    o.book->setPage(u"home"_s);
    settle(o);
    QVERIFY2(g_complaints.isEmpty(), qPrintable(g_complaints.join(u'\n')));
}

QTEST_MAIN(Pages)
#include "tst_pages.moc"
