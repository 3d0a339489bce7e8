#pragma once

// The state of a chapter whose demonstrations speak through the store or
// follow the book's clock, scheduler or random source: the page hands it the
// book's `Comm`, and it says nothing while it has none (a page built in a
// test without a store, or after the store is gone).
//
//     CommunicationChapter { comm: Book.comm }
//
// Its services are the store's, so a test that hands in a store on a manual
// clock and a scripted random source steers the chapter too.
//
// A chapter derives from it by its full name, `public ormsel::StoreChapter`:
// QML's type registrar does not resolve a base named from inside a nested
// namespace, and the page would then lose `comm` to the linter.

#include "OrmselUI/store/comm.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace ormsel {

class StoreChapter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::Comm* comm READ comm WRITE setComm NOTIFY commChanged)

public:
    using QObject::QObject;

    Comm* comm() const { return m_comm; }
    void setComm(Comm* comm);

    // The store's clock, scheduler, random source and identifiers; the
    // system's own while there is no store.
    Services services() const { return m_comm ? m_comm->services() : Services(); }

signals:
    void commChanged();

private:
    QPointer<Comm> m_comm;
};

} // namespace ormsel
