#include "OrmselCore/vocabulary.h"

#include <QJsonObject>
#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

class VocabularyTest : public QObject {
    Q_OBJECT
private slots:
    void casesKeepTheBooksOrder();
    void rawValuesRoundTrip();
    void rawValuesAreCaseSensitive_data();
    void rawValuesAreCaseSensitive();
    void labelsAndMeanings();
    void actorsCompareByAllThreeFields();
    void actorsEncodeAsKeyedRecords();
    void eventsDefaultTheirLastFiveFieldsToNone();
};

void VocabularyTest::casesKeepTheBooksOrder()
{
    QCOMPARE(allCases<Vendor>(), (std::array{Vendor::Claude, Vendor::Codex, Vendor::Ormsel, Vendor::Other}));
    QCOMPARE(allCases<Channel>(), (std::array{Channel::Pop, Channel::Corner, Channel::Feed, Channel::Needs,
                                              Channel::Log, Channel::Bar}));
    QCOMPARE(allCases<Subject>().size(), 6u);
    QCOMPARE(id(Subject::Workspace), u"workspace"_s);
}

void VocabularyTest::rawValuesRoundTrip()
{
    for (Channel c : allCases<Channel>())
        QCOMPARE(fromRaw<Channel>(rawValue(c)), c);
    for (Stakes s : {Stakes::Low, Stakes::Decision, Stakes::Failure, Stakes::Incident})
        QCOMPARE(fromRaw<Stakes>(rawValue(s)), s);
    QCOMPARE(rawValue(Source::Signal), u"signal"_s);
}

void VocabularyTest::rawValuesAreCaseSensitive_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("names");
    QTest::newRow("exact") << "blocking" << true;
    QTest::newRow("capital") << "Blocking" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("padded") << "blocking " << false;
    QTest::newRow("label, not raw value") << "Everything" << false;
}

void VocabularyTest::rawValuesAreCaseSensitive()
{
    QFETCH(QString, raw);
    QFETCH(bool, names);
    QCOMPARE(fromRaw<Ask>(raw).has_value(), names);
    if (names)
        QCOMPARE(*fromRaw<Ask>(raw), Ask::Blocking);
}

void VocabularyTest::labelsAndMeanings()
{
    QCOMPARE(label(Subject::Pr), u"Pull request"_s);
    QCOMPARE(label(Ask::Optional), u"A glance"_s);
    QCOMPARE(label(Channel::Bar), u"The panel"_s);
    QCOMPARE(means(Source::Signal),
             u"Something outside told us: GitHub, CI, WhatsApp, a webhook. Relayed, not vouched for."_s);
    QCOMPARE(weight(Subject::Release), 3);
    QCOMPARE(name(Vendor::Ormsel), u"Ormsel"_s);
    QCOMPARE(treatment(Vendor::Other), u"Soft tile, slate letters. Gemini, a cron, a script."_s);
}

void VocabularyTest::actorsCompareByAllThreeFields()
{
    QCOMPARE(Actor::hq(), (Actor{"HQ", Vendor::Ormsel, "Ormsel"}));
    QVERIFY(Actor::hq() != (Actor{"HQ", Vendor::Ormsel, "ormsel"}));
    QVERIFY(Actor::hq() != (Actor{"HQ", Vendor::Other, "Ormsel"}));
    QCOMPARE(qHash(Actor::hq()), qHash(Actor{"HQ", Vendor::Ormsel, "Ormsel"}));
}

void VocabularyTest::actorsEncodeAsKeyedRecords()
{
    const Actor claude{"AZ", Vendor::Claude, "Claude"};
    const QJsonObject record = encode(claude);
    QCOMPARE(record.keys(), (QStringList{"code", "name", "vendor"}));
    QCOMPARE(record.value("vendor").toString(), u"claude"_s);
    QCOMPARE(decodeActor(record), claude);

    QJsonObject unknownVendor = record;
    unknownVendor["vendor"] = "Claude";
    QVERIFY(!decodeActor(unknownVendor));
    QJsonObject missingName = record;
    missingName.remove("name");
    QVERIFY(!decodeActor(missingName));
}

void VocabularyTest::eventsDefaultTheirLastFiveFieldsToNone()
{
    const CommEvent e{Subject::Release, "approved", Source::You, Ask::None, Outcome::Ok, "v1.14"};
    QVERIFY(!e.by && !e.detail && !e.text && !e.via && !e.more);
}

QTEST_APPLESS_MAIN(VocabularyTest)
#include "tst_core_vocabulary.moc"
