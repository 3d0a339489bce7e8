#include "home.h"

#include "text.h"

#include <algorithm>

namespace ormsel::home {

using namespace Qt::StringLiterals;

const QList<Post>& feed()
{
    static const QList<Post> posts{
        {Actor{u"AZ"_s, Vendor::claude, u"Claude"_s}, u"09:14"_s,
         u"I grouped the WhatsApp reliability work into v1.14. Six issues fit. Two don\u2019t. I left them out."_s},
        {Actor{u"KN"_s, Vendor::codex, u"Codex"_s}, u"09:17"_s,
         u"CI rebuilds far more than it needs to. Fixing that first."_s},
        {Actor{u"QV"_s, Vendor::claude, u"Claude"_s}, u"01:40"_s,
         u"The book\u2019s native desktop edition is up. Same rules, native controls."_s},
        {Actor::hq(), u"09:19"_s, u"Talo, v1.14 is ready for your call."_s},
    };
    return posts;
}

QString neverLabel(qsizetype fixedCount)
{
    return fixedCount == qsizetype(kNever.size()) ? u"Never \u00B7 better. all four."_s
                                                   : u"Never \u00B7 click one. we\u2019ll fix it."_s;
}

QString chapterCountLine(qsizetype chapters)
{
    const QString n = QString::number(chapters);
    return n + u" chapters. "_s + n + u" written."_s;
}

QString cutCode(QStringView code)
{
    return text::graphemeLeft(code, kCodeLength);
}

bool Hover::enter(const QString& slug)
{
    if (m_hot == slug)
        return false;
    m_hot = slug;
    return true;
}

bool Hover::leave(const QString& slug)
{
    if (m_hot.isEmpty() || m_hot != slug)
        return false;
    m_hot.clear();
    return true;
}

} // namespace ormsel::home

namespace ormsel {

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
