/*
 * Turns a message's stakes and source into the colours and flags a corner bubble binds to, and
 * holds the incident the corner panel draws. AckLook checks both inputs, warning and keeping its
 * old value on a bad one, and its one changed signal covers every derived property. IncidentHold
 * follows the store's itemsChanged and keeps the last incident after the store drops it, so only
 * present falls back to false.
 */
#include "OrmselUI/store/acklook.h"

#include "OrmselUI/design/tokens.h"

#include <QMetaEnum>
#include <QQmlInfo>
#include <QStringList>

namespace ormsel {

std::optional<BubbleLook> bubbleLook(Stakes stakes)
{
    switch (stakes) {
    case Stakes::Low: return BubbleLook{Tokens::white(), Tokens::ink(), Tokens::magma(), false, false, false};
    case Stakes::Decision: return BubbleLook{Tokens::ink(), Tokens::white(), Tokens::magma(), true, false, true};
    case Stakes::Failure: return BubbleLook{Tokens::white(), Tokens::ink(), Tokens::error(), true, true, false};
    case Stakes::Incident: break;
    }
    return std::nullopt;
}

bool showsOrigin(Stakes stakes, std::optional<Source> origin)
{
    return stakes != Stakes::Low && origin && *origin != Source::You;
}

void AckLook::setStakes(Stakes stakes)
{
    // A stakes without a look is refused before the equality check, which is what lets look()
    // dereference without a test. The warning lists every stakes that does have a look.
    if (!bubbleLook(stakes)) {
        QStringList bubbles;
        for (std::size_t i = 0; i < Cases<Stakes>::raw.size(); ++i) {
            if (bubbleLook(Stakes(i)))
                bubbles << rawValue(Stakes(i));
        }
        qmlWarning(this) << "no bubble stakes \"" << rawValue(stakes) << "\" (one of " << bubbles.join(u", ") << ")";
        return;
    }
    if (stakes == m_stakes)
        return;
    m_stakes = stakes;
    emit changed();
}

void AckLook::setOrigin(const QVariant& origin)
{
    std::optional<Source> parsed;
    if (origin.isValid() && !origin.isNull()) {
        // QML hands a case over as its number; a key names it as well.
        const QMetaEnum cases = QMetaEnum::fromType<Source>();
        bool ok = false;
        // A string is read as a key name and anything else as a number. A number no key has, such
        // as 99, is refused like a bad name.
        const int value = origin.metaType() == QMetaType::fromType<QString>()
                              ? cases.keyToValue(origin.toString().toUtf8().constData(), &ok)
                              : origin.toInt(&ok);
        if (!ok || !cases.valueToKey(value)) {
            QStringList keys;
            for (int i = 0; i < cases.keyCount(); ++i)
                keys << QString::fromLatin1(cases.key(i));
            qmlWarning(this) << "no source \"" << origin.toString() << "\" (one of " << keys.join(u", ")
                             << ", or undefined for none)";
            return;
        }
        parsed = Source(value);
    }
    // Undefined or null leaves parsed empty, which clears the origin.
    if (parsed == m_origin)
        return;
    m_origin = parsed;
    emit changed();
}

BubbleLook AckLook::look() const
{
    // setStakes only ever keeps stakes that have a look.
    return *bubbleLook(m_stakes);
}

void IncidentHold::setComm(Comm* comm)
{
    if (comm == m_comm)
        return;
    disconnect(m_watch);
    m_comm = comm;
    if (comm)
        m_watch = connect(comm, &Comm::itemsChanged, this, &IncidentHold::sync);
    emit commChanged();
    // Runs at once so present and ack match the new store. With no store, present turns false and
    // the last ack stays.
    sync();
}

void IncidentHold::sync()
{
    const std::optional<Ack> incident = m_comm ? m_comm->incident() : std::nullopt;
    if (incident) {
        m_ack = incident;
        emit ackChanged();
    }
    if (incident.has_value() != m_present) {
        m_present = incident.has_value();
        emit presentChanged();
    }
}

} // namespace ormsel
