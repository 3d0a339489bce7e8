/*
 * Picks the indicator's ring colour: the pale form ring when disabled, ink otherwise.
 */
#include "OrmselUI/choicestyle.h"

#include "OrmselUI/inputstyle.h"
#include "OrmselUI/tokens.h"

namespace ormsel {

QColor choiceRing(bool disabled)
{
    return disabled ? colorHex(kPaleRing) : Tokens::ink();
}

} // namespace ormsel
