#pragma once

// Text as a reader sees it: counted in user-perceived characters, trimmed of
// horizontal white space only, and formatted the same whatever the C locale.

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace ormsel::text {

// Offsets (in UTF-16 units) where each user-perceived character starts, plus
// the text's length at the end; so a text of n characters gives n + 1 offsets.
QList<qsizetype> graphemeBounds(QStringView text);

// The number of user-perceived characters: an emoji with its modifiers, or a
// letter with its combining marks, counts once.
qsizetype graphemeLength(QStringView text);

// The first `count` user-perceived characters.
QString graphemeLeft(QStringView text, qsizetype count);

// The first `count` user-perceived characters of the text in upper case.
// Upper-casing comes first because it can lengthen a text ("ß" gives "SS"),
// so the result never holds more than `count`.
QString upperLeft(QStringView text, qsizetype count);

// Whether the text holds a character shown as a colour picture by default
// (an emoji such as ☕ or 😅, a skin tone, a flag's letters) or one asked to
// be shown so (followed by U+FE0F). A character that is text by default, as
// ✳ is, does not count.
bool showsEmoji(QStringView text);

// Where a text holds a user-perceived character asked to be shown as a
// colour picture with U+FE0F (🏳️‍🌈, ❤️, 1️⃣): each one's start and length,
// in UTF-16 units, in order.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Span&) const = default;
};
QList<Span> presentationSequences(QStringView text);

// True for every Unicode space separator and the tab; never for line breaks.
bool isHorizontalSpace(char32_t c);

// Trims horizontal white space at both ends; line feeds and carriage returns stay.
QString trimHorizontal(QStringView text);

// A non-negative integer in lower-case base 36, padded with "0" to `width` digits.
QString base36(quint64 value, int width = 0);

QString pad2(int value);        // "%02d"
QString hex6(quint32 value);    // "%06X"
QString fixed2(double value);   // "%.2f"

// The time of day in the user's short style (hours and minutes), and the same
// style with seconds added after the minutes.
QString shortTimeFormat(const QLocale& locale = QLocale());
QString secondsTimeFormat(const QLocale& locale = QLocale());
QString shortTime(const QDateTime& at, const QLocale& locale = QLocale());
QString timeWithSeconds(const QDateTime& at, const QLocale& locale = QLocale());

} // namespace ormsel::text
