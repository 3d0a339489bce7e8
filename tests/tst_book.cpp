// The book's state from its environment and user defaults, the chapter table
// and the rules drawn from it, and start-up with its demonstration events.

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/app/startup.h"
#include "OrmselCore/text.h"
#include "manualtime.h"

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ormsel;
using ormsel::testing::ManualTime;

using Variables = QHash<QString, QString>;

// Qt Test runs each private slot as one test, and a slot ending in _data fills the row table for
// the slot of the same name. The first group covers the book's state, its chapter rules and its
// router. The second starts the application the way it really runs: a real child process, or
// start() with manual time.
class BookTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromEnvironmentAndDefaults_data();
    void startsFromEnvironmentAndDefaults();
    void everyMotionAssignmentIsStoredAtOnce();
    void aMotionThatCannotBeSavedIsSaidOnceAndHolds_data();
    void aMotionThatCannotBeSavedIsSaidOnceAndHolds();
    void aFileThatWasNotSettingsIsReplacedWithoutANotice_data();
    void aFileThatWasNotSettingsIsReplacedWithoutANotice();
    void theChapterTable();
    void windowTitle_data();
    void windowTitle();
    void pager_data();
    void pager();
    void theViewFallsBackToHome();

    void withoutADisplayTheBookSaysSo_data();
    void withoutADisplayTheBookSaysSo();
    void startUpSchedulesNothingWithoutDemo();
    void aViewWithoutABookSaysItMadeOne();
    void bubblesSeedTheCorner();
    void anyOtherDemoOpensAnIncident_data();
    void anyOtherDemoOpensAnIncident();
};

// Each row gives the environment, the raw value stored under the motion key (an invalid QVariant
// stores nothing), and the page and motion the book should start with.
void BookTest::startsFromEnvironmentAndDefaults_data()
{
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("page");
    QTest::addColumn<Motion>("motion");

    QTest::newRow("nothing set") << Variables{} << QVariant() << u"home"_s << Motion::Expressive;
    QTest::newRow("a chapter to start on") << Variables{{u"SNAP_PAGE"_s, u"colour"_s}} << QVariant() << u"colour"_s
                                           << Motion::Expressive;
    // A variable that is set but holds a null string is passed through as the page rather than
    // replaced with home.
    QTest::newRow("an empty page is still given") << Variables{{u"SNAP_PAGE"_s, QString()}} << QVariant() << QString()
                                                  << Motion::Expressive;
    QTest::newRow("a page outside the table is kept")
        << Variables{{u"SNAP_PAGE"_s, u"nowhere"_s}} << QVariant() << u"nowhere"_s << Motion::Expressive;
    QTest::newRow("subtle") << Variables{} << QVariant(u"subtle"_s) << u"home"_s << Motion::Subtle;
    QTest::newRow("static") << Variables{} << QVariant(u"static"_s) << u"home"_s << Motion::Static;
    // Motion words match by exact case, and only string values count. A capitalised word, an int
    // and a string list all fall back to Expressive, like an unset key.
    QTest::newRow("a capital names no motion") << Variables{} << QVariant(u"Subtle"_s) << u"home"_s << Motion::Expressive;
    QTest::newRow("a number names no motion") << Variables{} << QVariant(2) << u"home"_s << Motion::Expressive;
    QTest::newRow("a list is not a string") << Variables{} << QVariant(QStringList{u"static"_s, u"subtle"_s})
                                            << u"home"_s << Motion::Expressive;
}

void BookTest::startsFromEnvironmentAndDefaults()
{
    QFETCH(Variables, environment);
    QFETCH(QVariant, stored);
    QFETCH(QString, page);
    QFETCH(Motion, motion);

    // Each row gets its own temporary directory, so rows never see each other's defaults file.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.ini"_s);
    {
        QSettings before(file, QSettings::IniFormat);
        if (stored.isValid())
            before.setValue(Book::kMotionKey, stored);
    }
    // These are the file's raw bytes before the book exists, or an empty array when no file was
    // written. The last comparison checks them byte for byte.
    const QByteArray onDisk = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QSettings defaults(file, QSettings::IniFormat);
    // The setup takes the environment, the defaults to read and write, an empty complaint
    // callback, and a router with no routes.
    Book book(BookSetup{fixedEnvironment(environment), &defaults, {}, Router()});
    QCOMPARE(book.page(), page);
    // QCOMPARE treats a null and an empty QString as equal, so whether the page is null is checked
    // separately.
    QCOMPARE(book.page().isNull(), page.isNull());
    QCOMPARE(book.motion(), motion);
    QVERIFY(book.comm()->items().isEmpty());

    // Starting writes nothing: the value given at creation is not stored.
    defaults.sync();
    // Syncing first means any write the book had queued would now show up in the bytes read back.
    QFile after(file);
    QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), onDisk);
}

void BookTest::everyMotionAssignmentIsStoredAtOnce()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.ini"_s);
    QSettings defaults(file, QSettings::IniFormat);
    Book book(BookSetup{fixedEnvironment({}), &defaults, {}, Router()});
    // Each call opens a separate QSettings on the same file, so it shows what reached the disk
    // rather than the book's own object.
    const auto onDisk = [&] { return QSettings(file, QSettings::IniFormat).value(Book::kMotionKey); };

    // A motion is stored as its lowercase word, so Static is written as "static".
    book.setMotion(Motion::Static);
    QCOMPARE(onDisk(), QVariant(u"static"_s));
    QCOMPARE(book.motion(), Motion::Static);

    // The motion already set is written again.
    QSettings(file, QSettings::IniFormat).remove(Book::kMotionKey);
    // The key is removed through another object and `defaults` is synced, so the second assignment
    // below must write even though the motion does not change.
    defaults.sync();
    QVERIFY(!onDisk().isValid());
    book.setMotion(Motion::Static);
    QCOMPARE(onDisk(), QVariant(u"static"_s));

    // A word that names no motion changes and writes nothing.
    QVERIFY(!book.setProperty("motion", u"expressive"_s));
    QCOMPARE(book.motion(), Motion::Static);
    QCOMPARE(onDisk(), QVariant(u"static"_s));
}

// Each row names a path under the temporary directory that blocks the defaults file, and the
// reason text the complaint must contain.
void BookTest::aMotionThatCannotBeSavedIsSaidOnceAndHolds_data()
{
    // Permission bits stop no one who runs as root (as CI does), so every
    // row is a path that no one can write.
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("why");
    QTest::newRow("its folder is a file") << u"config"_s << u"config is a file, not a folder"_s;
    QTest::newRow("a folder stands at the file") << u"config/defaults.ini"_s
                                                 << u"a folder stands where the file should be"_s;
}

void BookTest::aMotionThatCannotBeSavedIsSaidOnceAndHolds()
{
    QFETCH(QString, blocked);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"config/defaults.ini"_s);
    // A path ending in .ini becomes a folder made by mkpath, so a folder sits where the file
    // should be. Otherwise an empty file named config is created, so the folder holding the file
    // cannot exist.
    if (blocked.endsWith(u".ini"))
        QVERIFY(QDir(dir.path()).mkpath(blocked));
    else
        QVERIFY(QFile(dir.filePath(blocked)).open(QIODevice::WriteOnly));

    QSettings defaults(file, QSettings::IniFormat);
    QStringList said;
    BookSetup setup{fixedEnvironment({}), &defaults, {}, Router()};
    // Every complaint line the book sends is collected here instead of going to its default
    // output.
    setup.complain = [&said](const QString& line) { said << line; };
    Book book(std::move(setup));

    book.setMotion(Motion::Static);
    // A save that fails does not undo the change: the motion still takes the new value in memory.
    QCOMPARE(book.motion(), Motion::Static);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(file) && said.first().contains(why), qPrintable(said.first()));
    book.setMotion(Motion::Subtle);
    QCOMPARE(book.motion(), Motion::Subtle);
    // The second failed save adds no line, so a save failure is reported only the first time.
    QCOMPARE(said.size(), 1);
}

// Each row gives the bytes the file holds before it is read, whether the file is swapped for a
// folder after reading, and the expected notice (an empty string means no notice).
void BookTest::aFileThatWasNotSettingsIsReplacedWithoutANotice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("folderAfterReading");
    QTest::addColumn<QString>("said");

    // The generator is seeded, so the 3000 bytes of noise are the same on every run. The loop
    // fills every byte that Qt::Uninitialized left unset.
    QByteArray noise(3000, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("NULs without a section") << QByteArray(64, '\0') << false << QString();
    QTest::newRow("random bytes") << noise << false << QString();
    // A write that fails after such a read says why it failed, not what the
    // file was when it was read.
    QTest::newRow("a folder in its place by the time it is written")
        << QByteArray(64, '\0') << true << u"a folder stands where the file should be"_s;
}

void BookTest::aFileThatWasNotSettingsIsReplacedWithoutANotice()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, folderAfterReading);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.ini"_s);
    {
        QFile corrupt(file);
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write(before);
    }
    QSettings defaults(file, QSettings::IniFormat);
    // This is a precondition of the test: QSettings finds no motion in the damaged file and
    // reports FormatError.
    QVERIFY(!defaults.value(Book::kMotionKey).isValid());
    QCOMPARE(defaults.status(), QSettings::FormatError);
    // The swap happens after QSettings has read the file, so only the later write can fail.
    if (folderAfterReading)
        QVERIFY(QFile::remove(file) && QDir(dir.path()).mkdir(u"defaults.ini"_s));

    QStringList notices;
    BookSetup setup{fixedEnvironment({}), &defaults, {}, Router()};
    setup.complain = [&notices](const QString& line) { notices << line; };
    Book book(std::move(setup));
    // Unreadable defaults give the same starting motion as no defaults at all.
    QCOMPARE(book.motion(), Motion::Expressive);
    book.setMotion(Motion::Static);
    book.setMotion(Motion::Subtle);
    QCOMPARE(book.motion(), Motion::Subtle);

    // With no notice expected, the damaged file is replaced by a valid INI file whose motion is
    // the last one set, and it reads back without error.
    if (said.isEmpty()) {
        QCOMPARE(notices, QStringList());
        const QSettings onDisk(file, QSettings::IniFormat);
        QCOMPARE(onDisk.value(Book::kMotionKey), QVariant(u"subtle"_s));
        QCOMPARE(onDisk.status(), QSettings::NoError);
    } else {
        // A failed write gives exactly one notice. It names the write's own reason and not the
        // earlier format error.
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(said), qPrintable(notices.first()));
        QVERIFY2(!notices.first().contains(u"not a settings file"_s), qPrintable(notices.first()));
    }
}

void BookTest::theChapterTable()
{
    // The table has twelve entries. Each num equals pad2 of its 1-based position, so index 5 gives
    // the "06" seen in the colour kicker.
    QCOMPARE(chapters().size(), std::size_t(12));
    // Collecting the slugs into a set proves they are unique. chapterIndex must return each
    // entry's own position.
    QSet<QStringView> slugs;
    for (std::size_t i = 0; i < chapters().size(); ++i) {
        QCOMPARE(chapters()[i].num, text::pad2(int(i) + 1));
        slugs.insert(chapters()[i].slug);
        QCOMPARE(chapterIndex(chapters()[i].slug), std::optional<qsizetype>(qsizetype(i)));
    }
    QCOMPARE(slugs.size(), 12);
    // chapter() looks an entry up by slug and gives nothing for home, because home is not a
    // chapter.
    QCOMPARE(chapter(u"mischief")->title, u"Controlled mischief");
    // The menu title joins num and title with a space, and the kicker joins them with a middle
    // dot.
    QCOMPARE(menuTitle(*chapter(u"mischief")), u"10 Controlled mischief"_s);
    QCOMPARE(kicker(*chapter(u"colour")), u"06 \u00B7 Colour"_s);
    QVERIFY(!chapter(u"home"));
}

// Home has the book's own title, and a chapter slug has that chapter's title. Any other page,
// including a null page or a slug with different case, gives an empty title.
void BookTest::windowTitle_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("home") << u"home"_s << u"Ormsel \u2014 Guidemark"_s;
    QTest::newRow("a chapter") << u"mischief"_s << u"Controlled mischief"_s;
    QTest::newRow("a slug outside the table") << u"nowhere"_s << QString();
    QTest::newRow("an empty page") << QString() << QString();
    QTest::newRow("a capital is another slug") << u"Colour"_s << QString();
}

void BookTest::windowTitle()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QCOMPARE(ormsel::windowTitle(page), title);
    // A book with no defaults object can still be built. Its title must match the free function
    // for the page taken from SNAP_PAGE.
    Book book(BookSetup{fixedEnvironment({{u"SNAP_PAGE"_s, page}}), nullptr, {}, Router()});
    QCOMPARE(book.title(), title);
}

// prev selects the link backward. The ends wrap to home: before the first chapter the label is "←
// 00", and after the last it is "home →". In between, the label is the neighbour's num with an
// arrow.
void BookTest::pager_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<PagerLink>("link");
    QTest::newRow("before the first chapter lies the book")
        << u"character"_s << true << PagerLink{u"\u2190 00"_s, u"The book"_s, u"home"_s};
    QTest::newRow("after the first, the second") << u"character"_s << false
                                                 << PagerLink{u"02 \u2192"_s, u"Communication"_s, u"communication"_s};
    QTest::newRow("before the last, the eleventh")
        << u"products"_s << true << PagerLink{u"\u2190 11"_s, u"Agents"_s, u"agents"_s};
    QTest::newRow("after the last lies the book")
        << u"products"_s << false << PagerLink{u"home \u2192"_s, u"Back to the book"_s, u"home"_s};
    // Layout's next link is mischief, which is numbered 10, so layout sits ninth.
    QTest::newRow("in the middle") << u"layout"_s << false
                                   << PagerLink{u"10 \u2192"_s, u"Controlled mischief"_s, u"mischief"_s};
}

void BookTest::pager()
{
    QFETCH(QString, slug);
    QFETCH(bool, prev);
    QFETCH(PagerLink, link);
    const PagerLink got = pagerLink(slug, prev);
    QCOMPARE(got.mono, link.mono);
    QCOMPARE(got.title, link.title);
    QCOMPARE(got.slug, link.slug);
}

void BookTest::theViewFallsBackToHome()
{
    // A route maps a slug to a path that view() turns into a qrc URL under Guidemark with .qml
    // added. Any slug without a route, including home and a null string, gives Router::home().
    const Router router({{u"colour"_s, u"chapters/colour/Colour"_s}});
    QCOMPARE(router.view(u"colour"), QUrl(u"qrc:/qt/qml/Guidemark/chapters/colour/Colour.qml"_s));
    for (const QString& slug : {u"home"_s, u"type"_s, u"nowhere"_s, QString()})
        QCOMPARE(router.view(slug), Router::home());

    // The book's view follows its page through the router it was given.
    Book book(BookSetup{fixedEnvironment({}), nullptr, {}, router});
    QCOMPARE(book.view(), Router::home());
    book.setPage(u"colour"_s);
    QCOMPARE(book.view(), router.view(u"colour"));
    // setPage changes the page without animation, while go records the curve it was given as the
    // pageChange. The view falls back to home for an unrouted slug.
    QVERIFY(!book.pageChange().animated());
    book.go(u"type"_s, Curve::spring(0.5, 0.85));
    QCOMPARE(book.view(), Router::home());
    QCOMPARE(book.pageChange(), Curve::spring(0.5, 0.85));
}

namespace {

// Start-up as the application runs it, with the time, environment and
// defaults of the test and the process's fonts left alone.
Book* startWith(QQmlEngine& engine, ManualTime& time, Variables environment)
{
    Launch launch;
    launch.environment = fixedEnvironment(std::move(environment));
    // Manual time supplies the services, so scheduled events fire only when the test advances the
    // clock.
    launch.services = time.services();
    // The window factory returns nullptr and font registration does nothing, so start() runs
    // without creating either.
    launch.window = [] { return nullptr; };
    launch.registerFonts = [] {};
    return start(engine, std::move(launch));
}

// Each ack gives its trace, or an empty string when it has none, so positions in the result match
// positions in the list.
QStringList traces(const QList<Ack>& acks)
{
    QStringList list;
    for (const Ack& ack : acks)
        list << ack.trace.value_or(QString());
    return list;
}

} // namespace

// Each row gives the DISPLAY value (null means unset), the phrase expected in the book's sentence,
// and a line Qt is expected to print (null means none).
void BookTest::withoutADisplayTheBookSaysSo_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("qtSaid");
    QTest::newRow("none named") << QString() << u"there is none here"_s << QString();
    // No server listens on so high a number here; what Qt said follows.
    QTest::newRow("one named that nothing answers") << u":4093"_s << u"none could be opened at DISPLAY=:4093"_s
                                                    << u"could not connect to display :4093"_s;
}

// The real executable runs as a child process, using the parent's environment with every variable
// that could choose a display removed.
void BookTest::withoutADisplayTheBookSaysSo()
{
    QFETCH(QString, display);
    QFETCH(QString, said);
    QFETCH(QString, qtSaid);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isNull())
        environment.insert(u"DISPLAY"_s, display);
    QProcess book;
    book.setProcessEnvironment(environment);
    book.start(QStringLiteral(GUIDEMARK_EXECUTABLE), {});
    // The process must finish within 60 seconds and exit normally with EXIT_FAILURE, not crash.
    QVERIFY(book.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(book.readAllStandardError());
    QCOMPARE(book.exitStatus(), QProcess::NormalExit);
    QCOMPARE(book.exitCode(), EXIT_FAILURE);
    const QString sentence = u"Guidemark needs a display to open its window and "_s + said +
                             u"; to take a picture instead, run it with QT_QPA_PLATFORM=offscreen "
                             "SNAP_FILE=/tmp/page.png.\n"_s;
    // With no display named, standard error holds exactly the one sentence. Otherwise the sentence
    // is followed by "Qt said:" and Qt's lines, each indented by two spaces.
    if (qtSaid.isNull()) {
        QCOMPARE(error, sentence);
        return;
    }
    QVERIFY2(error.startsWith(sentence + u"Qt said:\n"_s), qPrintable(error));
    QVERIFY2(error.contains(u"  "_s + qtSaid + u'\n'), qPrintable(error));
}

void BookTest::startUpSchedulesNothingWithoutDemo()
{
    QQmlEngine engine;
    ManualTime time;
    // start() attaches the book to the engine, so Book::of finds that same book.
    Book* book = startWith(engine, time, {{u"SNAP_PAGE"_s, u"voice"_s}});
    QCOMPARE(Book::of(&engine), book);
    QCOMPARE(book->page(), u"voice"_s);
    // Without SNAP_DEMO nothing is scheduled, and advancing ten seconds confirms that nothing
    // arrives or is logged.
    QCOMPARE(time.pending(), std::size_t(0));
    time.advance(10);
    QVERIFY(book->comm()->items().isEmpty());
    QVERIFY(book->comm()->log().isEmpty());
}

// A view made in an engine no book was attached to gets a book that
// remembers nothing, and standard error says so.
void BookTest::aViewWithoutABookSaysItMadeOne()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    // QTest fails the test if this info message is never emitted, so the message is part of what
    // is checked.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"no book was attached to this QML engine"_s));
    QQmlComponent component(&engine);
    // The inline QML reads Book.page, which forces a book to be made for an engine that had none.
    component.setData("import QtQuick\nimport Guidemark\nQtObject { property string page: Book.page }", QUrl());
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    // The book made on demand starts on home, and Book::of then finds it on the engine.
    QCOMPARE(view->property("page").toString(), u"home"_s);
    QVERIFY(Book::of(&engine));
}

void BookTest::bubblesSeedTheCorner()
{
    QQmlEngine engine;
    ManualTime time;
    const Comm& comm = *startWith(engine, time, {{u"SNAP_DEMO"_s, u"bubbles"_s}})->comm();

    // The clock is advanced in two steps so the check falls on both sides of 1.2 seconds. Nothing
    // is shown before that point, and all three bubbles appear at it.
    time.advance(1.19);
    QVERIFY(comm.items().isEmpty());
    time.advance(0.01);
    // Bubbles are listed in the order of their traces, and each one carries the stakes and author
    // the demo gave it.
    QCOMPARE(traces(comm.bubbles()), (QStringList{u"tr_0001"_s, u"tr_0005"_s, u"tr_0009"_s}));
    QCOMPARE(comm.bubbles()[0].stakes, Stakes::Low);
    QCOMPARE(comm.bubbles()[1].stakes, Stakes::Decision);
    QCOMPARE(comm.bubbles()[1].by.name, u"Claude"_s);
    QCOMPARE(comm.bubbles()[1].actionLabels(), (QStringList{u"Per Card"_s, u"Per Person"_s}));
    QCOMPARE(comm.bubbles()[2].stakes, Stakes::Failure);
    QCOMPARE(comm.bubbles()[2].by.code, u"KN"_s);
    QVERIFY(!comm.incident());
    // The demo opens no incident and leaves one entry in needs.
    QCOMPARE(comm.needs().size(), 1);
    // The log holds the release and the export failure, newest first.
    QCOMPARE(comm.log().size(), 2);
    QCOMPARE(comm.log()[0].trace, u"tr_0009"_s);
    QCOMPARE(comm.log()[1].trace, u"tr_0001"_s);

    // The release leaves by itself; the others stay. The seeding runs once.
    time.advance(3.4);
    // At 4.6 seconds in total, the low-stakes release has left by itself. Sixty seconds later the
    // other two remain, so the seeding did not run again and they do not expire.
    QCOMPARE(traces(comm.bubbles()), (QStringList{u"tr_0005"_s, u"tr_0009"_s}));
    time.advance(60);
    QCOMPARE(comm.bubbles().size(), 2);
}

// Only the exact word "bubbles" seeds bubbles. A different case, a null value or any other word
// opens the incident instead.
void BookTest::anyOtherDemoOpensAnIncident_data()
{
    QTest::addColumn<QString>("demo");
    QTest::newRow("a capital") << u"Bubbles"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("a word") << u"incident"_s;
}

void BookTest::anyOtherDemoOpensAnIncident()
{
    QFETCH(QString, demo);
    QQmlEngine engine;
    ManualTime time;
    Comm& comm = *startWith(engine, time, {{u"SNAP_DEMO"_s, demo}})->comm();
    // The incident appears after the same 1.2 seconds as the bubbles.
    time.advance(1.2);

    QVERIFY(comm.bubbles().isEmpty());
    const std::optional<Ack> incident = comm.incident();
    QVERIFY(incident);
    QCOMPARE(incident->text, u"Tibbet webhooks returning 502. Owner: Codex KN."_s);
    QCOMPARE(incident->actionLabels(), QStringList{u"Resolve"_s});
    // The next update is shown as the short time 900 seconds after the clock's current time.
    QCOMPARE(incident->nextUpdate, text::shortTime(time.now().addSecs(900)));

    // Running action 0 (Resolve) on the incident, then processing queued events, leaves no items.
    comm.run(incident->id, 0);
    QCoreApplication::processEvents();
    QVERIFY(comm.items().isEmpty());
}

// QTEST_MAIN supplies main() to run the tests. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(BookTest)
#include "tst_book.moc"
