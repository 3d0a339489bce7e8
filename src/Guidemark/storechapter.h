#pragma once

// The state of a chapter whose demonstrations speak through the store: the
// page hands it the book's `Comm`, and it says nothing while it has none (a
// page built in a test without a store, or after the store is gone).
//
//     CommunicationChapter { comm: Book.comm }

#include "comm.h"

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

signals:
    void commChanged();

private:
    QPointer<Comm> m_comm;
};

} // namespace ormsel
