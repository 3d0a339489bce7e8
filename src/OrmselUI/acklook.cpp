#include "OrmselUI/acklook.h"

#include "OrmselUI/rawsetter.h"
#include "OrmselUI/tokens.h"

namespace ormsel {

std::optional<BubbleLook> bubbleLook(Stakes stakes)
{
    switch (stakes) {
    case Stakes::low: return BubbleLook{Tokens::white(), Tokens::ink(), Tokens::magma(), false, false, false};
    case Stakes::decision: return BubbleLook{Tokens::ink(), Tokens::white(), Tokens::magma(), true, false, true};
    case Stakes::failure: return BubbleLook{Tokens::white(), Tokens::ink(), Tokens::error(), true, true, false};
    case Stakes::incident: break;
    }
    return std::nullopt;
}

bool showsOrigin(Stakes stakes, std::optional<Source> origin)
{
    return stakes != Stakes::low && origin && *origin != Source::you;
}

void AckLook::setStakes(const QString& stakes)
{
    if (assignRaw(this, stakes, m_stakes, "bubble stakes", +[](Stakes s) { return bubbleLook(s).has_value(); }))
        emit changed();
}

void AckLook::setOrigin(const QString& origin)
{
    if (assignRaw(this, origin, m_origin, "source"))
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
