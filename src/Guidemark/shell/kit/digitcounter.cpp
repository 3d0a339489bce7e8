#include "Guidemark/shell/kit/digitcounter.h"

#include <QFontMetricsF>

#include <algorithm>

namespace ormsel {

double digitCell(const QFont& font, double tracking)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest + tracking;
}

QStringList digits(int value)
{
    const QString number = QString::number(value);
    QStringList cells;
    cells.reserve(number.size());
    for (QChar c : number)
        cells << QString(c);
    return cells;
}

} // namespace ormsel
