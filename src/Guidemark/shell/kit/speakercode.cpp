#include "Guidemark/shell/kit/speakercode.h"

#include "OrmselCore/text.h"

#include <algorithm>

namespace ormsel {

QString cutCode(QStringView code)
{
    return text::graphemeLeft(code, kCodeLength);
}

GraphemeLimit::GraphemeLimit(QObject* parent) : QValidator(parent) {}

void GraphemeLimit::setLimit(int limit)
{
    limit = std::max(0, limit);
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit limitChanged();
    emit changed();
}

QValidator::State GraphemeLimit::validate(QString& input, int& pos) const
{
    if (text::graphemeLength(input) > m_limit) {
        input = text::graphemeLeft(input, m_limit);
        pos = std::min(pos, int(input.size()));
    }
    return Acceptable;
}

} // namespace ormsel
