#pragma once

// How a corner bubble is treated by its stakes: colours, the close button,
// the provenance chip and the "!" badge. QML's AckBubble binds to an AckLook.

#include "OrmselCore/vocabulary.h"
#include "OrmselUI/controls/buttonstyle.h"
#include "OrmselUI/store/comm.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <optional>

namespace ormsel {

struct BubbleLook {
    QColor body;
    QColor text;
    QColor shadow;
    bool closable;
    bool badge;
    bool onInk;
};
// Incidents are never bubbles: they have no look here.
std::optional<BubbleLook> bubbleLook(Stakes stakes);

// The chip shows who reported the message when that is not Talo, and never on
// a low bubble, which stays light.
bool showsOrigin(Stakes stakes, std::optional<Source> origin);

class AckLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Any stakes but an incident, which is never a bubble.
    Q_PROPERTY(ormsel::StakesWords::Stakes stakes READ stakes WRITE setStakes NOTIFY changed)
    // The source that reported the message; undefined for none.
    Q_PROPERTY(QVariant origin READ origin WRITE setOrigin NOTIFY changed)
    Q_PROPERTY(QColor body READ body NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
    Q_PROPERTY(bool closable READ closable NOTIFY changed)
    Q_PROPERTY(bool badge READ badge NOTIFY changed)
    Q_PROPERTY(bool onInk READ onInk NOTIFY changed)
    Q_PROPERTY(bool showsOrigin READ showsOrigin NOTIFY changed)

public:
    using QObject::QObject;

    Stakes stakes() const { return m_stakes; }
    void setStakes(Stakes stakes);
    QVariant origin() const { return m_origin ? QVariant::fromValue(*m_origin) : QVariant(); }
    void setOrigin(const QVariant& origin);

    QColor body() const { return look().body; }
    QColor text() const { return look().text; }
    QColor shadow() const { return look().shadow; }
    bool closable() const { return look().closable; }
    bool badge() const { return look().badge; }
    bool onInk() const { return look().onInk; }
    bool showsOrigin() const { return ormsel::showsOrigin(m_stakes, m_origin); }
    // The kind of the button for the action at `position`.
    Q_INVOKABLE ormsel::ButtonStyle::Kind actionKind(int position) const { return ormsel::actionKind(position); }

signals:
    void changed();

private:
    BubbleLook look() const;

    Stakes m_stakes = Stakes::Low;
    std::optional<Source> m_origin;
};

// The incident the corner shows: the store's, and once the store has let it go,
// still the last one, for as long as the panel takes to slide out.
class IncidentHold : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ormsel::Comm* comm READ comm WRITE setComm NOTIFY commChanged)
    // The store holds an incident.
    Q_PROPERTY(bool present READ present NOTIFY presentChanged)
    // The incident to draw: undefined until the first one arrives.
    Q_PROPERTY(QVariant ack READ ack NOTIFY ackChanged)

public:
    using QObject::QObject;

    Comm* comm() const { return m_comm; }
    void setComm(Comm* comm);
    bool present() const { return m_present; }
    QVariant ack() const { return m_ack ? QVariant::fromValue(*m_ack) : QVariant(); }

signals:
    void commChanged();
    void presentChanged();
    void ackChanged();

private:
    void sync();

    QPointer<Comm> m_comm;
    QMetaObject::Connection m_watch;
    bool m_present = false;
    std::optional<Ack> m_ack;
};

} // namespace ormsel
