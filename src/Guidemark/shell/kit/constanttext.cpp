#include "Guidemark/shell/kit/constanttext.h"

namespace ormsel {

void ConstantText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QValidator::State ConstantText::validate(QString& input, int&) const
{
    return input == m_text ? Acceptable : Invalid;
}

} // namespace ormsel
