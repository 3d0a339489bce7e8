// The rubber stamp on the renderer a desktop gets: OpenGL (Mesa's, under a
// virtual X server this test starts itself), held against the exact multiply
// the software renderer paints. The software picture comes from this same
// executable run again offscreen, since one process keeps one renderer.

#include "OrmselUI/paint/rubberstamp.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QProcess>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// Ink letters and an ink bar on a rose card, and the stamp across both, as it
// stands at `landing` (0 up high, 1 landed) in the card's drop.
QByteArray scene(double landing)
{
    QByteArray qml = R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 360; height: 200
    color: O.white
    Rectangle {
        objectName: "card"
        x: 20; y: 20; width: 320; height: 160; radius: 16
        color: O.rose
        Text {
            x: 24; y: 44
            text: "HMW"
            color: O.ink
            font.family: "DejaVu Sans"; font.pixelSize: 64; font.bold: true
            // The renderers rasterise glyphs alike only from the font's own outlines.
            renderType: Text.NativeRendering
        }
        Rectangle { x: 200; y: 30; width: 14; height: 110; color: O.ink }
    }
    ORubberStamp {
        objectName: "stamp"
        visible: SHOWN
        anchors.centerIn: parent
        text: "Shipped"
        rotation: -4 - 8 * LANDING
        scale: 2.4 - 1.4 * LANDING
        opacity: LANDING
    }
}
)";
    return qml.replace("LANDING", QByteArray::number(landing));
}

QImage grabScene(double landing, bool stamp = true, bool card = true)
{
    QuickHarness ui;
    QByteArray qml = scene(landing).replace("SHOWN", stamp ? "true" : "false");
    if (!ui.load(qml))
        return {};
    ui.item(u"card"_s)->setVisible(card);
    ui.frame();
    return ui.grab().convertToFormat(QImage::Format_RGB32);
}

int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The virtual X server, on the first free display it finds. Started before
// the application exists, so with the system's own calls.
class XServer {
public:
    ~XServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // The display's name, or nothing with the reason in `why`.
    std::optional<QString> start(QString& why)
    {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            why = u"no pipe for Xvfb"_s;
            return std::nullopt;
        }
        const std::string fd = std::to_string(pipe[1]);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pipe[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        if (m_pid < 0) {
            ::close(pipe[0]);
            why = u"Xvfb could not be started"_s;
            return std::nullopt;
        }
        // Xvfb writes the display's number once it accepts clients.
        std::string number;
        pollfd wait{pipe[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && ::poll(&wait, 1, 15000) > 0) {
            char buffer[32];
            const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            number.append(buffer, size_t(got));
        }
        ::close(pipe[0]);
        if (number.find('\n') == std::string::npos) {
            why = u"Xvfb did not start (is the xvfb package installed?)"_s;
            return std::nullopt;
        }
        return u":"_s + QString::fromStdString(number).trimmed();
    }

private:
    pid_t m_pid = -1;
};

QString g_noServer;     // why there is no X server, when there is none
QString g_software;     // this executable, for the software picture

} // namespace

class StampOpenGL : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theStampMultipliesWhatLiesUnderIt_data();
    void theStampMultipliesWhatLiesUnderIt();
};

void StampOpenGL::initTestCase()
{
    if (!g_noServer.isEmpty())
        QSKIP(qPrintable(g_noServer));
    QuickHarness ui;
    QVERIFY(ui.load(scene(1).replace("SHOWN", "true")));
    QCOMPARE(ui.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
}

void StampOpenGL::theStampMultipliesWhatLiesUnderIt_data()
{
    QTest::addColumn<double>("landing");

    QTest::newRow("landed") << 1.0;
    QTest::newRow("half way down") << 0.5;
}

// Multiplied by ink over opaque ground, a pixel comes out as the ground's
// channels times those the stamp gives on white: ink letters stay ink, the
// card darkens to magma times rose. A flat colour painted over would keep the
// letters red.
void StampOpenGL::theStampMultipliesWhatLiesUnderIt()
{
    QFETCH(double, landing);

    const QImage under = grabScene(landing, false);
    const QImage alone = grabScene(landing, true, false);
    const QImage printed = grabScene(landing);
    QVERIFY(!printed.isNull());
    QCOMPARE(printed.size(), under.size());

    const QRgb ink = Tokens::ink().rgb();
    const QRgb rose = Tokens::rose().rgb();
    int overLetters = 0;
    int overCard = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb a = under.pixel(x, y);
            const QRgb b = alone.pixel(x, y);
            const QColor expected(qRound(qRed(a) * qRed(b) / 255.0), qRound(qGreen(a) * qGreen(b) / 255.0),
                                  qRound(qBlue(a) * qBlue(b) / 255.0));
            const QRgb got = printed.pixel(x, y);
            if (channelGap(got, expected.rgb()) > 3)
                QFAIL(qPrintable(u"at %1,%2: %3 where the multiply gives %4"_s.arg(x).arg(y).arg(
                    QColor(got).name(), expected.name())));
            const bool inked = channelGap(b, Tokens::white().rgb()) > 60;
            overLetters += inked && channelGap(a, ink) < 8;
            overCard += inked && channelGap(a, rose) < 8;
        }
    }
    // The fixture holds what the test is about: ink under the stamp's ink, and card.
    QVERIFY2(overLetters > 50, qPrintable(QString::number(overLetters)));
    QVERIFY2(overCard > 200, qPrintable(QString::number(overCard)));

    // And the whole picture is the software renderer's, but for the edges
    // the two rasterise differently (glyphs, the rotated stamp's rims).
    QTemporaryDir dir;
    const QString reference = dir.filePath(u"software.png"_s);
    QProcess software;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    software.setProcessEnvironment(environment);
    software.start(g_software, {u"--software"_s, QString::number(landing), reference});
    QVERIFY(software.waitForFinished(60000));
    QCOMPARE(software.exitCode(), 0);
    const QImage exact = QImage(reference).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(exact.size(), printed.size());
    qint64 gapSum = 0;
    int far = 0;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            const int gap = channelGap(exact.pixel(x, y), printed.pixel(x, y));
            gapSum += gap;
            far += gap > 64;
        }
    }
    const double pixels = double(exact.width()) * exact.height();
    QVERIFY2(gapSum / pixels < 1.5, qPrintable(u"mean gap %1"_s.arg(gapSum / pixels)));
    QVERIFY2(far / pixels < 0.01, qPrintable(u"%1 pixels far apart"_s.arg(far)));
}

int main(int argc, char** argv)
{
    // The software picture, when the test asks for it: --software LANDING PATH.
    if (argc == 4 && std::strcmp(argv[1], "--software") == 0) {
        QGuiApplication app(argc, argv);
        const QImage image = grabScene(QByteArray(argv[2]).toDouble());
        return !image.isNull() && image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }

    XServer server;
    if (const std::optional<QString> display = server.start(g_noServer)) {
        qputenv("DISPLAY", display->toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RHI_BACKEND", "opengl");
        qunsetenv("QT_QUICK_BACKEND");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    g_software = QCoreApplication::applicationFilePath();
    StampOpenGL test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stamp_opengl.moc"
