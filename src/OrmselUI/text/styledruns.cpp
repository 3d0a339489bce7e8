#include "OrmselUI/text/styledruns.h"

#include "OrmselCore/text.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace ormsel {

QString escapeStyled(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'<': out += u"&lt;"_s; break;
        case u'>': out += u"&gt;"_s; break;
        case u'&': out += u"&amp;"_s; break;
        case u'"': out += u"&quot;"_s; break;
        case u'\'': out += u"&#39;"_s; break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"<br>"_s;
            break;
        case u'\n':
        case 0x2028: out += u"<br>"_s; break;
        default:
            // Styled text folds a run of any kind of space (no-break, em,
            // ideographic) into one blank; a character reference is taken as
            // the character itself.
            if (text::isHorizontalSpace(c.unicode()))
                out += u"&#"_s + QString::number(c.unicode()) + u';';
            else
                out += c;
        }
    }
    return out;
}

QString styledRuns(const QList<Run>& runs)
{
    QString out;
    for (const Run& run : runs) {
        QString piece = escapeStyled(run.text);
        if (run.bold)
            piece = u"<b>"_s + piece + u"</b>"_s;
        if (run.color) {
            const auto format = run.color->alpha() < 255 ? QColor::HexArgb : QColor::HexRgb;
            piece = u"<font color=\""_s + run.color->name(format) + u"\">"_s + piece + u"</font>"_s;
        }
        out += piece;
    }
    return out;
}

QString StyledRuns::join(const QVariantList& runs) const
{
    QList<Run> list;
    list.reserve(runs.size());
    for (const QVariant& entry : runs) {
        const QVariantMap map = entry.toMap();
        Run run{map.value(u"text"_s).toString(), map.value(u"bold"_s).toBool(), std::nullopt};
        if (const QVariant color = map.value(u"color"_s); color.isValid() && !color.isNull()) {
            const QColor c = color.value<QColor>();
            if (c.isValid())
                run.color = c;
        }
        list << run;
    }
    return styledRuns(list);
}

} // namespace ormsel
