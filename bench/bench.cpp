// How long the book takes to show its first frame, side by side with a bare
// Qt Quick window; how long it takes to switch to each page and draw it; and
// what it holds in memory and spends at rest after a tour of every page. Run
// it by hand; it measures on the software renderer, and without a display on
// the offscreen platform. Run under a display (xvfb-run) for the tour on the
// windowing platform too.
//
// Each figure comes twice: as issue 22 measured it (first frame, pages built
// ahead in static motion, offscreen), and as a reader meets it: the default
// motion, the first frame in which the page's content is drawn (its entrance
// begun), visits that really are first, turns made before their page is built
// ahead, and rest once the last animation has ended.
//
// Goals, printed beside the figures: the home page's hero drawn within 2
// times the bare window; every page switch within one 60 Hz frame (16 ms),
// the worst within two, and an early turn's content within 50 ms; at most 120
// MB after visiting every page twice, peak 130 MB; no processor tick at rest.
//
// Last, the store: the same thousand questions asked, settled and logged on a
// store with ten questions open and on one with twenty thousand (goal: the
// second within 20 times the first, since a change should cost the same
// however long the lists are).
//
// `--start-up` runs the start-up alone, `--reader-switches` the reader's
// page switches alone and `--store` the store alone; with BENCH_TRACE=1 each
// turn prints the moments its frames are animated, synchronised, rendered and
// shown.

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/app/pagehost.h"
#include "Guidemark/shell/app/startup.h"
#include "OrmselUI/store/comm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ormsel;

namespace {

constexpr int kStartRounds = 10;
// Since main() began, for the book's own stages.
QElapsedTimer g_sinceMain;
double sinceMain() { return double(g_sinceMain.nsecsElapsed()) / 1e6; }
constexpr int kSwitchRounds = 7;
constexpr int kReaderRounds = 5;

// A thousand questions asked, settled and logged, on a store with `open`
// questions open already, in milliseconds.
double storeCost(int open)
{
    const CommEvent question{Subject::Pr, u"asked"_s, Source::Agent, Ask::Required, Outcome::Ok, u"#317"_s};
    const CommEvent fyi{Subject::Ci, u"finished"_s, Source::System, Ask::None, Outcome::Ok, u"#317"_s};
    Comm comm;
    for (int i = 0; i < open; ++i)
        comm.send(question);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i) {
        comm.send(question);
        comm.settle(comm.needs().last().id);
        comm.send(fyi);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void measureStore()
{
    const double few = storeCost(10), many = storeCost(20000);
    std::printf("Store: a thousand changes with 10 questions open %.1f ms, with 20,000 open %.1f ms: "
                "%.1f times (goal at most 20)\n",
                few, many, many / few);
}

// The software renderer, and the offscreen platform unless one is named: the
// tour on the windowing platform names it.
void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"SNAP_PAGE", "SNAP_FILE", "SNAP_DELAY", "SNAP_DEMO"})
        qunsetenv(name);
}

// A child's half: says "frame" on its first frame, with the times of its
// stages since main() began, and leaves.
int reportFirstFrame(QQmlApplicationEngine& engine, QByteArray stages = {})
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [stages] {
        std::fputs("frame" + stages + ' ' + QByteArray::number(sinceMain(), 'f', 1) + '\n', stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}

// BENCH_TRACE=1: each reader's turn prints when its frames reach each stage.
bool tracing()
{
    static const bool on = qEnvironmentVariableIsSet("BENCH_TRACE");
    return on;
}

QQuickItem* named(QQuickItem* from, QStringView name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = named(child, name))
            return found;
    }
    return nullptr;
}

// Its opacity as drawn: its own times every parent's; 0 when any is hidden.
double drawnOpacity(const QQuickItem* item)
{
    double opacity = item ? 1 : 0;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible())
            return 0;
        opacity *= item->opacity();
    }
    return opacity;
}

// Watches the frames a window draws: when the last one was drawn, and
// whether it showed the shown page's content (the home page's hero or a
// chapter's header, with its entrance begun).
class FrameWatch {
public:
    FrameWatch(QQuickWindow* window, PageHost* pages) : m_pages(pages)
    {
        m_clock.start();
        // Read while the scene is synchronised: what the frame will show.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                         [this] { m_syncedContent = drawnOpacity(entering()) > 0; }, Qt::DirectConnection);
        if (tracing()) {
            const auto mark = [this](const char* stage) {
                return [this, stage] { std::printf("    %7.2f %s\n", double(m_clock.nsecsElapsed() - m_turned) / 1e6, stage); };
            };
            QObject::connect(window, &QQuickWindow::afterAnimating, window, mark("animated"), Qt::DirectConnection);
            QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, mark("synchronising"), Qt::DirectConnection);
            QObject::connect(window, &QQuickWindow::beforeRendering, window, mark("rendering"), Qt::DirectConnection);
            QObject::connect(window, &QQuickWindow::afterRendering, window, mark("rendered"), Qt::DirectConnection);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, mark("shown"), Qt::DirectConnection);
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            m_lastFrame = m_clock.nsecsElapsed();
            ++m_frames;
            if (m_syncedContent && m_contentFrame < 0)
                m_contentFrame = m_lastFrame.load();
            if (m_loop)
                QMetaObject::invokeMethod(m_loop, [loop = m_loop, this] { if (done()) loop->quit(); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }

    int frames() const { return m_frames; }

    // Starts looking for the shown page's content anew (a turn is made).
    void expect()
    {
        m_entering = nullptr;
        m_contentFrame = -1;
        m_turned = m_clock.nsecsElapsed();
    }

    // Runs the event loop until a frame shows the page's content; the
    // milliseconds from `since` to that frame, or -1 after `limit` ms.
    double content(const QElapsedTimer& since, int limit = 2000)
    {
        const qint64 base = m_clock.nsecsElapsed() - since.nsecsElapsed();
        m_wanted = Wanted::content;
        run(limit);
        return m_contentFrame < 0 ? -1 : double(m_contentFrame - base) / 1e6;
    }

    // Runs the event loop until no frame has been drawn for `quiet` ms (the
    // last animation has ended), at most `limit` ms; false if frames still flow.
    bool rest(int quiet, int limit)
    {
        m_wanted = Wanted::rest;
        m_quiet = qint64(quiet) * 1000000;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < limit) {
            if (m_clock.nsecsElapsed() - m_lastFrame >= m_quiet)
                return true;
            QEventLoop loop;
            QTimer::singleShot(std::max(1, quiet / 4), &loop, &QEventLoop::quit);
            loop.exec();
        }
        return false;
    }

private:
    enum class Wanted { content, rest };

    QQuickItem* entering()
    {
        QQuickItem* page = m_pages ? m_pages->currentItem() : nullptr;
        if (!page)
            return nullptr;
        if (!m_entering || m_entering->window() == nullptr) {
            m_entering = named(page, u"hero");
            if (!m_entering)
                m_entering = named(page, u"header");
        }
        return m_entering;
    }
    bool done() const { return m_wanted == Wanted::content && m_contentFrame >= 0; }
    void run(int limit)
    {
        if (done())
            return;
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
    }

    PageHost* m_pages;
    QElapsedTimer m_clock;
    QPointer<QQuickItem> m_entering;
    std::atomic<bool> m_syncedContent = false;
    std::atomic<qint64> m_lastFrame = 0;
    std::atomic<qint64> m_contentFrame = -1;
    std::atomic<int> m_frames = 0;
    qint64 m_turned = 0;
    Wanted m_wanted = Wanted::content;
    qint64 m_quiet = 0;
    QEventLoop* m_loop = nullptr;
};

// The same window with one line of text, which costs the first look at the
// system's fonts; the book pays it too.
int bareWindow(int argc, char** argv, bool text)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(text ? "import QtQuick\nWindow { width: 1280; height: 840; visible: true; color: \"white\"\n"
                           "    Text { text: \"Ormsel \u2014 Guidemark\"; font.pixelSize: 28 } }"
                         : "import QtQuick\nWindow { width: 1280; height: 840; visible: true; color: \"white\" }");
    return reportFirstFrame(engine);
}

// The book as the reader starts it, in its default motion. `then` runs once
// the window is open.
int startBook(int argc, char** argv, const std::function<int(QQmlApplicationEngine&, QByteArray)>& then)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(u"Ormsel"_s);
    QGuiApplication::setApplicationName(u"Guidemark"_s);
    QGuiApplication::setPalette(lightPalette());
    QTemporaryDir dir;
    QSettings defaults(dir.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    Launch launch;
    launch.defaults = &defaults;
    const double begun = sinceMain();
    start(engine, std::move(launch));
    const double started = sinceMain();
    openWindow(engine);
    const double loaded = sinceMain();
    const int said = then(engine, ' ' + QByteArray::number(begun, 'f', 1) + ' ' + QByteArray::number(started, 'f', 1)
                                      + ' ' + QByteArray::number(loaded, 'f', 1));
    // Leaves as the book does when the reader quits: the event loop ends.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    QGuiApplication::exec();
    return said;
}

QQuickWindow* windowOf(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

// Says "frame" once the home page's hero is drawn, with the times of its
// stages, its first frame and that frame since main() began.
int book(int argc, char** argv)
{
    return startBook(argc, argv, [](QQmlApplicationEngine& engine, QByteArray stages) {
        QQuickWindow* window = windowOf(engine);
        auto* pages = window ? window->findChild<PageHost*>(u"router"_s) : nullptr;
        if (!pages)
            return 1;
        FrameWatch watch(window, pages);
        double first = -1;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&first] {
            if (first < 0)
                first = sinceMain();
        });
        QElapsedTimer clock;
        clock.start();
        const bool drawn = watch.content(clock, 10000) >= 0;
        const double hero = sinceMain();
        std::fputs("frame" + stages + ' ' + QByteArray::number(first, 'f', 1) + ' '
                       + QByteArray::number(drawn ? hero : -1, 'f', 1) + '\n',
                   stdout);
        std::fflush(stdout);
        return 0;
    });
}

// A turn made `delay` ms after the first frame, before every page is built
// ahead: says "turn" with the ms from the click to the first frame that
// shows the page's content.
int earlyTurn(int argc, char** argv, const QString& slug, int delay)
{
    return startBook(argc, argv, [&](QQmlApplicationEngine& engine, QByteArray) {
        QQuickWindow* window = windowOf(engine);
        auto* pages = window ? window->findChild<PageHost*>(u"router"_s) : nullptr;
        Book* book = Book::of(&engine);
        if (!pages || !book)
            return 1;
        FrameWatch watch(window, pages);
        QElapsedTimer clock;
        clock.start();
        watch.content(clock, 10000);
        QEventLoop loop;
        QTimer::singleShot(delay, &loop, &QEventLoop::quit);
        loop.exec();
        const bool ahead = !pages->buildingAhead();
        clock.restart();
        watch.expect();
        book->setPage(slug);
        const double ms = watch.content(clock, 5000);
        std::fputs("turn " + QByteArray::number(ms, 'f', 2) + (ahead ? " ahead\n" : "\n"), stdout);
        std::fflush(stdout);
        return 0;
    });
}

// Milliseconds from starting the child to its first frame, or -1; the
// child's own stage times go to `stages`.
double firstFrame(const QString& program, const QString& mode, QList<double>* stages = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {mode});
    QByteArray said;
    while (child.waitForReadyRead(10000)) {
        said += child.readAll();
        if (said.contains('\n')) {
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (stages) {
                for (const QByteArray& field : said.trimmed().split(' ').mid(1))
                    *stages << field.toDouble();
            }
            child.waitForFinished(5000);
            return ms;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double worst(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void measureStartUp(const QString& program)
{
    std::vector<double> bare, text, full, hero;
    std::vector<double> stage[4]; // main() to the app, start-up done, window loaded, first frame
    // The first round warms the disk cache and is not counted.
    for (int round = -1; round < kStartRounds; ++round) {
        const double b = firstFrame(program, u"--bare"_s);
        const double t = firstFrame(program, u"--bare-text"_s);
        QList<double> stages;
        // The child speaks once the hero is drawn; its first frame came before.
        const double h = firstFrame(program, u"--book"_s, &stages);
        const double f = stages.size() >= 5 && stages[4] >= 0 ? h - (stages[4] - stages[3]) : h;
        if (round >= 0) {
            bare.push_back(b);
            text.push_back(t);
            full.push_back(f);
            hero.push_back(stages.size() >= 5 && stages[4] >= 0 ? h : -1);
            for (int i = 0; i < 4 && i < stages.size(); ++i)
                stage[i].push_back(stages[i]);
        }
    }
    const double b = median(bare), t = median(text), f = median(full), h = median(hero);
    const auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    std::printf("Start-up, process start to first frame (median of %d, software renderer)\n", kStartRounds);
    std::printf("  bare Qt Quick window          %8.1f ms   (min %.1f)\n", b, least(bare));
    std::printf("  the same with a line of text  %8.1f ms   (min %.1f)\n", t, least(text));
    std::printf("  the book, home page           %8.1f ms   (min %.1f)\n", f, least(full));
    std::printf("  ratio to the bare window      %8.2f x    goal so far: at most 2.5 x\n", b > 0 ? f / b : 0.0);
    std::printf("  ratio to the window with text %8.2f x\n", t > 0 ? f / t : 0.0);
    const double s0 = median(stage[0]), s1 = median(stage[1]), s2 = median(stage[2]), s3 = median(stage[3]);
    std::printf("  inside the book, from main(): application %.1f, book and fonts +%.1f, window and home page\n"
                "  built +%.1f, first frame drawn +%.1f (ms; the rest is loading the process)\n",
                s0, s1 - s0, s2 - s1, s3 - s2);
    std::printf("  as a reader meets it: the first frame with the home page's hero drawn (its entrance begun)\n");
    std::printf("  the book, hero drawn          %8.1f ms   (min %.1f)   %.1f ms after its first frame\n", h,
                least(hero), h - f);
    std::printf("  ratio to the bare window      %8.2f x    goal: at most 2.0 x   %s\n\n", b > 0 ? h / b : 0.0,
                b > 0 && h > 0 && h / b <= 2.0 ? "ok" : "over");
}

// The book's window, opened at home as start() opens it, with pages built
// ahead as the book builds them; motion static, so that entrances still
// running from one page are never drawn into the next switch measured.
struct OpenBook {
    QQmlApplicationEngine engine;
    Book* book = nullptr;
    QQuickWindow* window = nullptr;
    PageHost* pages = nullptr;

    std::unique_ptr<FrameWatch> frames;

    // In static motion, as issue 22 measured; else in the book's default.
    bool open(bool staticMotion = true)
    {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        Launch launch;
        launch.environment = fixedEnvironment({});
        book = start(engine, std::move(launch));
        if (staticMotion)
            book->setMotion(Motion::Static);
        openWindow(engine);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        pages = window ? window->findChild<PageHost*>(u"router"_s) : nullptr;
        if (!pages)
            return false;
        frames = std::make_unique<FrameWatch>(window, pages);
        while (!window->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (staticMotion)
            window->grabWindow();
        return true;
    }

    // Click to the first frame that shows the page's content, the event
    // loop drawing when it would for a reader.
    double readerTurn(const QString& slug)
    {
        QElapsedTimer clock;
        clock.start();
        frames->expect();
        book->setPage(slug);
        if (tracing())
            std::printf("  to %s: turned in %.2f ms, then the frames (ms since the click)\n", qPrintable(slug),
                        double(clock.nsecsElapsed()) / 1e6);
        return frames->content(clock);
    }

    // Until the last animation has ended.
    bool rest(int limit = 5000) { return frames->rest(100, limit); }

    // Lets the event loop run for `ms`, as an idle reader would.
    static void idle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Runs until every page is built ahead again, at most `limit` ms; the
    // time it took, or -1.
    double settle(int limit = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        idle(20);
        while (pages->buildingAhead() && clock.elapsed() < limit)
            idle(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pages->buildingAhead() ? -1 : double(clock.nsecsElapsed()) / 1e6;
    }

    // Click to drawn: the page set, its events run, the window drawn.
    double turnTo(const QString& slug)
    {
        QElapsedTimer clock;
        clock.start();
        book->setPage(slug);
        QCoreApplication::processEvents();
        window->grabWindow();
        return double(clock.nsecsElapsed()) / 1e6;
    }
};

QStringList everyPage()
{
    QStringList pages;
    for (const ChapterMeta& row : chapters())
        pages << row.slug;
    pages << u"home"_s;
    return pages;
}

// A written chapter to leave for home from, so that home is built anew.
QString aWrittenChapter()
{
    const QList<Route>& routes = writtenChapters();
    return routes.isEmpty() ? u"character"_s : routes.last().slug;
}

// Switches to every page from home: the first visit right after start-up,
// then the median and worst of the visits after it.
void measureSwitches()
{
    OpenBook o;
    if (!o.open()) {
        std::puts("The window did not load.");
        return;
    }
    const double ahead = o.settle(20000);
    std::printf("Building ahead: every page built, hidden, %.0f ms after the first frame\n\n", ahead);

    const QString from = aWrittenChapter();
    std::printf("Page switch from home (home: from %s), motion static, click to the whole window drawn,\n"
                "in ms: the first visit, then the median and worst of %d; goal: each within 16 ms\n",
                qPrintable(from), kSwitchRounds);
    std::printf("  %-16s %8s %8s %8s   %s\n", "page", "first", "median", "worst", "");
    double slowest = 0, slowestMedian = 0;
    for (const QString& slug : everyPage()) {
        std::vector<double> totals;
        for (int round = 0; round <= kSwitchRounds; ++round) {
            o.turnTo(slug == u"home" ? from : u"home"_s);
            o.settle();
            o.window->grabWindow();
            totals.push_back(o.turnTo(slug));
        }
        const double first = totals.front();
        totals.erase(totals.begin());
        const bool written = o.book->viewOf(slug) != Router::home() || slug == u"home";
        const double m = median(totals), w = std::max(first, worst(totals));
        slowest = std::max(slowest, w);
        slowestMedian = std::max(slowestMedian, m);
        std::printf("  %-16s %8.2f %8.2f %8.2f   %s%s\n", qPrintable(slug), first, m, w,
                    m <= 16 && w <= 33 ? "ok" : "over", written ? "" : "  (not written: shows home)");
    }
    std::printf("  slowest median %.2f ms, slowest switch %.2f ms   goal: median within 16 ms, worst within\n"
                "  two frames (33 ms)\n\n",
                slowestMedian, slowest);
}

// The same tour as a reader makes it: the default motion, each turn timed
// from the click to the first frame that shows the page's content, the
// entrances of one page over before the next turn. The first visit to each
// page is its first in the process.
void measureReaderSwitches()
{
    OpenBook o;
    if (!o.open(false)) {
        std::puts("The window did not load.");
        return;
    }
    o.settle(20000);
    o.rest();
    const QString from = aWrittenChapter();
    std::printf("As a reader meets it: default motion, click to the first frame with the page's content drawn,\n"
                "in ms: the first visit, then the median and worst of %d; goal: median within 16 ms, worst within 33\n",
                kReaderRounds);
    std::printf("  %-16s %8s %8s %8s\n", "page", "first", "median", "worst");
    double slowest = 0, slowestMedian = 0;
    for (const QString& slug : everyPage()) {
        std::vector<double> totals;
        for (int round = 0; round <= kReaderRounds; ++round) {
            if (const QString away = slug == u"home" ? from : u"home"_s; o.book->page() != away) {
                o.readerTurn(away);
                o.settle();
                o.rest();
            }
            totals.push_back(o.readerTurn(slug));
            o.settle();
            o.rest();
        }
        const double first = totals.front();
        totals.erase(totals.begin());
        const double m = median(totals), w = std::max(first, worst(totals));
        const bool lost = first < 0 || std::any_of(totals.begin(), totals.end(), [](double t) { return t < 0; });
        slowest = std::max(slowest, w);
        slowestMedian = std::max(slowestMedian, m);
        std::printf("  %-16s %8.2f %8.2f %8.2f   %s\n", qPrintable(slug), first, m, w,
                    lost ? "content never drawn" : m <= 16 && w <= 33 ? "ok" : "over");
    }
    std::printf("  slowest median %.2f ms, slowest switch %.2f ms   goal: median within 16 ms, worst within\n"
                "  two frames (33 ms)\n\n",
                slowestMedian, slowest);
}

// Turns made soon after start, each in a process of its own, before every
// page is built ahead.
void measureEarlyTurns(const QString& program)
{
    std::printf("A turn soon after start, click to the first frame with the page's content drawn, in ms;\n"
                "goal: within 50 ms\n");
    double slowest = 0;
    for (const char* slug : {"mischief", "colour", "agents"}) {
        std::printf("  %-16s", slug);
        for (int delay : {100, 250, 400}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(program, {u"--early"_s, QString::fromLatin1(slug), QString::number(delay)});
            child.waitForFinished(20000);
            const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split(' ');
            const double ms = said.value(0) == "turn" ? said.value(1).toDouble() : -1;
            slowest = std::max(slowest, ms);
            std::printf("   %3d ms after: %6.2f%s", delay, ms, said.value(2) == "ahead" ? " (built ahead)" : "");
        }
        std::puts("");
    }
    std::printf("  slowest %.2f ms   %s\n\n", slowest, slowest <= 50 ? "ok" : "over");
}

// Kilobytes of a field of /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Every page visited twice, as a reader would, then the memory held and the
// processor used while nothing moves.
void measureTour()
{
    OpenBook o;
    if (!o.open()) {
        std::puts("The window did not load.");
        return;
    }
    o.settle(20000);
    for (int lap = 0; lap < 2; ++lap) {
        for (const QString& slug : everyPage()) {
            o.turnTo(slug);
            o.settle();
        }
    }
    o.idle(500);
    const double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    o.idle(3000);
    const double share = (cpuSeconds() - cpu) / (double(clock.nsecsElapsed()) / 1e9) * 100;
    const double rss = double(statusKb("VmRSS:")) / 1024, peak = double(statusKb("VmHWM:")) / 1024;
    std::printf("Memory and rest, after visiting every page twice\n");
    std::printf("  resident memory             %8.1f MB   (peak %.1f)   goal: at most 150 MB   %s\n", rss, peak,
                rss <= 150 ? "ok" : "over");
    std::printf("  processor at rest, 3 s      %8.2f %%    goal: none while nothing moves\n", share);
    std::fflush(stdout);
}

// The processor time this process has spent, in the kernel's ticks
// (/proc/self/stat: user and system).
long ticks()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis, from the state on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

// The tour as a reader makes it, on whatever platform this process runs:
// the default motion, every page visited twice, then memory, and the
// processor's ticks over 10 s once the last animation has ended.
void measureReaderTour()
{
    OpenBook o;
    if (!o.open(false)) {
        std::puts("The window did not load.");
        return;
    }
    o.settle(20000);
    o.rest();
    for (int lap = 0; lap < 2; ++lap) {
        for (const QString& slug : everyPage()) {
            o.readerTurn(slug);
            o.settle();
            o.rest();
        }
    }
    QElapsedTimer waited;
    waited.start();
    const bool still = o.frames->rest(1000, 20000);
    const double after = double(waited.elapsed()) / 1000;
    const long before = ticks();
    const double cpuBefore = cpuSeconds();
    const int framesBefore = o.frames->frames();
    OpenBook::idle(10000);
    const long spent = ticks() - before;
    const double cpuSpent = (cpuSeconds() - cpuBefore) * 1000;
    const double rss = double(statusKb("VmRSS:")) / 1024, peak = double(statusKb("VmHWM:")) / 1024;
    std::printf("As a reader meets it (%s, default motion), after visiting every page twice\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  resident memory             %8.1f MB   (peak %.1f)   goal: at most 120 MB, peak 130   %s\n", rss,
                peak, rss <= 120 && peak <= 130 ? "ok" : "over");
    std::printf("  processor at rest, 10 s     %8ld ticks   (%.1f ms of processor time, %d frames; the last animation\n"
                "                                          ended %.1f s after the tour%s)   goal: 0 ticks   %s\n\n",
                spent, cpuSpent, o.frames->frames() - framesBefore, after, still ? "" : ", still running at 20 s",
                spent == 0 ? "ok" : "over");
}

} // namespace

int main(int argc, char** argv)
{
    g_sinceMain.start();
    prepareEnvironment();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--bare" || mode == "--bare-text")
        return bareWindow(argc, argv, mode == "--bare-text");
    if (mode == "--book")
        return book(argc, argv);
    if (mode == "--early" && argc > 3)
        return earlyTurn(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());

    const QString program = QString::fromLocal8Bit(argv[0]);
    QGuiApplication app(argc, argv);
    QGuiApplication::setPalette(lightPalette());
    if (mode == "--tour") {
        measureTour();
        return 0;
    }
    if (mode == "--reader-tour") {
        measureReaderTour();
        return 0;
    }
    if (mode == "--reader-switches") {
        measureReaderSwitches();
        return 0;
    }
    if (mode == "--start-up") {
        measureStartUp(program);
        return 0;
    }
    if (mode == "--store") {
        measureStore();
        return 0;
    }
    measureStartUp(program);
    measureSwitches();
    measureReaderSwitches();
    measureEarlyTurns(program);
    // Each in a process of its own, so nothing measured before weighs on it:
    // as issue 22 measured it, then as a reader meets it, offscreen and, with
    // a display, on the windowing platform.
    std::fflush(stdout);
    const auto tour = [&](const QString& which, const QString& platform) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, {which});
        child.waitForFinished(180000);
    };
    tour(u"--tour"_s, u"offscreen"_s);
    std::puts("");
    tour(u"--reader-tour"_s, u"offscreen"_s);
    if (qEnvironmentVariableIsSet("DISPLAY"))
        tour(u"--reader-tour"_s, u"xcb"_s);
    else
        std::puts("No display: run under xvfb-run for the tour on the windowing platform.");
    std::puts("");
    measureStore();
    return 0;
}
