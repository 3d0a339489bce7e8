// The platform's scheduler: when a step runs for the delays a caller may pass;
// and its identifiers, which never repeat.

#include "OrmselCore/services.h"

#include <QTest>

#include <QSet>

#include <limits>

using namespace ormsel;

class SchedulerTest : public QObject {
    Q_OBJECT
private slots:
    void zeroOrLessRunsAtOnce_data();
    void zeroOrLessRunsAtOnce();
    void identifiersAreFreshRandomOnes();
};

void SchedulerTest::zeroOrLessRunsAtOnce_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("minus one") << -1.0;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void SchedulerTest::zeroOrLessRunsAtOnce()
{
    QFETCH(double, seconds);
    Scheduler& scheduler = systemScheduler();
    QObject context;
    bool far = false;
    bool ran = false;
    // A step asked for later than any timer holds waits, capped, and does not run now.
    scheduler.after(std::numeric_limits<double>::infinity(), &context, [&] { far = true; });
    scheduler.after(seconds, &context, [&] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
    QVERIFY(!far);
}

void SchedulerTest::identifiersAreFreshRandomOnes()
{
    Identifiers& ids = systemIdentifiers();
    QSet<QUuid> seen;
    for (int i = 0; i < 1000; ++i) {
        const QUuid id = ids.next();
        QVERIFY(!id.isNull());
        QCOMPARE(id.version(), QUuid::Random);
        QVERIFY2(!seen.contains(id), qPrintable(id.toString()));
        seen.insert(id);
    }
}

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_core_services.moc"
