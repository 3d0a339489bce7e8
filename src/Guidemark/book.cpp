#include "book.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ormsel {

namespace {

constexpr const char* kEngineProperty = "_ormsel_book";

Motion storedMotion(QSettings* defaults)
{
    if (!defaults)
        return Motion::expressive;
    const QVariant stored = defaults->value(Book::kMotionKey);
    if (stored.typeId() != QMetaType::QString)
        return Motion::expressive;
    return fromRaw<Motion>(stored.toString()).value_or(Motion::expressive);
}

} // namespace

Book::Book(BookSetup setup, QObject* parent)
    : QObject(parent),
      m_services(setup.services),
      m_pasteboard(setup.pasteboard ? setup.pasteboard : &systemPasteboard()),
      m_router(std::move(setup.router)),
      m_defaults(setup.defaults),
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
        m_defaults->setValue(kMotionKey, rawValue(motion));
        m_defaults->sync();
    }
    if (motion == m_motion)
        return;
    m_motion = motion;
    emit motionChanged();
}

void Book::setMotionRaw(const QString& raw)
{
    if (const auto motion = fromRaw<Motion>(raw))
        setMotion(*motion);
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
    // a book that starts at home and remembers nothing.
    auto* book = new Book(BookSetup{}, engine);
    attach(*engine, *book);
    return book;
}

} // namespace ormsel
