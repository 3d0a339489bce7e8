#include "OrmselCore/voice.h"

#include "manualtime.h"

#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

class VoiceTest : public QObject {
    Q_OBJECT
private slots:
    void tablesHoldTheBooksCopy();
    void sayNeverRepeatsItself();
    void sayFallsBackToDone();
    void compose_data();
    void compose();
};

void VoiceTest::tablesHoldTheBooksCopy()
{
    QCOMPARE(Voice::pools().size(), 9);
    QCOMPARE(Voice::lines().size(), 23);
    QCOMPARE(Voice::pools().value(u"aside"_s).last(), u"\u2615"_s);
    QCOMPARE(Voice::pools().value(u"loading"_s).first(), u"Doing computer things\u2026"_s);
    QCOMPARE(Voice::pools().value(u"decision"_s).first(), u"Talo, this one\u2019s yours."_s);
}

void VoiceTest::sayNeverRepeatsItself()
{
    // The draw lands on the line said last time, so the next line comes instead.
    testing::ScriptedRandom random({0.0, 0.0, 0.0, 0.99, 0.99});
    const QStringList react = Voice::pools().value(u"react"_s);
    QCOMPARE(Voice::say(u"react"_s, random), react[0]);
    QCOMPARE(Voice::say(u"react"_s, random), react[1]);
    QCOMPARE(Voice::say(u"react"_s, random), react[0]);
    QCOMPARE(Voice::say(u"react"_s, random), react[5]);
    QCOMPARE(Voice::say(u"react"_s, random), react[0]);

    // Each key remembers only its own last line.
    testing::ScriptedRandom zero({0.0});
    QCOMPARE(Voice::say(u"success"_s, zero), Voice::pools().value(u"success"_s)[0]);

    // And with the system's own chance, never twice in a row.
    QString previous;
    for (int i = 0; i < 200; ++i) {
        const QString line = Voice::say(u"aside"_s);
        QVERIFY2(line != previous, qPrintable(line));
        previous = line;
    }
}

void VoiceTest::sayFallsBackToDone()
{
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Voice::say(u"no such pool"_s), u"Done."_s);
}

void VoiceTest::compose_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QVariant>("detail");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("text");

    QTest::newRow("exact key, first line") << "you" << "release" << "approved" << "ok" << "v0.2.0" << QVariant() << 0.0
                                           << "Yes sir. v0.2.0 is out the door.";
    QTest::newRow("exact key, second line") << "you" << "release" << "approved" << "ok" << "v0.2.0" << QVariant()
                                            << 0.9 << "Approved. v0.2.0 is shipping. Go make coffee.";
    QTest::newRow("no exact key falls back to the source key")
        << "you" << "issue" << "happened" << "ok" << "#317" << QVariant() << 0.5 << "Done. Nothing exploded.";
    QTest::newRow("an empty detail leaves no space before the period")
        << "system" << "deploy" << "finished" << "failed" << "Tibbet webhooks" << QVariant() << 0.0
        << "Tibbet webhooks did not deploy.";
    QTest::newRow("ref and detail are filled in") << "signal" << "ci" << "finished" << "ok" << "v1.14"
                                                  << QVariant(u"Something about it."_s) << 0.0
                                                  << "CI: v1.14 green. Something about it.";
    QTest::newRow("an agent without detail says nothing") << "agent" << "pr" << "opened" << "ok" << "#9" << QVariant()
                                                          << 0.0 << "";
    QTest::newRow("the verb matches exactly, letter case included")
        << "system" << "deploy" << "Finished" << "ok" << "v2" << QVariant(u"d"_s) << 0.0 << "v2: d";
}

void VoiceTest::compose()
{
    QFETCH(QString, source);
    QFETCH(QString, subject);
    QFETCH(QString, outcome);
    QFETCH(QVariant, detail);
    QFETCH(double, draw);
    QFETCH(QString, verb);
    QFETCH(QString, ref);
    CommEvent e{*fromRaw<Subject>(subject), verb, *fromRaw<Source>(source), Ask::None, *fromRaw<Outcome>(outcome), ref};
    if (detail.isValid())
        e.detail = detail.toString();
    testing::ScriptedRandom random({draw});
    QTEST(Voice::compose(e, random), "text");
}

QTEST_APPLESS_MAIN(VoiceTest)
#include "tst_core_voice.moc"
