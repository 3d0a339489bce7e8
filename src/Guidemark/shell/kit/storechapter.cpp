#include "Guidemark/shell/kit/storechapter.h"

namespace ormsel {

void StoreChapter::setComm(Comm* comm)
{
    if (m_comm == comm)
        return;
    m_comm = comm;
    emit commChanged();
}

} // namespace ormsel
