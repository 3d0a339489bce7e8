#include "Guidemark/shell/app/book.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ormsel {

namespace {

constexpr const char* kEngineProperty = "_ormsel_book";

Motion storedMotion(QSettings* defaults)
{
    if (!defaults)
        return Motion::Expressive;
    const QVariant stored = defaults->value(Book::kMotionKey);
    if (stored.typeId() != QMetaType::QString)
        return Motion::Expressive;
    return fromRaw<Motion>(stored.toString()).value_or(Motion::Expressive);
}

// QSettings keeps the first error it met: a file that was not a settings
// file when it was read still says FormatError after a write that replaced it
// with a sound one. So an error is checked against what the file holds now.
bool stored(const QSettings& settings, const QString& key, const QVariant& value, bool* notSettings)
{
    *notSettings = false;
    if (settings.status() == QSettings::NoError)
        return true;
    // The file is read at the first value asked for, and only then is its status known.
    const QSettings onDisk(settings.fileName(), settings.format());
    const bool holds = onDisk.value(key) == value;
    *notSettings = onDisk.status() == QSettings::FormatError;
    return holds && onDisk.status() == QSettings::NoError;
}

// Qt says only that the settings could not be written; what stands at the
// path, or in the way of it, says why.
QString whyUnsaved(const QSettings& settings, bool notSettings)
{
    const QFileInfo file(settings.fileName());
    if (file.isDir())
        return u"a folder stands where the file should be"_s;
    if (file.exists() && !file.isWritable())
        return u"the file is read-only"_s;
    if (notSettings)
        return u"what is there is not a settings file"_s;
    if (file.exists())
        return u"it could not be written"_s;
    QFileInfo up(file.path());
    while (!up.exists() && !up.isRoot())
        up = QFileInfo(up.path());
    if (up.exists() && !up.isDir())
        return up.filePath() + u" is a file, not a folder"_s;
    if (up.exists() && !up.isWritable())
        return u"the folder "_s + up.filePath() + u" is read-only"_s;
    return u"it could not be written"_s;
}

} // namespace

void complainOnStandardError(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fflush(stderr);
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, bytes.constData(), size_t(bytes.size()));
}

Book::Book(BookSetup setup, QObject* parent)
    : QObject(parent),
      m_services(setup.services),
      m_pasteboard(setup.pasteboard ? setup.pasteboard : &systemPasteboard()),
      m_router(std::move(setup.router)),
      m_defaults(setup.defaults),
      m_complain(std::move(setup.complain)),
      m_comm(new Comm(setup.services, this)),
      m_page(setup.environment(u"SNAP_PAGE"_s).value_or(u"home"_s)),
      m_motion(storedMotion(setup.defaults)),
      m_buildAhead(setup.buildAhead)
{
}

Book::~Book() = default;

void Book::go(const QString& page, Curve change)
{
    if (page == m_page)
        return;
    m_page = page;
    m_pageChange = change;
    emit pageChanged();
}

QString Book::title() const
{
    return windowTitle(m_page);
}

void Book::setMotion(Motion motion)
{
    if (m_defaults) {
        const QString value = rawValue(motion);
        m_defaults->setValue(kMotionKey, value);
        m_defaults->sync();
        bool notSettings = false;
        if (!m_toldUnsaved && m_complain && !stored(*m_defaults, kMotionKey, value, &notSettings)) {
            m_toldUnsaved = true;
            m_complain(u"Guidemark could not save the motion setting in "_s + m_defaults->fileName() + u" ("_s +
                       whyUnsaved(*m_defaults, notSettings) + u"); it holds until the book closes."_s);
        }
    }
    if (motion == m_motion)
        return;
    m_motion = motion;
    emit motionChanged();
}


void Book::attach(QQmlEngine& engine, Book& book)
{
    QJSEngine::setObjectOwnership(&book, QJSEngine::CppOwnership);
    engine.setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(&book)));
    QObject::connect(&book, &QObject::destroyed, &engine, [engine = &engine, gone = &book] {
        if (engine->property(kEngineProperty).value<QObject*>() == gone)
            engine->setProperty(kEngineProperty, QVariant());
    });
}

Book* Book::of(const QQmlEngine* engine)
{
    return engine ? qobject_cast<Book*>(engine->property(kEngineProperty).value<QObject*>()) : nullptr;
}

Services Book::servicesOf(const QObject* object)
{
    const Book* book = of(qmlEngine(object));
    return book ? book->services() : Services();
}

Pasteboard& Book::pasteboardOf(const QObject* object)
{
    const Book* book = of(qmlEngine(object));
    return book ? book->pasteboard() : systemPasteboard();
}

Book* Book::create(QQmlEngine* engine, QJSEngine*)
{
    if (Book* book = of(engine))
        return book;
    // A component drawn on its own, outside the book (a test, a benchmark):
    // a book that starts at home and remembers nothing. Said once per engine,
    // since a book that forgets the reader's settings should never pass unseen.
    qInfo("guidemark: no book was attached to this QML engine; using one that starts at home and "
          "remembers nothing");
    auto* book = new Book(BookSetup{}, engine);
    attach(*engine, *book);
    return book;
}

} // namespace ormsel
