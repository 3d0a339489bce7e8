#include "text.h"

#include <QTextBoundaryFinder>

#include <charconv>

namespace ormsel::text {

QList<qsizetype> graphemeBounds(QStringView text)
{
    QList<qsizetype> bounds;
    bounds.reserve(text.size() + 1);
    bounds.append(0);
    if (text.isEmpty())
        return bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    while (finder.toNextBoundary() > 0)
        bounds.append(finder.position());
    if (bounds.last() != text.size())
        bounds.append(text.size());
    return bounds;
}

qsizetype graphemeLength(QStringView text)
{
    if (text.isEmpty())
        return 0;
    qsizetype count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString graphemeLeft(QStringView text, qsizetype count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end).toString();
}

bool isHorizontalSpace(char32_t c)
{
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

namespace {

// The code point that ends at `end` (exclusive), and where it starts.
std::pair<char32_t, qsizetype> codePointBefore(QStringView text, qsizetype end)
{
    const QChar low = text[end - 1];
    if (low.isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], low), end - 2};
    return {low.unicode(), end - 1};
}

std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype at)
{
    const QChar high = text[at];
    if (high.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(high, text[at + 1]), at + 2};
    return {high.unicode(), at + 1};
}

} // namespace

QString trimHorizontal(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const auto [c, next] = codePointAt(text, begin);
        if (!isHorizontalSpace(c))
            break;
        begin = next;
    }
    while (end > begin) {
        const auto [c, start] = codePointBefore(text, end);
        if (!isHorizontalSpace(c))
            break;
        end = start;
    }
    return text.mid(begin, end - begin).toString();
}

QString base36(quint64 value, int width)
{
    QString digits = QString::number(value, 36);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

QString pad2(int value) { return QString::asprintf("%02d", value); }
QString hex6(quint32 value) { return QString::asprintf("%06X", value); }

QString fixed2(double value)
{
    // std::to_chars never looks at the C locale, so "19.66" stays "19.66".
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc())
        return QString::number(value, 'f', 2);
    return QString::fromLatin1(buffer, end - buffer);
}

QString shortTimeFormat(const QLocale& locale)
{
    return locale.timeFormat(QLocale::ShortFormat);
}

QString secondsTimeFormat(const QLocale& locale)
{
    // Qt offers no "time with seconds" style without a time zone, so the
    // seconds go right after the minutes, with the separator the locale
    // puts between hours and minutes.
    QString format = shortTimeFormat(locale);
    const qsizetype minutes = format.indexOf(u'm');
    if (minutes < 0 || format.contains(u's'))
        return format;
    qsizetype minutesEnd = minutes;
    while (minutesEnd < format.size() && format[minutesEnd] == u'm')
        ++minutesEnd;
    QString separator = QStringLiteral(":");
    qsizetype cursor = minutes;
    qsizetype sepStart = cursor;
    while (sepStart > 0 && !format[sepStart - 1].isLetter())
        --sepStart;
    if (sepStart < cursor)
        separator = format.mid(sepStart, cursor - sepStart);
    format.insert(minutesEnd, separator + QStringLiteral("ss"));
    return format;
}

QString shortTime(const QDateTime& at, const QLocale& locale)
{
    return locale.toString(at.time(), shortTimeFormat(locale));
}

QString timeWithSeconds(const QDateTime& at, const QLocale& locale)
{
    return locale.toString(at.time(), secondsTimeFormat(locale));
}

} // namespace ormsel::text
