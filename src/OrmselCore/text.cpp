#include "OrmselCore/text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace ormsel::text {

namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// ICU's character break iterator follows the standard's grapheme rules
// (Qt 6.4's own boundary finder splits a flag that follows an emoji). Opening
// one reads the rules, so each thread keeps one and hands it each text.
UBreakIterator* characterBreaks(QStringView text)
{
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorClose> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, BreakIteratorClose> it(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (U_FAILURE(status))
            qFatal("ICU has no character break rules: %s", u_errorName(status));
        return it;
    }();
    UErrorCode status = U_ZERO_ERROR;
    static_assert(sizeof(UChar) == sizeof(QChar));
    ubrk_setText(iterator.get(), reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        qFatal("ICU could not take a text of %lld units: %s", qlonglong(text.size()), u_errorName(status));
    return iterator.get();
}

} // namespace

QList<qsizetype> graphemeBounds(QStringView text)
{
    QList<qsizetype> bounds;
    bounds.append(0);
    if (text.isEmpty())
        return bounds;
    UBreakIterator* breaks = characterBreaks(text);
    for (int32_t at = ubrk_next(breaks); at != UBRK_DONE; at = ubrk_next(breaks))
        bounds.append(at);
    return bounds;
}

qsizetype graphemeLength(QStringView text)
{
    if (text.isEmpty())
        return 0;
    UBreakIterator* breaks = characterBreaks(text);
    qsizetype count = 0;
    while (ubrk_next(breaks) != UBRK_DONE)
        ++count;
    return count;
}

QString graphemeLeft(QStringView text, qsizetype count)
{
    if (count <= 0 || text.isEmpty())
        return {};
    UBreakIterator* breaks = characterBreaks(text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int32_t next = ubrk_next(breaks);
        if (next == UBRK_DONE)
            break;
        end = next;
    }
    return text.left(end).toString();
}

QString upperLeft(QStringView text, qsizetype count)
{
    return graphemeLeft(text.toString().toUpper(), count);
}

bool showsEmoji(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c == 0xFE0F || u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI_PRESENTATION))
            return true;
    }
    return false;
}

QList<Span> presentationSequences(QStringView text)
{
    QList<Span> spans;
    if (!text.contains(QChar(0xFE0F)))
        return spans;
    const QList<qsizetype> bounds = graphemeBounds(text);
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        const QStringView character = text.sliced(bounds[i], bounds[i + 1] - bounds[i]);
        if (character.contains(QChar(0xFE0F)))
            spans.append({bounds[i], character.size()});
    }
    return spans;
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

namespace {

// A time format read as Qt reads it: fields (a run of one pattern letter, or
// a day period) and the literal text between them, unquoted.
struct Piece {
    bool field = false;
    QString text;
    QChar letter() const { return field ? text.front().toLower() : QChar(); }
};
using Pieces = QList<Piece>;

bool isFieldLetter(QChar c)
{
    return QStringView(u"hHmszaAt").contains(c);
}

Pieces readFormat(QStringView format)
{
    Pieces pieces;
    auto literal = [&](QStringView text) {
        if (text.isEmpty())
            return;
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append(Piece{false, {}});
        pieces.last().text += text;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text, in which (as on its own) two quotes stand for one.
            QString quoted;
            qsizetype j = i + 1;
            for (; j < format.size(); ++j) {
                if (format[j] == u'\'') {
                    if (j + 1 >= format.size() || format[j + 1] != u'\'')
                        break;
                    ++j;
                }
                quoted += format[j];
            }
            literal(j == i + 1 && j < format.size() ? u"'" : QStringView(quoted));
            i = j + 1;
            continue;
        }
        if (!isFieldLetter(c)) {
            literal(format.mid(i, 1));
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        if (c == u'a' || c == u'A') {
            if (j < format.size() && (format[j] == u'p' || format[j] == u'P'))
                ++j;
        } else {
            while (j < format.size() && format[j] == c)
                ++j;
        }
        pieces.append(Piece{true, format.mid(i, j - i).toString()});
        i = j;
    }
    return pieces;
}

QString writeFormat(const Pieces& pieces)
{
    QString format;
    for (const Piece& piece : pieces) {
        if (piece.field) {
            format += piece.text;
            continue;
        }
        // Quoted wherever Qt could read a letter of it as a field.
        const bool plain = std::none_of(piece.text.begin(), piece.text.end(),
                                        [](QChar c) { return c.isLetter() || c == u'\''; });
        if (plain)
            format += piece.text;
        else
            format += u'\'' + QString(piece.text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return format;
}

qsizetype fieldAt(const Pieces& pieces, QChar letter, qsizetype from = 0)
{
    for (qsizetype i = from; i < pieces.size(); ++i) {
        if (pieces[i].letter() == letter)
            return i;
    }
    return -1;
}

bool hasLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Takes out every field of those letters with the text that leads to it from
// the field before ("HH:mm:ss" loses ":ss"), or, for a first field, the text
// that leads from it to the next.
void dropFields(Pieces& pieces, QStringView letters)
{
    for (qsizetype i = 0; i < pieces.size();) {
        if (!pieces[i].field || !letters.contains(pieces[i].letter())) {
            ++i;
            continue;
        }
        const bool fieldBefore = std::any_of(pieces.cbegin(), pieces.cbegin() + i, [](const Piece& p) { return p.field; });
        if (fieldBefore && !pieces[i - 1].field) {
            pieces.remove(i - 1, 2);
            --i;
        } else if (!fieldBefore && i + 1 < pieces.size() && !pieces[i + 1].field) {
            pieces.remove(i, 2);
        } else {
            pieces.remove(i);
        }
    }
}

Pieces shortPieces(const QLocale& locale)
{
    Pieces pieces = readFormat(locale.timeFormat(QLocale::ShortFormat));
    // Some locales, Qt's C locale among them, carry seconds in their short style.
    dropFields(pieces, u"szt");
    return pieces;
}

} // namespace

QString shortTimeFormat(const QLocale& locale)
{
    return writeFormat(shortPieces(locale));
}

QString secondsTimeFormat(const QLocale& locale)
{
    // Qt's styles with seconds all add a time zone, and some set the seconds
    // apart differently from the hours and minutes the short style shows. So
    // the seconds follow the short style's minutes, set apart as the minutes
    // are from the hours ("H.mm" gives "H.mm.ss"). Where that is a word, the
    // unit of the hours ("HH 'h' mm"), the long style says how the locale
    // writes the minutes and seconds ("mm 'min' ss 's'").
    Pieces pieces = shortPieces(locale);
    const qsizetype minutes = fieldAt(pieces, u'm');
    if (minutes < 0)
        return writeFormat(pieces);
    QString between = QStringLiteral(":");
    QString after;
    if (minutes > 1 && !pieces[minutes - 1].field && pieces[minutes - 2].field) {
        between = pieces[minutes - 1].text;
        if (hasLetters(between)) {
            const Pieces full = readFormat(locale.timeFormat(QLocale::LongFormat));
            const qsizetype fullMinutes = fieldAt(full, u'm');
            const qsizetype fullSeconds = fieldAt(full, u's', std::max<qsizetype>(fullMinutes, 0));
            between = fullMinutes >= 0 && fullSeconds == fullMinutes + 2 ? full[fullMinutes + 1].text
                                                                         : QStringLiteral(":");
            if (fullSeconds >= 0 && fullSeconds + 1 < full.size() && !full[fullSeconds + 1].field &&
                hasLetters(full[fullSeconds + 1].text)) {
                const QString unit = full[fullSeconds + 1].text;
                qsizetype end = unit.size();
                while (end > 0 && isHorizontalSpace(unit[end - 1].unicode()))
                    --end;
                after = unit.left(end);
            }
        }
    }
    if (!after.isEmpty())
        pieces.insert(minutes + 1, Piece{false, after});
    pieces.insert(minutes + 1, Piece{true, QStringLiteral("ss")});
    pieces.insert(minutes + 1, Piece{false, between});
    return writeFormat(pieces);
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
