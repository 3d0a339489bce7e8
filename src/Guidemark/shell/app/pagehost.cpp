#include "Guidemark/shell/app/pagehost.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/layout/fold.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQuickWindow>

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ormsel {

namespace {

// A frame drawn this recently means frames are flowing (an animation, a
// scroll): building waits for the end of the next one, so a slice always
// lies between two frames and never delays one.
constexpr double kFramesFlowing = 0.02;
// How long the window keeps one size before the pages built ahead follow it.
constexpr double kResizeSettles = 0.3;

} // namespace

// One page under construction: hidden from its first moment, so nothing of
// it shows or starts; sized and put in the host once it is whole.
class PageHost::Build : public QQmlIncubator {
public:
    Build(PageHost* host, bool ahead, IncubationMode mode) : QQmlIncubator(mode), m_host(host), m_ahead(ahead) {}

    QQuickItem* page() const { return isReady() ? qobject_cast<QQuickItem*>(object()) : nullptr; }

    // For a host that goes: the page under way is broken off while its
    // context still stands (finishing it then would build into a context
    // that is going, and the engine would say so); `drop` destroys it.
    void finish()
    {
        m_host = nullptr;
        if (isLoading())
            clear();
    }
    void drop() { delete object(); }

protected:
    void setInitialState(QObject* object) override
    {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item || !m_host)
            return;
        item->setParent(m_host);
        item->setVisible(false);
    }

    void statusChanged(Status status) override
    {
        // Into the window only once whole: a half-built page is never laid
        // out or synchronised with the scene.
        if (!m_host)
            return;
        if (QQuickItem* item = page()) {
            item->setSize(m_host->size());
            item->setParentItem(m_host);
        }
        if (status == Error)
            qWarning().noquote() << "A page did not build:" << errors();
        // Not from inside the incubation: the host may drop this build.
        if (m_ahead && status != Loading)
            QMetaObject::invokeMethod(m_host, &PageHost::buildNext, Qt::QueuedConnection);
    }

private:
    PageHost* m_host;
    bool m_ahead;
};

// Lends the engine's incubation to the host, which runs it in slices.
class PageHost::Slicer : public QQmlIncubationController {
public:
    explicit Slicer(PageHost* host) : m_host(host) {}

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0)
            m_host->wake();
    }

private:
    PageHost* m_host;
};

PageHost::PageHost(QQuickItem* parent) : QQuickItem(parent) {}

PageHost::~PageHost()
{
    finishAhead();
    if (m_slicer) {
        if (QQmlEngine* engine = m_slicer->engine(); engine && engine->incubationController() == m_slicer.get())
            engine->setIncubationController(nullptr);
    }
}

void PageHost::finishAhead()
{
    // Pages built ahead go before the host does, so none completes into a
    // host that is gone.
    m_queue.clear();
    for (const auto& build : std::as_const(m_ahead))
        build->finish();
    // What a finished page went on to make in the background (a list's rows)
    // is made too while the page is still there: the engine would otherwise
    // go on building into a page that is gone, and say so.
    if (QQmlEngine* engine = m_slicer ? m_slicer->engine() : nullptr;
        engine && engine->incubationController() == m_slicer.get()) {
        while (m_slicer->incubatingObjectCount() > 0)
            m_slicer->incubateFor(50);
    }
    for (const auto& build : std::as_const(m_ahead))
        build->drop();
    m_ahead.clear();
}

void PageHost::completeAhead()
{
    // Quitting, with the window and every context still standing: a page
    // under way is finished rather than broken off, as one broken off half
    // made can stay counted by the engine as still being created, and the
    // engine says so as it goes.
    for (const auto& build : std::as_const(m_ahead)) {
        if (build->isLoading())
            build->forceCompletion();
    }
    finishAhead();
}

void PageHost::setSlug(const QString& slug)
{
    if (slug == m_slug)
        return;
    m_slug = slug;
    emit slugChanged();
    if (m_complete)
        turn();
}

bool PageHost::buildingAhead() const
{
    if (!m_queue.isEmpty())
        return true;
    for (const auto& build : m_ahead) {
        if (build->isLoading())
            return true;
    }
    return false;
}

void PageHost::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    QQmlEngine* engine = qmlEngine(this);
    m_book = engine ? Book::create(engine, nullptr) : nullptr;
    if (m_book && m_book->buildsAhead()) {
        m_slicer = std::make_unique<Slicer>(this);
        engine->setIncubationController(m_slicer.get());
        connect(qApp, &QCoreApplication::aboutToQuit, this, &PageHost::completeAhead);
    }
    watch(window());
    turn();
}

void PageHost::turn()
{
    if (!m_book)
        return;
    const QUrl view = m_book->viewOf(m_slug);
    // Another slug of the same view ("home" and one outside the table) is
    // the same page.
    if (m_current && view == m_view)
        return;
    QQuickItem* page = takeAhead(view);
    if (!page)
        page = buildNow(view, m_book->pageProperties(m_slug));
    if (!page)
        return;

    // A page still fading out from the turn before goes at once.
    if (m_leaving)
        retire(m_leaving);
    QQuickItem* leaving = m_current;
    if (page->size() != size())
        page->setSize(size());
    page->setZ(1);
    page->setVisible(true);
    m_current = page;
    m_view = view;
    if (leaving) {
        leaving->setEnabled(false);
        leaving->setZ(0);
        m_leaving = leaving;
    }
    // Nothing is built until the page is drawn, nor while it still builds
    // what lies below its first screen.
    m_held = window() != nullptr;
    if (auto* fold = qobject_cast<FoldPage*>(page); fold && !fold->settled())
        connect(fold, &FoldPage::settledChanged, this, &PageHost::wake, Qt::SingleShotConnection);
    emit currentItemChanged();
    emit turned(leaving);
    planAhead();
}

QQuickItem* PageHost::takeAhead(const QUrl& view)
{
    const auto found = m_ahead.find(view);
    if (found == m_ahead.end())
        return nullptr;
    const std::shared_ptr<Build> build = *found;
    m_ahead.erase(found);
    if (build->isLoading())
        build->forceCompletion();
    return build->page();
}

QQuickItem* PageHost::buildNow(const QUrl& view, const QVariantMap& properties)
{
    QQmlComponent* maker = component(view, true);
    if (maker->isError()) {
        qWarning().noquote() << "A page did not build:" << maker->errors();
        return nullptr;
    }
    Build build(this, false, QQmlIncubator::Synchronous);
    build.setInitialProperties(properties);
    {
        // Shown at once: what lies below its first screen is built after the
        // frame that draws it. (Pages built ahead are whole when shown.)
        std::optional<FoldPage::FirstScreenFirst> firstScreenFirst;
        if (m_slicer)
            firstScreenFirst.emplace();
        maker->create(build, qmlContext(this));
    }
    QQuickItem* page = build.page();
    if (!page && build.isReady())
        qWarning("A page is not an item: %s", qPrintable(view.toString()));
    return page;
}

QQmlComponent* PageHost::component(const QUrl& view, bool now)
{
    if (QQmlComponent* known = m_components.value(view)) {
        if (!now || !known->isLoading())
            return known;
        // Loading in the background, and needed now: the engine finishes the
        // same load for a component that asks for it at once.
        known->disconnect(this);
        known->deleteLater();
    }
    auto* made = new QQmlComponent(qmlEngine(this), view,
                                   now ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous, this);
    if (made->isLoading())
        connect(made, &QQmlComponent::statusChanged, this, &PageHost::buildNext);
    m_components.insert(view, made);
    return made;
}

void PageHost::planAhead()
{
    if (!m_slicer || !m_seenFrame)
        return;
    QList<QUrl> views;
    for (const Route& route : m_book->router().routes())
        views << route.view;
    views << Router::home();
    for (const QUrl& view : std::as_const(views)) {
        if (!m_ahead.contains(view) && !m_queue.contains(view))
            m_queue << view;
    }
    buildNext();
}

void PageHost::buildNext()
{
    if (!m_slicer)
        return;
    // One at a time, so each is done soon and memory grows page by page.
    for (const auto& build : std::as_const(m_ahead)) {
        if (build->isLoading())
            return;
    }
    // A page that did not build (it said why) is let go; the next turn tries
    // it once more, never a loop of tries.
    for (auto it = m_ahead.begin(); it != m_ahead.end();) {
        it = (*it)->isError() ? m_ahead.erase(it) : std::next(it);
    }
    while (!m_queue.isEmpty()) {
        const QUrl view = m_queue.first();
        QQmlComponent* maker = component(view, false);
        if (maker->isLoading())
            return; // its status change calls again
        m_queue.removeFirst();
        if (maker->isError()) {
            qWarning().noquote() << "A page did not build:" << maker->errors();
            continue;
        }
        auto build = std::make_shared<Build>(this, true, QQmlIncubator::Asynchronous);
        build->setInitialProperties(m_book->pageProperties(slugOf(view)));
        m_ahead.insert(view, build);
        maker->create(*build, qmlContext(this));
        if (build->isLoading())
            return;
    }
    emit buildingAheadChanged();
    // Every page is built: what the pages left behind is let go once nothing
    // moves.
    m_tidyDue = true;
    wake();
}

void PageHost::tidy()
{
    m_tidyDue = false;
    // What the pages left held in the script heap is collected first, so
    // that the heap hands it back with the rest, rather than keeping it for
    // the next pages. A collection takes several milliseconds, too long to
    // sit between two frames of an animation.
    if (QQmlEngine* engine = qmlEngine(this))
        engine->collectGarbage();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QString PageHost::slugOf(const QUrl& view) const
{
    for (const Route& route : m_book->router().routes()) {
        if (route.view == view)
            return route.slug;
    }
    return QStringLiteral("home");
}

void PageHost::wake()
{
    if (m_sliceDue || !m_book)
        return;
    m_sliceDue = true;
    m_book->services().scheduler->after(kSliceGap, this, [this] {
        m_sliceDue = false;
        slice(false);
    });
}

void PageHost::slice(bool afterFrame)
{
    if (m_held)
        return; // the frame that shows the turn wakes the building again
    if (auto* fold = qobject_cast<FoldPage*>(m_current.data()); fold && !fold->settled())
        return; // the page, once whole, wakes it
    const double now = m_book->services().clock->monotonic();
    if (!afterFrame && now - m_lastFrame < kFramesFlowing) {
        wake();
        return;
    }
    if (idleStep(afterFrame ? kSliceMs : kIdleSliceMs))
        wake();
    else if (m_tidyDue && afterFrame)
        wake(); // frames may still be flowing: tidied in the first pause
    else if (m_tidyDue)
        tidy();
}

bool PageHost::idleStep(int ms)
{
    for (const auto& build : std::as_const(m_ahead)) {
        QQuickItem* page = build->page();
        if (page && page->size() != size()) {
            // Not while the window is being dragged to a new size: each page
            // would be laid out again for every size it passes through.
            if (m_book->services().clock->monotonic() - m_resized < kResizeSettles)
                return true;
            page->setSize(size());
            return true;
        }
    }
    if (m_slicer && m_slicer->incubatingObjectCount() > 0) {
        m_slicer->incubateFor(ms);
        return true;
    }
    return false;
}

void PageHost::frameEnded()
{
    m_lastFrame = m_book ? m_book->services().clock->monotonic() : 0;
    m_held = false;
    for (const QPointer<QQuickItem>& page : std::as_const(m_retired)) {
        if (page)
            page->deleteLater();
    }
    m_retired.clear();
    if (!m_seenFrame) {
        m_seenFrame = true;
        planAhead();
    }
    if (m_slicer && m_book)
        m_book->services().scheduler->after(0, this, [this] { slice(true); });
}

void PageHost::retire(QQuickItem* page)
{
    if (!page || page == m_current)
        return;
    if (page == m_leaving)
        m_leaving = nullptr;
    if (m_retired.contains(page))
        return;
    // Out of the window at once, and destroyed only once the frame that
    // shows its successor is drawn.
    page->setVisible(false);
    page->setParentItem(nullptr);
    if (QQuickWindow* shown = window()) {
        m_retired << page;
        shown->update();
    } else {
        page->deleteLater();
    }
}

void PageHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    for (QQuickItem* page : {m_current.data(), m_leaving.data()}) {
        if (page)
            page->setSize(size());
    }
    // Pages built ahead follow in idle time, one a slice.
    if (m_book)
        m_resized = m_book->services().clock->monotonic();
    if (!m_ahead.isEmpty())
        wake();
}

void PageHost::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        watch(data.window);
}

void PageHost::watch(QQuickWindow* window)
{
    disconnect(m_frames);
    disconnect(m_windowGoes);
    if (!window)
        return;
    m_frames = connect(window, &QQuickWindow::afterFrameEnd, this, &PageHost::frameEnded);
    // The window's context goes before the host does (a window going is the
    // book quitting): what is still being built is finished while it is there.
    m_windowGoes = connect(window, &QObject::destroyed, this, &PageHost::finishAhead);
}

} // namespace ormsel
