#pragma once

// A scrolling page as a reader with a keyboard meets it. The page follows the
// keyboard focus: when Tab (or anything but a click) moves the focus to an
// item the page does not show whole, the page scrolls the least distance
// that shows it with a small margin. The page scrolls from the keyboard: the
// arrows, Page Up and Down, Space, Home and End that no focused control
// takes, and with `strayKeys` also those typed while nothing in the window
// holds the focus. And a focused control that hides itself, turns disabled or
// goes away hands the focus on to the next control of the page, rather than
// letting it fall to the window, where the next Tab would start over at the
// top of the sidebar.
//
//   Flickable { id: page; Keys.onPressed: e => e.accepted = keyboard.key(e.key, e.modifiers) }
//   OPageKeyboard { id: keyboard; flickable: page; curve: OAnim.pageScroll; strayKeys: true }

#include "OrmselUI/design/curve.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

class QVariantAnimation;
class QQuickWindow;

namespace ormsel {

namespace pagescroll {

// Where a page stands: its top, the height it shows, and how far up and down
// its top may go. All in the coordinates of what it scrolls.
struct View {
    qreal top = 0;
    qreal height = 0;
    qreal least = 0;
    qreal most = 0;
};

// Room kept between an item the page scrolled to and the page's edge: the
// focus ring and a little more.
inline constexpr qreal kMargin = 12;

// Where a Flickable stands now.
View viewOf(const QQuickItem* flickable);
// How far an arrow key moves the page, and how much of the page Page Down
// keeps in sight of what was shown.
inline constexpr qreal kLine = 40;

// The page's new top that shows the item from `itemTop` to `itemBottom`,
// `margin` clear of the edges, moving the least; an item taller than the page
// is shown from its top. None when the item shows whole already or the page
// cannot move.
std::optional<qreal> reveal(View view, qreal itemTop, qreal itemBottom, qreal margin = kMargin);

// The page's new top for a key that scrolls a page, none for any other key
// or when the page cannot move that way.
std::optional<qreal> keyed(View view, int key, Qt::KeyboardModifiers modifiers, qreal line = kLine);

} // namespace pagescroll

class PageKeyboard : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OPageKeyboard)
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    // How the page moves when the keyboard moves it.
    Q_PROPERTY(ormsel::Curve curve READ curve WRITE setCurve NOTIFY curveChanged)
    // Whether this page takes the scrolling keys nobody holds the focus for.
    Q_PROPERTY(bool strayKeys READ strayKeys WRITE setStrayKeys NOTIFY strayKeysChanged)

public:
    explicit PageKeyboard(QObject* parent = nullptr);
    ~PageKeyboard() override;

    QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* flickable);
    Curve curve() const { return m_curve; }
    void setCurve(const Curve& curve);
    bool strayKeys() const { return m_strayKeys; }
    void setStrayKeys(bool strayKeys);

    // Scrolls the page for a key a focused item inside it left alone; true
    // when the page moved.
    Q_INVOKABLE bool key(int key, int modifiers);

signals:
    void flickableChanged();
    void curveChanged();
    void strayKeysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One step on the way from the focused item up to the page: a parent,
    // and the child of it that came after the way down.
    struct Step {
        QPointer<QQuickItem> parent;
        QPointer<QQuickItem> after;
    };

    void watch();
    void focusMoved();
    void check();
    void show(QQuickItem* item);
    void handOn();
    QQuickItem* firstStopFrom(QQuickItem* from) const;
    bool inside(const QQuickItem* item) const;
    pagescroll::View view() const;
    void scrollTo(qreal top);

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
    Curve m_curve;
    bool m_strayKeys = false;
    bool m_pointerDown = false;
    int m_presses = 0;
    // The control of this page that last held the focus, the way to it, and
    // whether the keyboard brought the focus there.
    QPointer<QQuickItem> m_focused;
    QList<Step> m_way;
    bool m_byKeyboard = false;
    QVariantAnimation* m_glide = nullptr;
    // Where the glide last put the page.
    qreal m_glided = 0;
    QMetaObject::Connection m_focusWatch;
};

} // namespace ormsel
