#include "OrmselUI/layout/fold.h"

#include <QQuickWindow>

namespace ormsel {

FoldPage::FoldPage(QQuickItem* parent) : QQuickItem(parent), m_waits(s_firstScreenFirst)
{
    if (!m_waits)
        return;
    connect(this, &QQuickItem::windowChanged, this, &FoldPage::watchWindow);
    // Hidden, it builds nothing; shown again, it goes on.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (m_drawn && isVisible())
            stepSoon();
    });
}

FoldPage::~FoldPage()
{
    emit leaving();
}

void FoldPage::settle()
{
    if (settled())
        return;
    while (!m_pending.isEmpty())
        build(m_pending.first());
}

FoldPage* FoldPage::of(const QQuickItem* item)
{
    for (auto* up = const_cast<QQuickItem*>(item); up; up = up->parentItem()) {
        if (auto* page = qobject_cast<FoldPage*>(up))
            return page;
    }
    return nullptr;
}

bool FoldPage::holdsBack() const
{
    return m_waits && !m_drawn;
}

void FoldPage::enlist(FoldSection* section)
{
    m_pending << section;
}

void FoldPage::watchWindow(QQuickWindow* window)
{
    disconnect(m_frames);
    if (window && (!m_drawn || !settled())) {
        // Queued, so that the frame is finished before the first section is built.
        m_frames = connect(window, &QQuickWindow::afterFrameEnd, this, &FoldPage::frameDrawn, Qt::QueuedConnection);
    }
}

void FoldPage::frameDrawn()
{
    if (!isVisible())
        return; // not this page's frame yet
    // The first frame shows the entrances at their start, the next takes
    // their clock's first step, and the one after shows them begun. The
    // sections below wait for that, so the reader sees the page begin
    // before anything more is built.
    m_drawn = true;
    if (QQuickWindow* shown = window(); shown && !settled() && m_framesBeforeSections-- > 0) {
        shown->update();
        return;
    }
    disconnect(m_frames);
    step();
}

void FoldPage::stepSoon()
{
    if (m_stepDue)
        return;
    m_stepDue = true;
    QMetaObject::invokeMethod(this, &FoldPage::step, Qt::QueuedConnection);
}

void FoldPage::step()
{
    m_stepDue = false;
    if (settled() || !isVisible())
        return;
    build(topmost());
    if (!settled())
        stepSoon();
}

FoldSection* FoldPage::topmost() const
{
    // The page is laid out by now: the section nearest its top, wherever it
    // stands in the order the engine completed them.
    FoldSection* top = nullptr;
    qreal topY = 0;
    for (const QPointer<FoldSection>& section : m_pending) {
        if (!section)
            continue;
        const qreal y = section->mapToItem(this, QPointF()).y();
        if (!top || y < topY) {
            top = section;
            topY = y;
        }
    }
    return top;
}

void FoldPage::build(FoldSection* section)
{
    m_pending.removeOne(section);
    // A section destroyed while it waited leaves a null behind.
    m_pending.removeAll(nullptr);
    if (section)
        section->build();
    if (settled())
        emit settledChanged();
}

FoldSection::FoldSection(QQuickItem* parent) : QQuickItem(parent) {}

QQmlListProperty<QObject> FoldSection::content()
{
    return QQmlListProperty<QObject>(
        this, nullptr,
        [](QQmlListProperty<QObject>* list, QObject* object) {
            static_cast<FoldSection*>(list->object)->place(object);
        },
        [](QQmlListProperty<QObject>* list) {
            return qsizetype(static_cast<FoldSection*>(list->object)->m_content.size());
        },
        [](QQmlListProperty<QObject>* list, qsizetype i) {
            return static_cast<FoldSection*>(list->object)->m_content.value(i);
        },
        nullptr);
}

void FoldSection::setContentParent(QQuickItem* item)
{
    if (m_contentParent == item)
        return;
    m_contentParent = item;
    for (QObject* object : std::as_const(m_content)) {
        if (auto* child = qobject_cast<QQuickItem*>(object))
            child->setParentItem(m_contentParent);
    }
    emit contentParentChanged();
}

void FoldSection::place(QObject* object)
{
    if (!object)
        return;
    m_content << object;
    if (auto* child = qobject_cast<QQuickItem*>(object))
        child->setParentItem(m_contentParent ? m_contentParent.data() : this);
    else if (!object->parent())
        object->setParent(this);
}

void FoldSection::componentComplete()
{
    QQuickItem::componentComplete();
    // Content already here was not deferred (it holds an id): nothing waits.
    FoldPage* page = m_content.isEmpty() ? FoldPage::of(this) : nullptr;
    if (page && page->holdsBack())
        page->enlist(this);
    else
        build();
}

void FoldSection::build()
{
    if (m_built)
        return;
    m_built = true;
    qmlExecuteDeferred(this);
    emit builtChanged();
}

} // namespace ormsel
