// How long the book takes to show its first frame, side by side with a bare
// Qt Quick window; how long it takes to switch to each page and draw it; and
// what it holds in memory and spends at rest after a tour of every page. Run
// it by hand; it measures on the software renderer, and without a display on
// the offscreen platform.
//
// Goals, printed beside the figures: start-up within 2.5 times the bare
// window; every page switch within one 60 Hz frame (16 ms), the worst within
// two; at most 150 MB after visiting every page twice; no processor at rest.

#include "book.h"
#include "chapters.h"
#include "pagehost.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(OrmselUIPlugin)
Q_IMPORT_QML_PLUGIN(GuidemarkPlugin)

using namespace Qt::StringLiterals;
using namespace ormsel;

namespace {

constexpr int kStartRounds = 10;
// Since main() began, for the book's own stages.
QElapsedTimer g_sinceMain;
double sinceMain() { return double(g_sinceMain.nsecsElapsed()) / 1e6; }
constexpr int kSwitchRounds = 7;

// The software renderer, and the offscreen platform when there is no display.
void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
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

int book(int argc, char** argv)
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
    return reportFirstFrame(engine, ' ' + QByteArray::number(begun, 'f', 1) + ' ' + QByteArray::number(started, 'f', 1)
                                        + ' ' + QByteArray::number(loaded, 'f', 1));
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
    std::vector<double> bare, text, full;
    std::vector<double> stage[4]; // main() to the app, start-up done, window loaded, first frame
    // The first round warms the disk cache and is not counted.
    for (int round = -1; round < kStartRounds; ++round) {
        const double b = firstFrame(program, u"--bare"_s);
        const double t = firstFrame(program, u"--bare-text"_s);
        QList<double> stages;
        const double f = firstFrame(program, u"--book"_s, &stages);
        if (round >= 0) {
            bare.push_back(b);
            text.push_back(t);
            full.push_back(f);
            for (int i = 0; i < 4 && i < stages.size(); ++i)
                stage[i].push_back(stages[i]);
        }
    }
    const double b = median(bare), t = median(text), f = median(full);
    const auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    std::printf("Start-up, process start to first frame (median of %d, software renderer)\n", kStartRounds);
    std::printf("  bare Qt Quick window          %8.1f ms   (min %.1f)\n", b, least(bare));
    std::printf("  the same with a line of text  %8.1f ms   (min %.1f)\n", t, least(text));
    std::printf("  the book, home page           %8.1f ms   (min %.1f)\n", f, least(full));
    std::printf("  ratio to the bare window      %8.2f x    goal: at most 2.5 x\n", b > 0 ? f / b : 0.0);
    std::printf("  ratio to the window with text %8.2f x\n", t > 0 ? f / t : 0.0);
    const double s0 = median(stage[0]), s1 = median(stage[1]), s2 = median(stage[2]), s3 = median(stage[3]);
    std::printf("  inside the book, from main(): application %.1f, book and fonts +%.1f, window and home page\n"
                "  built +%.1f, first frame drawn +%.1f (ms; the rest is loading the process)\n\n",
                s0, s1 - s0, s2 - s1, s3 - s2);
}

// The book's window, opened at home as start() opens it, with pages built
// ahead as the book builds them; motion static, so that entrances still
// running from one page are never drawn into the next switch measured.
struct OpenBook {
    QQmlApplicationEngine engine;
    Book* book = nullptr;
    QQuickWindow* window = nullptr;
    PageHost* pages = nullptr;

    bool open()
    {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        Launch launch;
        launch.environment = fixedEnvironment({});
        book = start(engine, std::move(launch));
        book->setMotion(Motion::static_);
        openWindow(engine);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        pages = window ? window->findChild<PageHost*>(u"router"_s) : nullptr;
        if (!pages)
            return false;
        while (!window->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window->grabWindow();
        return true;
    }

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
    for (const ChapterMeta& row : CHAPTERS)
        pages << row.slug.toString();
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

    const QString program = QString::fromLocal8Bit(argv[0]);
    QGuiApplication app(argc, argv);
    QGuiApplication::setPalette(lightPalette());
    if (mode == "--tour") {
        measureTour();
        return 0;
    }
    measureStartUp(program);
    measureSwitches();
    // In a process of its own, so nothing measured before weighs on it.
    std::fflush(stdout);
    QProcess tour;
    tour.setProcessChannelMode(QProcess::ForwardedChannels);
    tour.start(program, {u"--tour"_s});
    tour.waitForFinished(120000);
    return 0;
}
