#pragma once

// A width or size handed in by layout can be anything a binding makes: NaN
// before an item is laid out, an infinity, a negative difference. A rule
// takes it through finiteRoom() and so only ever sees a finite length of 0 or
// more: what is not a finite positive length leaves no room.

#include <cmath>

namespace ormsel {

inline double finiteRoom(double length)
{
    return std::isfinite(length) && length > 0 ? length : 0;
}

} // namespace ormsel
