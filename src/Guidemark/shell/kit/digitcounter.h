#pragma once

#include <QFont>
#include <QStringList>

namespace ormsel {

// A counter's number keeps its width while it counts: each character of it
// stands in a cell as wide as the widest digit of `font`, with the number's
// tracking taken off.
double digitCell(const QFont& font, double tracking);
// The characters of a whole number, one per cell.
QStringList digits(int value);

} // namespace ormsel
