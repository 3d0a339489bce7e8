// How long the book takes to show its first frame, side by side with a bare
// Qt Quick window, and how long it takes to switch to each page and draw it.
// Run it by hand; it measures on the software renderer, and without a display
// on the offscreen platform.
//
// Goals to read the figures against: start-up within 2.5 times the bare
// window; every page switch within one 60 Hz frame (16 ms).

#include "book.h"
#include "chapters.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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
    engine.load(kMainWindow);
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

// Switches to every page from home, building it and drawing the whole window.
void measureSwitches(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setPalette(lightPalette());
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    Launch launch;
    launch.environment = fixedEnvironment({});
    Book* book = start(engine, std::move(launch));
    // Entrances that still run from the page before would be drawn into the
    // switch measured next; without them each switch is its own work.
    book->setMotion(Motion::static_);
    engine.load(kMainWindow);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        std::puts("The window did not load.");
        return;
    }
    while (!window->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    window->grabWindow();

    // Home is left for from a written chapter, so that it is built anew.
    QString written = u"character"_s;
    for (const Route& route : writtenChapters())
        written = route.slug;
    std::printf("Page switch from home (home: from %s), motion static: build (page set) + draw (the whole\n"
                "window), in ms, median and worst of %d\n",
                qPrintable(written), kSwitchRounds);
    std::printf("  %-22s %8s %8s %8s %8s   %s\n", "page", "build", "draw", "total", "worst", "");
    QStringList pages;
    for (const ChapterMeta& row : CHAPTERS)
        pages << row.slug.toString();
    pages << u"home"_s;
    double slowest = 0;
    for (const QString& slug : pages) {
        std::vector<double> builds, draws, totals;
        for (int round = 0; round < kSwitchRounds; ++round) {
            book->setPage(slug == u"home" ? written : u"home"_s);
            QCoreApplication::processEvents();
            // The page left behind goes now, not inside the switch measured next.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window->grabWindow();

            QElapsedTimer clock;
            clock.start();
            book->setPage(slug);
            QCoreApplication::processEvents();
            const double built = double(clock.nsecsElapsed()) / 1e6;
            window->grabWindow();
            const double total = double(clock.nsecsElapsed()) / 1e6;
            builds.push_back(built);
            draws.push_back(total - built);
            totals.push_back(total);
        }
        const bool written = book->viewOf(slug) != Router::home() || slug == u"home";
        slowest = std::max(slowest, worst(totals));
        std::printf("  %-22s %8.2f %8.2f %8.2f %8.2f   %s\n", qPrintable(slug), median(builds), median(draws),
                    median(totals), worst(totals), written ? "" : "(not written: shows home)");
    }
    std::printf("  slowest switch %.2f ms   goal: every switch within 16 ms\n", slowest);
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
    measureStartUp(program);
    measureSwitches(argc, argv);
    return 0;
}
