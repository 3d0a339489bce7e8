/*
 * Picks the indicator's ring colour: the pale form ring when disabled, ink otherwise.
 */
#include "OrmselUI/controls/choicestyle.h"

#include "OrmselUI/controls/inputstyle.h"
#include "OrmselUI/design/tokens.h"

namespace ormsel {

QColor choiceRing(bool disabled)
{
    return disabled ? colorHex(kPaleRing) : Tokens::ink();
}

} // namespace ormsel
