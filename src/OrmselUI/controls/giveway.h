#pragma once

// Keeps the keyboard out of a view that gives way to another (a form to the
// view of what it sent): an item that is faded out or hidden keeps its active
// focus in Qt Quick and still takes keys. While `away`, focus anywhere inside
// `item` goes to the first control of `to`, both when the view gives way and
// when Tab would enter it while it fades; while `to` is still hidden or
// fading in, to `to` itself, and on to its first control once it is wholly
// shown. So the focus stays in the page's loop, and the next Tab goes on
// from there.
//
//   OGiveWay { item: form; to: sentView; away: chapter.sent }

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace ormsel {

class GiveWay : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OGiveWay)
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QQuickItem* to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(bool away READ away WRITE setAway NOTIFY awayChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QQuickItem* to() const { return m_to; }
    void setTo(QQuickItem* to);
    bool away() const { return m_away; }
    void setAway(bool away);

signals:
    void itemChanged();
    void toChanged();
    void awayChanged();

private:
    void watch();
    void leave();
    void enter();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_to;
    bool m_away = false;
    // Whether the keyboard had brought the focus to the view that gave way.
    bool m_byKeyboard = false;
    QMetaObject::Connection m_windowWatch;
    QMetaObject::Connection m_focusWatch;
};

} // namespace ormsel
