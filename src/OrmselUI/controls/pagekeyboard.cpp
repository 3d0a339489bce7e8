#include "OrmselUI/controls/pagekeyboard.h"

#include <QKeyEvent>
#include <QVariantAnimation>
#include <QtQuick/private/qquickflickable_p.h>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ormsel {

namespace pagescroll {

namespace {

std::optional<qreal> moved(View view, qreal to)
{
    to = std::clamp(to, view.least, std::max(view.least, view.most));
    if (std::abs(to - view.top) < 0.5)
        return std::nullopt;
    return to;
}

} // namespace

View viewOf(const QQuickItem* flickable)
{
    const qreal topMargin = flickable->property("topMargin").toReal();
    const qreal least = flickable->property("originY").toReal() - topMargin;
    const qreal most = least + flickable->property("contentHeight").toReal() + topMargin +
                       flickable->property("bottomMargin").toReal() - flickable->height();
    return {flickable->property("contentY").toReal(), flickable->height(), least, most};
}

std::optional<qreal> reveal(View view, qreal itemTop, qreal itemBottom, qreal margin)
{
    const qreal bottom = view.top + view.height;
    if (itemTop >= view.top && itemBottom <= bottom)
        return std::nullopt;
    if (itemBottom - itemTop + 2 * margin > view.height || itemTop < view.top)
        return moved(view, itemTop - margin);
    return moved(view, itemBottom + margin - view.height);
}

std::optional<qreal> keyed(View view, int key, Qt::KeyboardModifiers modifiers, qreal line)
{
    // The keypad's arrows and Page keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    const qreal page = std::max(line, view.height - line);
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Up: return moved(view, view.top - line);
        case Qt::Key_Down: return moved(view, view.top + line);
        case Qt::Key_PageUp: return moved(view, view.top - page);
        case Qt::Key_PageDown:
        case Qt::Key_Space: return moved(view, view.top + page);
        case Qt::Key_Home: return moved(view, view.least);
        case Qt::Key_End: return moved(view, view.most);
        default: return std::nullopt;
        }
    }
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_Space)
        return moved(view, view.top - page);
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Home)
        return moved(view, view.least);
    if (modifiers == Qt::ControlModifier && key == Qt::Key_End)
        return moved(view, view.most);
    return std::nullopt;
}

} // namespace pagescroll

PageKeyboard::PageKeyboard(QObject* parent) : QObject(parent) {}

PageKeyboard::~PageKeyboard()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void PageKeyboard::setFlickable(QQuickItem* flickable)
{
    if (flickable == m_flickable)
        return;
    if (m_flickable)
        disconnect(m_flickable, nullptr, this, nullptr);
    m_flickable = flickable;
    if (flickable) {
        connect(flickable, &QQuickItem::windowChanged, this, &PageKeyboard::watch);
        connect(flickable, &QQuickItem::visibleChanged, this, &PageKeyboard::watch);
        // Whoever else moves the page (the chapter that returns to its top,
        // a scroll bar) has the last word over a glide under way.
        if (auto* view = qobject_cast<QQuickFlickable*>(flickable))
            connect(view, &QQuickFlickable::contentYChanged, this, [this, view] {
                if (m_glide && m_glide->state() == QAbstractAnimation::Running && view->contentY() != m_glided)
                    m_glide->stop();
            });
    }
    watch();
    emit flickableChanged();
}

void PageKeyboard::setCurve(const Curve& curve)
{
    if (curve == m_curve)
        return;
    m_curve = curve;
    emit curveChanged();
}

void PageKeyboard::setStrayKeys(bool strayKeys)
{
    if (strayKeys == m_strayKeys)
        return;
    m_strayKeys = strayKeys;
    emit strayKeysChanged();
}

void PageKeyboard::watch()
{
    // A page built ahead and hidden holds neither the focus nor the keys:
    // only a page shown watches the window.
    QQuickWindow* window = m_flickable && m_flickable->isVisible() ? m_flickable->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    disconnect(m_focusWatch);
    if (m_focused)
        disconnect(m_focused, nullptr, this, nullptr);
    m_focused = nullptr;
    m_way.clear();
    m_window = window;
    m_pointerDown = false;
    if (!window)
        return;
    window->installEventFilter(this);
    m_focusWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, &PageKeyboard::focusMoved);
}

bool PageKeyboard::inside(const QQuickItem* item) const
{
    return item && m_flickable && m_flickable->isAncestorOf(item);
}

bool PageKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        m_pointerDown = true;
        ++m_presses;
        // The reader takes the page in hand.
        if (m_glide)
            m_glide->stop();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletRelease:
        // A control inside a flickable takes the focus as the click ends:
        // the click lasts until its release has been delivered.
        QTimer::singleShot(0, this, [this, presses = m_presses] {
            if (presses == m_presses)
                m_pointerDown = false;
        });
        break;
    case QEvent::Wheel:
        if (m_glide)
            m_glide->stop();
        break;
    case QEvent::KeyPress: {
        if (!m_strayKeys || !m_flickable || !m_flickable->isVisible())
            break;
        // Nothing below the page's own ancestors holds the focus: the keys
        // would go nowhere.
        QQuickItem* focus = m_window->activeFocusItem();
        if (focus && !focus->isAncestorOf(m_flickable))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto to = pagescroll::keyed(view(), key->key(), key->modifiers());
        if (!to)
            break;
        scrollTo(*to);
        return true;
    }
    default: break;
    }
    return false;
}

bool PageKeyboard::key(int key, int modifiers)
{
    if (!m_flickable)
        return false;
    const auto to = pagescroll::keyed(view(), key, Qt::KeyboardModifiers(modifiers));
    if (!to)
        return false;
    scrollTo(*to);
    return true;
}

void PageKeyboard::focusMoved()
{
    if (!m_window)
        return;
    QQuickItem* focus = m_window->activeFocusItem();
    if (!focus || !focus->activeFocusOnTab()) {
        // The focus fell to something that is no control (the window, a
        // scope): looked at once the window is done, for the control may be
        // on its way out.
        QTimer::singleShot(0, this, &PageKeyboard::check);
        return;
    }
    if (focus == m_focused)
        return;
    if (m_focused)
        disconnect(m_focused, nullptr, this, nullptr);
    m_way.clear();
    if (!inside(focus)) {
        m_focused = nullptr;
        return;
    }
    m_focused = focus;
    m_byKeyboard = !m_pointerDown;
    for (QQuickItem* child = focus; child && child != m_flickable; child = child->parentItem()) {
        QQuickItem* parent = child->parentItem();
        if (!parent)
            break;
        const QList<QQuickItem*> siblings = parent->childItems();
        const qsizetype at = siblings.indexOf(child);
        m_way << Step{parent, at >= 0 && at + 1 < siblings.size() ? siblings[at + 1] : nullptr};
    }
    // A hidden control keeps its focus in Qt Quick: it is seen to go by its
    // own signals.
    connect(focus, &QQuickItem::visibleChanged, this, [this] { QTimer::singleShot(0, this, &PageKeyboard::check); });
    connect(focus, &QQuickItem::enabledChanged, this, [this] { QTimer::singleShot(0, this, &PageKeyboard::check); });
    // A click never scrolls the page.
    if (m_byKeyboard) {
        // Later, once the window has handed the focus over and laid out.
        QTimer::singleShot(0, this, [this, item = QPointer<QQuickItem>(focus)] {
            if (item && item->hasActiveFocus())
                show(item);
        });
    }
}

void PageKeyboard::check()
{
    if (!m_window || (!m_focused && m_way.isEmpty()))
        return;
    QQuickItem* focus = m_window->activeFocusItem();
    const auto usable = [this](const QQuickItem* item) {
        return item && item->window() == m_window && item->isVisible() && item->isEnabled();
    };
    // The focus went to another control meanwhile.
    if (focus && focus != m_focused && focus->activeFocusOnTab() && usable(focus))
        return;
    if (usable(m_focused)) {
        // Let go on purpose (a page that opens drops the focus): it stays so.
        if (focus != m_focused) {
            disconnect(m_focused, nullptr, this, nullptr);
            m_focused = nullptr;
            m_way.clear();
        }
        return;
    }
    handOn();
}

QQuickItem* PageKeyboard::firstStopFrom(QQuickItem* from) const
{
    if (!from || from->window() != m_window)
        return nullptr;
    if (from->activeFocusOnTab() && from->isVisible() && from->isEnabled())
        return from;
    QQuickItem* next = from->nextItemInFocusChain(true);
    // Only forwards from `from`: inside it or after it, never wrapped round.
    if (!next || !inside(next))
        return nullptr;
    return next;
}

void PageKeyboard::handOn()
{
    if (!m_window || !m_flickable)
        return;
    // The next control stands where the control stood: after the nearest
    // of its old neighbours still shown in the page.
    QQuickItem* next = nullptr;
    for (const Step& step : std::as_const(m_way)) {
        if (!step.parent || step.parent->window() != m_window || !step.parent->isVisible())
            continue;
        if (step.after && step.after->parentItem() == step.parent)
            next = firstStopFrom(step.after);
        if (next || step.parent == m_flickable)
            break;
    }
    const bool byKeyboard = m_byKeyboard;
    if (m_focused)
        disconnect(m_focused, nullptr, this, nullptr);
    m_focused = nullptr;
    m_way.clear();
    if (!next || !inside(next) || !next->isVisible() || !next->isEnabled())
        return;
    next->forceActiveFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

pagescroll::View PageKeyboard::view() const
{
    pagescroll::View at = pagescroll::viewOf(m_flickable);
    // Where a glide under way is heading is where the page stands.
    if (m_glide && m_glide->state() == QAbstractAnimation::Running)
        at.top = m_glide->endValue().toReal();
    return at;
}

void PageKeyboard::show(QQuickItem* item)
{
    if (!m_flickable || !inside(item))
        return;
    auto* content = m_flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    // Each item's own box: a text field's bounding rectangle is only its
    // text, and an empty one's only its caret.
    const auto own = [content](const QQuickItem* of) { return of->mapRectToItem(content, QRectF(QPointF(), of->size())); };
    // What of the item can show at all: a view it sits in that clips (an
    // editor's text that scrolls inside its box) shows only its own box.
    // The box it shows in is what the reader looks for, when the page can
    // show it whole.
    QRectF shown = own(item);
    QRectF box;
    for (QQuickItem* up = item->parentItem(); up && up != content; up = up->parentItem()) {
        if (up->clip()) {
            box = own(up);
            shown &= box;
        }
    }
    if (shown.isEmpty())
        return;
    if (!box.isEmpty() && box.height() + 2 * pagescroll::kMargin <= m_flickable->height())
        shown = box;
    if (const auto to = pagescroll::reveal(view(), shown.top(), shown.bottom()))
        scrollTo(*to);
}

void PageKeyboard::scrollTo(qreal top)
{
    if (!m_flickable)
        return;
    if (!m_glide) {
        m_glide = new QVariantAnimation(this);
        connect(m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            if (m_glide->state() != QAbstractAnimation::Running || !m_flickable)
                return;
            m_glided = value.toReal();
            m_flickable->setProperty("contentY", m_glided);
        });
    }
    m_glide->stop();
    if (!m_curve.animated()) {
        m_flickable->setProperty("contentY", top);
        return;
    }
    m_glide->setStartValue(m_flickable->property("contentY").toReal());
    m_glide->setEndValue(top);
    m_glide->setDuration(m_curve.duration());
    m_glide->setEasingCurve(m_curve.easing());
    m_glide->start();
}

} // namespace ormsel
