#include "OrmselUI/surfaces/stateblock.h"

#include "OrmselUI/controls/origin.h"
#include "OrmselUI/design/tokens.h"

#include <utility>

namespace ormsel {

StateLook stateLook(StateKind kind)
{
    switch (kind) {
    case StateKind::Empty: return {tokens::slate, u"03-hammock"};
    case StateKind::Loading: return {tokens::magma, u"12-laptop-stump"};
    case StateKind::Success: return {tokens::success, u"29-small-steps-compound"};
    case StateKind::Error: return {tokens::error, {}};
    case StateKind::Maintenance: return {tokens::warning, u"17-server-rack"};
    }
    return {tokens::slate, {}};
}

void StateBlockLook::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    const bool pulsed = pulses();
    m_kind = kind;
    emit kindChanged();
    if (pulses() != pulsed)
        emit pulsesChanged();
}

QString StateBlockLook::label() const
{
    return rawValue(m_kind);
}

QColor StateBlockLook::dot() const
{
    return QColor::fromRgb(stateLook(m_kind).dot);
}

QString StateBlockLook::art() const
{
    return stateLook(m_kind).art.toString();
}

QColor StateBlockLook::border() const
{
    return m_kind == StateKind::Error ? Tokens::error() : Tokens::mist();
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
    if (std::exchange(m_appeared, true) || m_kind != StateKind::Loading)
        return;
    m_pulse = true;
    emit pulsesChanged();
}

} // namespace ormsel
