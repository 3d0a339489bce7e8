#include "book.h"
#include "home.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace Qt::StringLiterals;

class HomeTest : public QObject {
    Q_OBJECT
private slots:
    void countersHeadForTheirSharesByMotion_data();
    void countersHeadForTheirSharesByMotion();
    void countersThatCountedStayWhenTheMotionChanges();
    void theRuleCardLeansUnlessStatic_data();
    void theRuleCardLeansUnlessStatic();
    void voiceLinesSwapToTheirFixes();
    void theCodeIsCutWhateverWritesIt();
    void theBookStartsFromTheStoredMotion_data();
    void theBookStartsFromTheStoredMotion();
    void everyPickOfTheMotionIsStored();
    void theCountLineCountsTheChapterTable();
    void codesKeepTwoCharacters_data();
    void codesKeepTwoCharacters();
    void theCodeFieldKeepsTwoCharactersAndItsCaret_data();
    void theCodeFieldKeepsTwoCharactersAndItsCaret();
    void leavingARowClearsOnlyItsOwnHighlight_data();
    void leavingARowClearsOnlyItsOwnHighlight();
};

void HomeTest::countersHeadForTheirSharesByMotion_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<QList<double>>("delays");
    QTest::addColumn<Curve>("curve");
    QTest::newRow("static jumps") << u"static"_s << QList<double>{0, 0, 0} << Curve::instant();
    QTest::newRow("subtle rolls, a tenth apart") << u"subtle"_s << QList<double>{0, 0.1, 0.2} << Curve::easeOut(1.1);
    QTest::newRow("expressive rolls like subtle")
        << u"expressive"_s << QList<double>{0, 0.1, 0.2} << Curve::easeOut(1.1);
}

void HomeTest::countersHeadForTheirSharesByMotion()
{
    QFETCH(QString, motion);
    QFETCH(QList<double>, delays);
    QFETCH(Curve, curve);
    const auto steps = home::countUp(*fromRaw<Motion>(motion));
    QCOMPARE(steps.size(), 3u);
    const QList<int> targets{70, 20, 10};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps[i].target, targets[i]);
        QCOMPARE(steps[i].delay, delays[i]);
        QCOMPARE(steps[i].curve, curve);
    }

    // The page's counters stand at 0 until it is shown, then all head for their shares.
    HomeState state;
    state.setMotionRaw(motion);
    QCOMPARE(state.counts(), (QList<int>{0, 0, 0}));
    state.appear();
    QCOMPARE(state.counts(), targets);
    const QVariantMap third = state.countUpForQml().at(2).toMap();
    QCOMPARE(third.value(u"delay"_s).toInt(), qRound(delays[2] * 1000));
    QCOMPARE(third.value(u"curve"_s).value<Curve>(), curve);
}

void HomeTest::countersThatCountedStayWhenTheMotionChanges()
{
    HomeState state;
    state.appear();
    QSignalSpy counts(&state, &HomeState::countsChanged);
    state.setMotion(Motion::static_);
    state.appear(); // shown again by the same visit: nothing moves
    QCOMPARE(counts.count(), 0);
    QCOMPARE(state.counts(), (QList<int>{70, 20, 10}));
}

void HomeTest::theRuleCardLeansUnlessStatic_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<double>("tilt");
    QTest::newRow("static") << u"static"_s << 0.0;
    QTest::newRow("subtle") << u"subtle"_s << -0.6;
    QTest::newRow("expressive") << u"expressive"_s << -0.6;
}

void HomeTest::theRuleCardLeansUnlessStatic()
{
    QFETCH(QString, motion);
    QFETCH(double, tilt);
    HomeState state;
    state.setMotion(Motion::static_);
    state.setMotionRaw(motion);
    QCOMPARE(state.ruleTilt(), tilt);
}

void HomeTest::voiceLinesSwapToTheirFixes()
{
    const QString clickOne = u"Never \u00B7 click one. we\u2019ll fix it."_s;
    const QString allFour = u"Never \u00B7 better. all four."_s;
    HomeState state;
    QCOMPARE(state.fixed(), (QList<bool>{false, false, false, false}));
    QCOMPARE(state.neverLabel(), clickOne);

    // One by one: only the fourth fix earns the thanks.
    for (int row : {2, 0, 3}) {
        state.toggle(row);
        QCOMPARE(state.neverLabel(), clickOne);
    }
    state.toggle(1);
    QCOMPARE(state.fixed(), (QList<bool>{true, true, true, true}));
    QCOMPARE(state.neverLabel(), allFour);

    // Clicking a fixed line strikes it again.
    state.toggle(0);
    QCOMPARE(state.fixed(), (QList<bool>{false, true, true, true}));
    QCOMPARE(state.neverLabel(), clickOne);

    state.toggle(4); // no such line
    state.toggle(-1);
    QCOMPARE(state.fixed(), (QList<bool>{false, true, true, true}));
}

void HomeTest::theCodeIsCutWhateverWritesIt()
{
    HomeState state;
    QCOMPARE(state.playCode(), u"AZ"_s);
    state.setPlayCode(u"abc"_s);
    QCOMPARE(state.playCode(), u"ab"_s);
    QCOMPARE(state.codeLine(), u"AB"_s);
    state.setPlayCode(u"\u00DF\u00E9x"_s); // upper-cased after the cut: ß gives SS
    QCOMPARE(state.codeLine(), u"SS\u00C9"_s);
    state.setPlayCode(QString());
    QCOMPARE(state.playCode(), QString());
    QCOMPARE(state.codeLine(), QString());

    state.setPlayVendor(u"ormsel"_s);
    QCOMPARE(state.vendorName(), u"Ormsel"_s);
    state.setPlayVendor(u"Codex"_s); // a label, not a vendor: nothing changes
    QCOMPARE(state.playVendor(), u"ormsel"_s);
}

void HomeTest::theBookStartsFromTheStoredMotion_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("motion");
    QTest::newRow("nothing stored") << QVariant() << u"expressive"_s;
    QTest::newRow("static") << QVariant(u"static"_s) << u"static"_s;
    QTest::newRow("subtle") << QVariant(u"subtle"_s) << u"subtle"_s;
    QTest::newRow("a capital names no motion") << QVariant(u"Subtle"_s) << u"expressive"_s;
    QTest::newRow("not a word") << QVariant(3) << u"expressive"_s;
}

void HomeTest::theBookStartsFromTheStoredMotion()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, motion);
    QTemporaryDir dir;
    QSettings defaults(dir.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    if (stored.isValid())
        defaults.setValue(Book::kMotionKey, stored);
    Book book(BookSetup{.defaults = &defaults});
    QCOMPARE(book.motionRaw(), motion);
    // Starting reads the setting and writes nothing back.
    QCOMPARE(defaults.value(Book::kMotionKey), stored);
}

void HomeTest::everyPickOfTheMotionIsStored()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.ini"_s);
    QSettings defaults(file, QSettings::IniFormat);
    Book book(BookSetup{.defaults = &defaults});
    for (const QString& pick : {u"static"_s, u"subtle"_s, u"expressive"_s}) {
        book.setMotionRaw(pick);
        // On disk at once, as another run of the book would read it.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(Book::kMotionKey).toString(), pick);
    }
    // Picking the motion already set writes it again.
    defaults.remove(Book::kMotionKey);
    defaults.sync();
    book.setMotionRaw(u"expressive"_s);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(Book::kMotionKey).toString(), u"expressive"_s);
}

void HomeTest::theCountLineCountsTheChapterTable()
{
    QCOMPARE(HomeState::chapterCount(), u"12 chapters. 12 written."_s);
    QCOMPARE(home::chapterCountLine(7), u"7 chapters. 7 written."_s);
}

void HomeTest::codesKeepTwoCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two letters stay") << u"AZ"_s << u"AZ"_s;
    QTest::newRow("a third letter goes") << u"abc"_s << u"ab"_s;
    QTest::newRow("one letter") << u"q"_s << u"q"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("emoji with skin tones count once each")
        << u"\U0001F44D\U0001F3FD\U0001F44B\U0001F3FFx"_s << u"\U0001F44D\U0001F3FD\U0001F44B\U0001F3FF"_s;
    QTest::newRow("a family joined by ZWJ is one")
        << u"\U0001F469\u200D\U0001F469\u200D\U0001F467ab"_s << u"\U0001F469\u200D\U0001F469\u200D\U0001F467a"_s;
    QTest::newRow("flags are one") << u"\U0001F1EE\U0001F1F1\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"_s
                                   << u"\U0001F1EE\U0001F1F1\U0001F1EB\U0001F1F7"_s;
    QTest::newRow("combining marks stay with their letter") << u"e\u0301a\u0308\u0323b"_s << u"e\u0301a\u0308\u0323"_s;
    QTest::newRow("letters outside the basic plane") << u"\U0001D400\U0001D401\U0001D402"_s
                                                     << u"\U0001D400\U0001D401"_s;
    QTest::newRow("pasted sentence") << u"Paste of a whole line"_s << u"Pa"_s;
}

void HomeTest::codesKeepTwoCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(home::cutCode(typed), kept);
}

// A real text field with the limit, as the page uses it: what it holds and
// where its caret stands after each way of putting text in.
void HomeTest::theCodeFieldKeepsTwoCharactersAndItsCaret_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("typing a third letter") << u""_s << 0 << u"type"_s << u"abc"_s << u"ab"_s << 2;
    QTest::newRow("typing in front keeps the caret there") << u"ab"_s << 0 << u"type"_s << u"x"_s << u"xa"_s << 1;
    QTest::newRow("typing between") << u"a"_s << 1 << u"type"_s << u"b"_s << u"ab"_s << 2;
    QTest::newRow("pasting a long text") << u""_s << 0 << u"paste"_s << u"pasted"_s << u"pa"_s << 2;
    QTest::newRow("pasting into the middle") << u"ab"_s << 1 << u"paste"_s << u"XYZ"_s << u"aX"_s << 2;
    QTest::newRow("pasting emoji with modifiers")
        << u""_s << 0 << u"paste"_s << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB\U0001F680"_s
        << u"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB"_s << 9;
    QTest::newRow("composing a third character") << u"ab"_s << 2 << u"compose"_s << u"\u00E9"_s << u"ab"_s << 2;
    QTest::newRow("composing a syllable") << u"a"_s << 1 << u"compose"_s << u"\uAC00\uAC01"_s << u"a\uAC00"_s << 2;
    QTest::newRow("composing a combined letter")
        << u""_s << 0 << u"compose"_s << u"e\u0301o\u0302u"_s << u"e\u0301o\u0302"_s << 4;
}

void HomeTest::theCodeFieldKeepsTwoCharactersAndItsCaret()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);

    QQmlEngine engine;
    QQuickWindow view;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Guidemark\n"
                      "TextField { width: 90; validator: GraphemeLimit { limit: 2 } }",
                      QUrl());
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(field, qPrintable(component.errorString()));
    field->setParentItem(view.contentItem());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    field->setProperty("text", start);
    field->setProperty("cursorPosition", caret);

    if (how == u"type") {
        for (QChar c : input)
            QTest::keyClick(&view, c.toLatin1());
    } else if (how == u"paste") {
        QGuiApplication::clipboard()->setText(input);
        QVERIFY(QMetaObject::invokeMethod(field.get(), "paste"));
    } else {
        // An input method shows its composition first and commits it after.
        QInputMethodEvent composing(input, {});
        QCoreApplication::sendEvent(field.get(), &composing);
        QCOMPARE(field->property("text").toString(), start);
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QCoreApplication::sendEvent(field.get(), &commit);
    }
    QCOMPARE(field->property("text").toString(), text);
    QCOMPARE(field->property("cursorPosition").toInt(), caretAfter);
}

void HomeTest::leavingARowClearsOnlyItsOwnHighlight_data()
{
    QTest::addColumn<QStringList>("events"); // "+slug" the pointer enters, "-slug" it leaves
    QTest::addColumn<QString>("hot");
    QTest::newRow("nothing yet") << QStringList{} << QString();
    QTest::newRow("over a row") << QStringList{u"+type"_s} << u"type"_s;
    QTest::newRow("out of the index") << QStringList{u"+type"_s, u"-type"_s} << QString();
    QTest::newRow("to the next row, leave first") << QStringList{u"+type"_s, u"-type"_s, u"+forms"_s} << u"forms"_s;
    QTest::newRow("to the next row, enter first") << QStringList{u"+type"_s, u"+forms"_s, u"-type"_s} << u"forms"_s;
    QTest::newRow("a late leave of a row long gone")
        << QStringList{u"+type"_s, u"+forms"_s, u"+layout"_s, u"-type"_s} << u"layout"_s;
}

void HomeTest::leavingARowClearsOnlyItsOwnHighlight()
{
    QFETCH(QStringList, events);
    QFETCH(QString, hot);
    home::Hover hover;
    for (const QString& event : events) {
        const QString slug = event.mid(1);
        event.startsWith(u'+') ? hover.enter(slug) : hover.leave(slug);
    }
    QCOMPARE(hover.hot(), hot);
}

QTEST_MAIN(HomeTest)
#include "tst_home.moc"
