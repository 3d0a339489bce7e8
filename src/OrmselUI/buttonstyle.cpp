/*
 * Works out a button's four colours from its kind and ground, and keeps the button's state so it
 * can report changes. fill takes the hover or rest colour from buttonColors. Each setter goes
 * through set or setAnimated, and these record whether the change should animate before changed is
 * emitted.
 */
#include "buttonstyle.h"

#include "rawsetter.h"
#include "tokens.h"

namespace ormsel {

ButtonColors buttonColors(ButtonKind kind, bool onInk)
{
    const QColor none = Qt::transparent;
    switch (kind) {
    case ButtonKind::primary:
        return {Tokens::white(), Tokens::magma(), Tokens::magmaDeep(), none};
    case ButtonKind::secondary:
        // On ink, the secondary button rests fully transparent and only tints white under the
        // pointer.
        if (onInk)
            return {Tokens::white(), Tokens::alpha(Tokens::white(), 0), Tokens::alpha(Tokens::white(), 0.10),
                    Tokens::alpha(Tokens::white(), 0.55)};
        return {Tokens::ink(), Tokens::white(), Tokens::soft(), Tokens::ink()};
    case ButtonKind::ghost:
        if (onInk)
            return {Tokens::ink(), Tokens::white(), Tokens::white(), none};
        return {Tokens::white(), Tokens::ink(), colorHex(0x222226), none};
    }
    return {};
}

ButtonKind actionKind(qsizetype position)
{
    // Position 0 gives primary; 1, 2 or any later position gives secondary.
    return position == 0 ? ButtonKind::primary : ButtonKind::secondary;
}

void ButtonStyle::setKind(const QString& kind)
{
    // When assignRaw returns false, nothing changes and nothing is emitted.
    if (!assignRaw(this, kind, m_kind, "button kind"))
        return;
    // A new kind always takes effect without animation, whatever the previous change was.
    setAnimated(false);
    emit changed();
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
