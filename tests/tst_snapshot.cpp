// The snapshot: SNAP_DELAY's reading, and the picture of the window written at
// that delay, creating or replacing the file, silently not at all when it cannot.

#include "Guidemark/shell/app/environment.h"
#include "Guidemark/shell/app/snap.h"
#include "manualtime.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ormsel;
using ormsel::testing::ManualTime;

using Variables = QHash<QString, QString>;

namespace {

// Passes every step on to the manual time and keeps the longest wait asked for.
class Recording final : public Scheduler {
public:
    explicit Recording(ManualTime& time) : m_time(time) {}
    void after(double seconds, const QObject* context, std::function<void()> task) override
    {
        longest = std::max(longest, seconds);
        m_time.after(seconds, context, std::move(task));
    }
    double longest = 0;

private:
    ManualTime& m_time;
};

// A picture of noise: it packs into several times what a pipe holds.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// A pipe with its reader's end open and never waiting; the writer opens it by name.
struct Pipe {
    Pipe()
    {
        path = dir.filePath(u"pipe"_s);
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) == 0)
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    }
    ~Pipe()
    {
        if (reader >= 0)
            ::close(reader);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int holds() const { return ::fcntl(reader, F_GETPIPE_SZ); }
    // The writer has closed its end.
    bool writerGone() const
    {
        pollfd end{reader, POLLIN, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & POLLHUP);
    }
    // Up to `most` bytes, what is there now; -1 when nothing is there yet and
    // the writer still has the pipe open, 0 once it has closed it.
    qsizetype take(QByteArray& into, qsizetype most)
    {
        QByteArray chunk(most, Qt::Uninitialized);
        const ssize_t n = ::read(reader, chunk.data(), size_t(most));
        if (n > 0)
            into.append(chunk.constData(), n);
        return n;
    }

    QTemporaryDir dir;
    QString path;
    int reader = -1;
};

} // namespace

class SnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void delay_data();
    void delay();
    void writtenAtItsDelay_data();
    void writtenAtItsDelay();
    void replacesAnExistingFile();
    void nothingIsWrittenIntoAMissingFolder();
    void nothingWithoutSnapFile();
    void aHugeDelayNeverOverflowsATimer();
    void aNumberTooLargeNeverComes();
    void noWindowNoPicture();
    void aPipeIsWrittenIntoNeverReplaced_data();
    void aPipeIsWrittenIntoNeverReplaced();
    void aReaderWhoNeverReadsLosesThePictureNotTheBook();
    void aSlowReaderGetsTheWholePicture();
    void closingTheBookLetsThePictureGo();

private:
    void arm(Variables environment, Scheduler& scheduler);

    std::unique_ptr<QQuickWindow> m_view;
    QTemporaryDir m_dir;
};

void SnapshotTest::init()
{
    m_view = std::make_unique<QQuickWindow>();
    m_view->setColor(QColor(0x12, 0x34, 0x56));
    m_view->resize(120, 80);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void SnapshotTest::arm(Variables environment, Scheduler& scheduler)
{
    QQuickWindow* window = m_view.get();
    Snap::arm(fixedEnvironment(std::move(environment)), scheduler, m_view.get(), [window] { return window; });
}

void SnapshotTest::delay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");

    QTest::newRow("absent or empty") << QString() << 2.0;
    QTest::newRow("whole seconds") << u"3"_s << 3.0;
    QTest::newRow("a fraction") << u"0.5"_s << 0.5;
    QTest::newRow("a plus sign") << u"+1.25"_s << 1.25;
    QTest::newRow("a minus sign") << u"-1"_s << -1.0;
    QTest::newRow("an exponent") << u"15e-1"_s << 1.5;
    QTest::newRow("a capital exponent with a sign") << u"1.5E+1"_s << 15.0;
    QTest::newRow("a point without fraction") << u"5."_s << 5.0;
    QTest::newRow("a fraction without whole part") << u".5"_s << 0.5;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("too small is zero") << u"1e-400"_s << 0.0;

    QTest::newRow("a space before") << u" 1"_s << 2.0;
    QTest::newRow("a space after") << u"1 "_s << 2.0;
    QTest::newRow("a line feed after") << u"1\n"_s << 2.0;
    QTest::newRow("a unit") << u"1s"_s << 2.0;
    QTest::newRow("a word") << u"soon"_s << 2.0;
    QTest::newRow("a comma for a point") << u"1,5"_s << 2.0;
    QTest::newRow("a point alone") << u"."_s << 2.0;
    QTest::newRow("a sign alone") << u"-"_s << 2.0;
    QTest::newRow("two signs") << u"+-1"_s << 2.0;
    QTest::newRow("an exponent without digits") << u"1e"_s << 2.0;
    QTest::newRow("an exponent alone") << u"e5"_s << 2.0;
    QTest::newRow("two points") << u"1.2.3"_s << 2.0;
    QTest::newRow("infinity") << u"inf"_s << 2.0;
    QTest::newRow("infinity spelt out") << u"-Infinity"_s << 2.0;
    QTest::newRow("not a number") << u"nan"_s << 2.0;
    QTest::newRow("hexadecimal") << u"0x10"_s << 2.0;
    QTest::newRow("a hexadecimal float") << u"0x1p3"_s << 2.0;
    QTest::newRow("digits of another script") << u"\u0661"_s << 2.0;
    QTest::newRow("full-width digits") << u"\uFF11"_s << 2.0;
}

void SnapshotTest::delay()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    QCOMPARE(Snap::delay(text), seconds);
}

void SnapshotTest::writtenAtItsDelay_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<double>("seconds");
    QTest::newRow("absent") << Variables{} << 2.0;
    QTest::newRow("a word") << Variables{{u"SNAP_DELAY"_s, u"later"_s}} << 2.0;
    QTest::newRow("half a second") << Variables{{u"SNAP_DELAY"_s, u"0.5"_s}} << 0.5;
    QTest::newRow("negative is at once") << Variables{{u"SNAP_DELAY"_s, u"-3"_s}} << 0.0;
    QTest::newRow("below any number is at once") << Variables{{u"SNAP_DELAY"_s, u"-1e309"_s}} << 0.0;
}

void SnapshotTest::writtenAtItsDelay()
{
    QFETCH(Variables, variables);
    QFETCH(double, seconds);
    const QString path = m_dir.filePath(u"window.png"_s);
    QFile::remove(path);
    variables.insert(u"SNAP_FILE"_s, path);

    ManualTime time;
    arm(variables, time);
    if (seconds > 0) {
        time.advance(seconds - 0.01);
        QVERIFY(!QFile::exists(path));
    }
    time.advance(0.01);
    QVERIFY(QFile::exists(path));

    const QImage picture(path, "png");
    QCOMPARE(picture.size(), QSize(120, 80) * m_view->devicePixelRatio());
    QCOMPARE(picture.pixelColor(10, 10), QColor(0x12, 0x34, 0x56));
    // Once only, and the window goes on.
    QCOMPARE(time.pending(), std::size_t(0));
    QVERIFY(m_view->isVisible());
}

void SnapshotTest::replacesAnExistingFile()
{
    const QString path = m_dir.filePath(u"old.png"_s);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    ManualTime time;
    arm({{u"SNAP_FILE"_s, path}, {u"SNAP_DELAY"_s, u"1"_s}}, time);
    time.advance(1);
    const QImage picture(path, "png");
        QCOMPARE(picture.size(), m_view->size() * m_view->devicePixelRatio());
}

void SnapshotTest::nothingIsWrittenIntoAMissingFolder()
{
    const QString folder = m_dir.filePath(u"missing"_s);
    ManualTime time;
    arm({{u"SNAP_FILE"_s, folder + u"/window.png"_s}, {u"SNAP_DELAY"_s, u"0"_s}}, time);
    time.advance(0);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(m_view->isVisible());
    QVERIFY(!Snap::capture(m_view.get(), folder + u"/window.png"_s));
    // A folder where the file should be is no file either.
    QVERIFY(!Snap::capture(m_view.get(), m_dir.path()));
}

void SnapshotTest::nothingWithoutSnapFile()
{
    ManualTime time;
    arm({{u"SNAP_DELAY"_s, u"0.5"_s}, {u"SNAP_PAGE"_s, u"colour"_s}}, time);
    QCOMPARE(time.pending(), std::size_t(0));
}

void SnapshotTest::aHugeDelayNeverOverflowsATimer()
{
    const QString path = m_dir.filePath(u"late.png"_s);
    ManualTime time;
    Recording recording(time);
    const double seconds = 2 * kLongestDelaySeconds + 10;
    arm({{u"SNAP_FILE"_s, path}, {u"SNAP_DELAY"_s, QString::number(seconds, 'f', 0)}}, recording);

    time.advance(seconds - 1);
    QVERIFY(!QFile::exists(path));
    time.advance(1);
    QVERIFY(QFile::exists(path));
    QVERIFY(recording.longest <= kLongestDelaySeconds);
}

void SnapshotTest::aNumberTooLargeNeverComes()
{
    QCOMPARE(Snap::delay(u"1e400"), std::numeric_limits<double>::infinity());
    ManualTime time;
    arm({{u"SNAP_FILE"_s, m_dir.filePath(u"never.png"_s)}, {u"SNAP_DELAY"_s, u"1e400"_s}}, time);
    QCOMPARE(time.pending(), std::size_t(0));
}

void SnapshotTest::noWindowNoPicture()
{
    const QString path = m_dir.filePath(u"none.png"_s);
    ManualTime time;
    Snap::arm(fixedEnvironment({{u"SNAP_FILE"_s, path}}), time, nullptr, [] { return nullptr; });
    time.advance(2);
    QVERIFY(!QFile::exists(path));

    m_view->hide();
    QVERIFY(!Snap::capture(m_view.get(), path));
    QVERIFY(!QFile::exists(path));
}

void SnapshotTest::aPipeIsWrittenIntoNeverReplaced_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("read");
    QTest::newRow("a pipe") << false << true;
    QTest::newRow("a link to a pipe") << true << true;
    QTest::newRow("a pipe nobody reads") << false << false;
}

// A pipe (like a device, or /dev/stdout) takes the picture where it is; the
// book neither puts a file in its place nor waits for a reader that is not there.
void SnapshotTest::aPipeIsWrittenIntoNeverReplaced()
{
    QFETCH(bool, throughLink);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(u"pipe"_s));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    const QString path = throughLink ? dir.filePath(u"link.png"_s) : QFile::decodeName(fifo);
    if (throughLink)
        QVERIFY(QFile::link(QFile::decodeName(fifo), path));
    // The reader is there before the picture; the small window's picture
    // fits in the pipe, so nothing waits for it to be read.
    const int reader = read ? ::open(fifo.constData(), O_RDONLY | O_NONBLOCK) : -1;
    QVERIFY(!read || reader >= 0);

    const bool written = Snap::capture(m_view.get(), path);
    QCOMPARE(written, read);
    struct stat node;
    QVERIFY(::stat(fifo.constData(), &node) == 0 && S_ISFIFO(node.st_mode));
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    if (!read)
        return;
    QByteArray bytes;
    char chunk[4096];
    for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, n);
    ::close(reader);
    const QImage picture = QImage::fromData(bytes, "png");
    QCOMPARE(picture.size(), m_view->size() * m_view->devicePixelRatio());
}

// The book must not wait on a reader who never reads: the write returns with
// the pipe full, the rest waits in the event loop, and once the reader has
// taken nothing for a while the pipe is closed, the picture given up.
void SnapshotTest::aReaderWhoNeverReadsLosesThePictureNotTheBook()
{
    Pipe pipe;
    QVERIFY(pipe.reader >= 0);
    const QByteArray picture = png(noise({400, 300}));
    QVERIFY(picture.size() > 2 * pipe.holds());

    ManualTime time;
    QObject owner;
    QVERIFY(Snap::writeInPlace(pipe.path, picture, time, &owner));
    QCoreApplication::processEvents();
    time.advance(Snap::kPatienceSeconds - 0.1);
    QCoreApplication::processEvents();
    QVERIFY(!pipe.writerGone());

    time.advance(0.2);
    QVERIFY(pipe.writerGone());
    QByteArray got;
    while (pipe.take(got, 1 << 16) > 0) {
    }
    QCOMPARE(got.size(), qsizetype(pipe.holds()));
    QCOMPARE(time.pending(), std::size_t(0));
}

// Closing the book while a picture is on its way closes the pipe with it.
void SnapshotTest::closingTheBookLetsThePictureGo()
{
    Pipe pipe;
    QVERIFY(pipe.reader >= 0);
    ManualTime time;
    auto owner = std::make_unique<QObject>();
    QVERIFY(Snap::writeInPlace(pipe.path, png(noise({400, 300})), time, owner.get()));
    QVERIFY(!pipe.writerGone());
    owner.reset();
    QVERIFY(pipe.writerGone());
    // What was to look for a reader who took nothing goes too.
    time.advance(Snap::kPatienceSeconds);
}

// A reader who takes a little now and then, with pauses each shorter than the
// patience but together far longer, gets every byte.
void SnapshotTest::aSlowReaderGetsTheWholePicture()
{
    Pipe pipe;
    QVERIFY(pipe.reader >= 0);
    const QImage image = noise({400, 300});
    const QByteArray picture = png(image);
    QVERIFY(picture.size() > 2 * pipe.holds());

    ManualTime time;
    QObject owner;
    QVERIFY(Snap::writeInPlace(pipe.path, picture, time, &owner));
    QByteArray got;
    qsizetype n = -1;
    for (int turn = 0; turn < 10000 && n != 0; ++turn) {
        n = pipe.take(got, 16 * 1024);
        time.advance(Snap::kPatienceSeconds * 0.8);
        QCoreApplication::processEvents();
    }
    QCOMPARE(n, qsizetype(0));
    QVERIFY(time.monotonic() > 4 * Snap::kPatienceSeconds);
    QCOMPARE(got.size(), picture.size());
    QCOMPARE(QImage::fromData(got, "png").convertToFormat(QImage::Format_RGB32), image);
}

QTEST_MAIN(SnapshotTest)
#include "tst_snapshot.moc"
