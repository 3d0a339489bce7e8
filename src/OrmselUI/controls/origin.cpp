#include "OrmselUI/controls/origin.h"


using namespace Qt::StringLiterals;

namespace ormsel {

QString originTooltip(Source source, QStringView code, const std::optional<QString>& via,
                      const std::optional<QString>& trace)
{
    QString first;
    switch (source) {
    case Source::You: first = u"you did this"_s; break;
    case Source::Agent: first = u"from an agent: "_s + code.toString(); break;
    case Source::System: first = u"from the system (automation)"_s; break;
    case Source::Signal:
        first = u"a signal from outside"_s;
        if (via)
            first += u": "_s + *via;
        break;
    }
    QStringList parts{first};
    if (trace)
        parts << u"trace "_s + *trace;
    return parts.join(u" \u00B7 "_s);
}

std::optional<QString> optionalText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

void OriginLook::setSource(Source source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit changed();
}

void OriginLook::setCode(const QString& code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit changed();
}

void OriginLook::setVia(const QVariant& via)
{
    const auto text = optionalText(via);
    if (text == m_via)
        return;
    m_via = text;
    emit changed();
}

void OriginLook::setTrace(const QVariant& trace)
{
    const auto text = optionalText(trace);
    if (text == m_trace)
        return;
    m_trace = text;
    emit changed();
}

} // namespace ormsel
