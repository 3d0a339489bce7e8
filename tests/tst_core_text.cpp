#include "OrmselCore/text.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <string>

using namespace ormsel;
using namespace Qt::StringLiterals;

class Text : public QObject {
    Q_OBJECT
private slots:
    void graphemes_data();
    void graphemes();
    void graphemesFollowTheStandard_data();
    void graphemesFollowTheStandard();
    void presentationSequencesAreWholeCharacters();
    void trimKeepsLineBreaks_data();
    void trimKeepsLineBreaks();
    void base36();
    void formatsIgnoreTheCLocale();
    void timeWithSecondsExtendsTheShortStyle_data();
    void timeWithSecondsExtendsTheShortStyle();
    void everyLocaleShowsMinutesShortAndSecondsInFull();
};

void Text::graphemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("firstTwo");
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("ascii") << u"KN9"_s << 3 << u"KN"_s;
    QTest::newRow("emoji with skin tone") << u"\U0001F44D\U0001F3FDx"_s << 2 << u"\U0001F44D\U0001F3FDx"_s;
    QTest::newRow("family of four is one") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s << 1
                                           << u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
    QTest::newRow("combining marks") << u"e\u0301a\u0308o"_s << 3 << u"e\u0301a\u0308"_s;
    QTest::newRow("outside the basic plane") << u"\U0001D400\U0001D401\U0001D402"_s << 3
                                             << u"\U0001D400\U0001D401"_s;
    QTest::newRow("crlf is one") << u"a\r\nb"_s << 3 << u"a\r\n"_s;
    QTest::newRow("emoji before a flag") << u"\U0001F467\U0001F1E9\U0001F1EA"_s << 2
                                         << u"\U0001F467\U0001F1E9\U0001F1EA"_s;
    QTest::newRow("family before a flag")
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7a"_s << 3
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7"_s;
    QTest::newRow("keycap") << u"1\uFE0F\u20E3#\uFE0F\u20E3x"_s << 3 << u"1\uFE0F\u20E3#\uFE0F\u20E3"_s;
    QTest::newRow("flag beside a lone indicator") << u"\U0001F1E9\U0001F1EA\U0001F1EBz"_s << 3
                                                  << u"\U0001F1E9\U0001F1EA\U0001F1EB"_s;
}

void Text::graphemes()
{
    QFETCH(QString, text);
    QTEST(int(text::graphemeLength(text)), "length");
    QTEST(text::graphemeLeft(text, 2), "firstTwo");
    QCOMPARE(text::graphemeBounds(text).size(), text::graphemeLength(text) + 1);
}

// Every line of the Unicode Consortium's own grapheme break test: the code
// points of a text with "÷" where a character ends and "×" where it goes on.
void Text::graphemesFollowTheStandard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("bounds");
    QFile file(u"/usr/share/unicode/auxiliary/GraphemeBreakTest.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL("GraphemeBreakTest.txt is missing: run scripts/setup (it installs unicode-data)");
    int number = 0;
    int rows = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine());
        const QString cases = line.section(u'#', 0, 0).trimmed();
        if (cases.isEmpty())
            continue;
        QString text;
        QList<qsizetype> bounds;
        for (const QString& token : cases.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"\u00F7"_s) {
                bounds << text.size();
            } else if (token != u"\u00D7"_s) {
                bool ok = false;
                const char32_t c = token.toUInt(&ok, 16);
                QVERIFY2(ok, qPrintable(u"line %1: \"%2\""_s.arg(number).arg(token)));
                text += QString::fromUcs4(&c, 1);
            }
        }
        QTest::addRow("line %d: %s", number, qPrintable(cases)) << text << bounds;
        ++rows;
    }
    // Unicode 15.0's file has 602 cases; fewer means it was not read whole.
    QVERIFY2(rows >= 602, qPrintable(u"only %1 cases read"_s.arg(rows)));
}

void Text::graphemesFollowTheStandard()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, bounds);
    QCOMPARE(text::graphemeBounds(text), bounds);
    QCOMPARE(text::graphemeLength(text), bounds.size() - 1);
    QCOMPARE(text::graphemeLeft(text, 1), text.left(bounds.value(1)));
}

// A sequence is found whole, the joined flag and the keycap with all their
// parts; an emoji that needs no selector, and a selector alone at the start,
// are left as they are or found as the character they are.
void Text::presentationSequencesAreWholeCharacters()
{
    using Spans = QList<text::Span>;
    const QString flag = u"\U0001F3F3\uFE0F\u200D\U0001F308"_s;
    const struct {
        QString text;
        Spans spans;
    } cases[] = {
        {u"Proud "_s + flag + u"!"_s, {{6, flag.size()}}},
        {u"\u2764\uFE0F and 1\uFE0F\u20E3"_s, {{0, 2}, {7, 3}}},
        {u"Nice \U0001F44D\U0001F3FD \U0001F605"_s, {}},
        {u"\uFE0Fx"_s, {{0, 1}}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        QVERIFY2(text::presentationSequences(c.text) == c.spans, qPrintable(c.text));
}

void Text::trimKeepsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks and tabs") << u" \t a b \t "_s << u"a b"_s;
    QTest::newRow("line breaks stay") << u"\n a \r\n"_s << u"\n a \r\n"_s;
    QTest::newRow("no-break and ideographic spaces go") << u"\u00A0\u3000x\u2009"_s << u"x"_s;
    QTest::newRow("zero-width space is no space") << u"\u200Bx"_s << u"\u200Bx"_s;
    QTest::newRow("only spaces") << u"   "_s << QString();
}

void Text::trimKeepsLineBreaks()
{
    QFETCH(QString, text);
    QTEST(text::trimHorizontal(text), "trimmed");
}

void Text::base36()
{
    QCOMPARE(text::base36(1, 4), u"0001"_s);
    QCOMPARE(text::base36(10, 4), u"000a"_s);
    QCOMPARE(text::base36(1295, 4), u"00zz"_s);
    QCOMPARE(text::base36(36 * 36 * 36 * 36, 4), u"10000"_s);
}

void Text::formatsIgnoreTheCLocale()
{
    // A German C locale writes "19,50" through printf; the book never does.
    // Without that locale the test would prove nothing, so it must be there
    // (scripts/setup generates it).
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, before.c_str()); });
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "the de_DE.UTF-8 locale is missing: run scripts/setup");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 19.5);
    QCOMPARE(QByteArray(printed), QByteArray("19,50"));

    QCOMPARE(text::fixed2(19.655), u"19.66"_s);
    QCOMPARE(text::fixed2(-0.5), u"-0.50"_s);
    QCOMPARE(text::pad2(7), u"07"_s);
    QCOMPARE(text::hex6(0xE61924), u"E61924"_s);
    QCOMPARE(text::hex6(0xab), u"0000AB"_s);
}

void Text::timeWithSecondsExtendsTheShortStyle_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortTime");
    QTest::addColumn<QString>("withSeconds");
    QTest::newRow("24-hour") << "de_DE" << "09:41" << "09:41:07";
    QTest::newRow("12-hour keeps its day period") << "en_US" << "9:41\u202FAM" << "9:41:07\u202FAM";
    QTest::newRow("dot separator") << "fi_FI" << "9.41" << "9.41.07";
    QTest::newRow("C locale's short style carries seconds") << "C" << "09:41" << "09:41:07";
    QTest::newRow("hours as a word before the minutes") << "fr_CA" << "09\u202Fh\u202F41" << "09\u202Fh\u202F41\u202Fmin\u202F07\u202Fs";
}

void Text::timeWithSecondsExtendsTheShortStyle()
{
    QFETCH(QString, locale);
    const QLocale l(locale);
    const QDateTime at(QDate(2026, 3, 14), QTime(9, 41, 7));
    QString shortTime = text::shortTime(at, l);
    QString withSeconds = text::timeWithSeconds(at, l);
    // Locale data differs between releases in the space before AM.
    shortTime.replace(u' ', u'\u202F');
    withSeconds.replace(u' ', u'\u202F');
    QTEST(shortTime, "shortTime");
    QTEST(withSeconds, "withSeconds");
}

void Text::everyLocaleShowsMinutesShortAndSecondsInFull()
{
    QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales.prepend(QLocale::c());
    const QDate day(2026, 3, 14);
    const QDateTime at(day, QTime(21, 37, 23));
    const QDateTime later(day, QTime(21, 37, 58));
    // `short` written in order inside `full`, with things added between its characters.
    auto within = [](const QString& part, const QString& full) {
        qsizetype from = 0;
        for (const QChar c : part) {
            from = full.indexOf(c, from);
            if (from < 0)
                return false;
            ++from;
        }
        return true;
    };
    for (const QLocale& l : std::as_const(locales)) {
        const QString shortTime = text::shortTime(at, l);
        const QString withSeconds = text::timeWithSeconds(at, l);
        const QString why = l.name() + u": \""_s + shortTime + u"\", \""_s + withSeconds + u'"';
        // The locale's own digits.
        const QString minutes = l.toString(at.time(), u"mm"_s);
        const QString seconds = l.toString(at.time(), u"ss"_s);
        QVERIFY2(shortTime.contains(minutes) && !shortTime.contains(seconds), qPrintable(why));
        QVERIFY2(shortTime == text::shortTime(later, l), qPrintable(why));
        QVERIFY2(withSeconds.indexOf(seconds, withSeconds.indexOf(minutes) + minutes.size()) > 0, qPrintable(why));
        QVERIFY2(withSeconds != text::timeWithSeconds(later, l), qPrintable(why));
        QVERIFY2(!withSeconds.contains(at.timeZoneAbbreviation()), qPrintable(why));
        // The same hours, the same day period: only the seconds are added.
        QVERIFY2(within(shortTime, withSeconds), qPrintable(why));
    }
}

QTEST_APPLESS_MAIN(Text)
#include "tst_core_text.moc"
