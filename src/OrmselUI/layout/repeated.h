#pragma once

// The item a Repeater made at `index`, or null while it has none there. Unlike
// a binding on `Repeater.itemAt()`, which is read once and never hears of an
// item that comes later, `item` changes when the item arrives or goes: on a
// page built ahead, the Repeater's items arrive after every binding of the page
// has been read.
//
//   Repeater { id: cells; … }
//   ORepeated { id: first; repeater: cells; index: 0 }
//   baselineOffset: first.item ? first.item.baselineOffset : 0

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace ormsel {

class Repeated : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ORepeated)
    // A Repeater (anything with its itemAt(), itemAdded and itemRemoved).
    Q_PROPERTY(QQuickItem* repeater READ repeater WRITE setRepeater NOTIFY repeaterChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem* repeater() const { return m_repeater; }
    void setRepeater(QQuickItem* repeater);
    int index() const { return m_index; }
    void setIndex(int index);
    QQuickItem* item() const { return m_item; }

signals:
    void repeaterChanged();
    void indexChanged();
    void itemChanged();

private slots:
    void added(int index, QQuickItem* item);
    void removed(int index, QQuickItem* item);
    void look();

private:
    void show(QQuickItem* item);

    QPointer<QQuickItem> m_repeater;
    int m_index = -1;
    QPointer<QQuickItem> m_item;
};

} // namespace ormsel
