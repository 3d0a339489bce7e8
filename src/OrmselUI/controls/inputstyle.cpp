#include "OrmselUI/controls/inputstyle.h"

#include "OrmselUI/design/tokens.h"

namespace ormsel {

QColor inputRing(const InputState& s)
{
    if (s.invalid)
        return Tokens::error();
    if (s.focused)
        return Tokens::ink();
    if (s.hover && s.enabled)
        return colorHex(kPaleRing);
    return Tokens::mist();
}

QColor inputFill(const InputState& s)
{
    return !s.enabled || s.readOnly ? Tokens::soft() : Tokens::white();
}

QColor inputText(const InputState& s)
{
    return s.enabled ? Tokens::ink() : Tokens::placeholder();
}

} // namespace ormsel
