#include "fonts.h"

#include <QFontDatabase>

namespace ormsel {

QString Fonts::sansFamily()
{
    return s_hasSans ? sans() : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace ormsel
