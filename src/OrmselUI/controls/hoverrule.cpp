#include "OrmselUI/controls/hoverrule.h"

namespace ormsel {

void HoverRule::enter(const QVariant& key)
{
    if (!key.isValid() || key == m_hot)
        return;
    m_hot = key;
    emit hotChanged();
}

void HoverRule::leave(const QVariant& key)
{
    if (!m_hot.isValid() || key != m_hot)
        return;
    m_hot = QVariant();
    emit hotChanged();
}

} // namespace ormsel
