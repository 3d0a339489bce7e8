/*
 * Gives a button its four colours from its kind and ground, and keeps its kind, ground, hover,
 * enabled and pressed state. foreground, border and fill each recompute from buttonColors. Every
 * setter skips values that have not changed, sets the animated flag before emitting changed, and
 * turns animation off for a new kind.
 */
#include "OrmselUI/controls/buttonstyle.h"

#include "OrmselUI/design/tokens.h"

namespace ormsel {

ButtonColors buttonColors(ButtonKind kind, bool onInk)
{
    const QColor none = Qt::transparent;
    switch (kind) {
    case ButtonKind::Primary:
        return {Tokens::white(), Tokens::magma(), Tokens::magmaDeep(), none};
    case ButtonKind::Secondary:
        // On ink, the secondary button rests fully transparent and only tints white under the
        // pointer.
        if (onInk)
            return {Tokens::white(), Tokens::alpha(Tokens::white(), 0), Tokens::alpha(Tokens::white(), 0.10),
                    Tokens::alpha(Tokens::white(), 0.55)};
        return {Tokens::ink(), Tokens::white(), Tokens::soft(), Tokens::ink()};
    case ButtonKind::Ghost:
        if (onInk)
            return {Tokens::ink(), Tokens::white(), Tokens::white(), none};
        return {Tokens::white(), Tokens::ink(), colorHex(0x222226), none};
    }
    return {};
}

ButtonKind actionKind(qsizetype position)
{
    // Position 0 gives Primary; 1, 2 or any later position gives Secondary.
    return position == 0 ? ButtonKind::Primary : ButtonKind::Secondary;
}

void ButtonStyle::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    // A new kind always takes effect without animation, whatever the previous change was.
    setAnimated(false);
    emit changed();
}

QColor ButtonStyle::foreground() const
{
    return buttonColors(m_kind, m_ink).foreground;
}

QColor ButtonStyle::border() const
{
    return buttonColors(m_kind, m_ink).border;
}

QColor ButtonStyle::fill() const
{
    const ButtonColors colors = buttonColors(m_kind, m_ink);
    return m_hover ? colors.hover : colors.rest;
}

void ButtonStyle::set(bool& field, bool value, bool animated)
{
    if (field == value)
        return;
    field = value;
    // Called before changed is emitted, so the animated flag is current when the colours are read
    // again.
    setAnimated(animated);
    emit changed();
}

void ButtonStyle::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit animatedChanged();
}

} // namespace ormsel
