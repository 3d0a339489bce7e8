/*
 * Maps each state kind to its dot colour and corner art, and keeps the QML card's kind, detail and
 * pulse in step. A kind change emits kindChanged, which also covers dot, border and art, and emits
 * pulsesChanged only if the pulse flag flipped.
 */
#include "stateblock.h"

#include "origin.h"
#include "rawsetter.h"
#include "tokens.h"

#include <utility>

namespace ormsel {

StateLook stateLook(StateKind kind)
{
    switch (kind) {
    case StateKind::empty: return {tokens::slate, u"03-hammock"};
    case StateKind::loading: return {tokens::magma, u"12-laptop-stump"};
    case StateKind::success: return {tokens::success, u"29-small-steps-compound"};
    case StateKind::error: return {tokens::error, {}};
    case StateKind::maintenance: return {tokens::warning, u"17-server-rack"};
    }
    return {tokens::slate, {}};
}

void StateBlockLook::setKind(const QString& kind)
{
    // pulses() reads m_kind, so it is sampled before the assignment to tell whether it flipped.
    const bool pulsed = pulses();
    if (!assignRaw(this, kind, m_kind, "state"))
        return;
    emit kindChanged();
    if (pulses() != pulsed)
        emit pulsesChanged();
}

QColor StateBlockLook::border() const
{
    return m_kind == StateKind::error ? Tokens::error() : Tokens::mist();
}

void StateBlockLook::setDetail(const QVariant& detail)
{
    const auto text = optionalText(detail);
    if (text == m_detail)
        return;
    m_detail = text;
    emit detailChanged();
}

void StateBlockLook::appeared()
{
    // Only the first call counts. Once it has set m_pulse while loading, the flag stays set, so a
    // later empty-then-loading turn pulses again.
    if (std::exchange(m_appeared, true) || m_kind != StateKind::loading)
        return;
    m_pulse = true;
    emit pulsesChanged();
}

} // namespace ormsel
