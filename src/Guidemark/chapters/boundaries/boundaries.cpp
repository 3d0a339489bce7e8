#include "Guidemark/chapters/boundaries/boundaries.h"

namespace ormsel::boundaries {

Curve translateChange()
{
    return Curve::house();
}

Curve fogChange()
{
    return Curve::standard();
}

Chapter::Chapter(QObject* parent) : QObject(parent), m_hover(new HoverRule(this)) {}

QList<bool> Chapter::translated() const
{
    QList<bool> rows;
    for (int row = 0; row < int(kTranslations.size()); ++row)
        rows << m_done.contains(row);
    return rows;
}

void Chapter::translate(int row)
{
    if (row < 0 || row >= int(kTranslations.size()) || m_done.contains(row))
        return;
    // The curve first, so the row animates on it when it turns.
    setChange(translateChange());
    m_done.insert(row);
    emit doneChanged();
}

void Chapter::fog()
{
    if (m_done.isEmpty())
        return;
    setChange(fogChange());
    m_done.clear();
    emit doneChanged();
}

void Chapter::setChange(const Curve& change)
{
    if (change == m_change)
        return;
    m_change = change;
    emit changeChanged();
}

} // namespace ormsel::boundaries
