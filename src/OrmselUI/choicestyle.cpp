#include "choicestyle.h"

#include "inputstyle.h"
#include "tokens.h"

namespace ormsel {

QColor choiceRing(bool disabled)
{
    return disabled ? colorHex(kPaleRing) : Tokens::ink();
}

} // namespace ormsel
