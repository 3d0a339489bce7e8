#include "OrmselCore/spring.h"

#include <QTest>

#include <cmath>

using namespace ormsel;

class SpringTest : public QObject {
    Q_OBJECT
private slots:
    void settlesInAboutItsResponse_data();
    void settlesInAboutItsResponse();
    void fullDampingNeverOvershoots();
    void lessDampingBouncesOnce();
    void retargetingKeepsVelocity();
    void bezierRunsFromZeroToOne();
};

void SpringTest::settlesInAboutItsResponse_data()
{
    QTest::addColumn<double>("response");
    QTest::addColumn<double>("damping");
    // The springs the book asks for.
    QTest::newRow("insertion") << 0.4 << 0.65;
    QTest::newRow("panel") << 0.5 << 0.85;
    QTest::newRow("pill") << 0.25 << 0.85;
    QTest::newRow("bubble pop") << 0.38 << 0.55;
    QTest::newRow("default") << 0.55 << 1.0;
}

void SpringTest::settlesInAboutItsResponse()
{
    QFETCH(double, response);
    QFETCH(double, damping);
    const Spring spring(response, damping);
    // By `response` seconds the motion has covered at least 95 % of its way
    // and stays within 5 % from then on.
    for (double t = response; t < 4 * response; t += response / 50) {
        const double x = spring.at(t, {0, 0}, 1).position;
        QVERIFY2(std::abs(x - 1) < 0.05, qPrintable(QStringLiteral("at %1 s: %2").arg(t).arg(x)));
    }
    QVERIFY(spring.settleTime() > response / 2);
    QVERIFY(spring.settleTime() < 3 * response);
    QCOMPARE(spring.stiffness(), std::pow(2 * M_PI / response, 2));
}

void SpringTest::fullDampingNeverOvershoots()
{
    const Spring spring(0.5, 1.0);
    double last = 0;
    for (int i = 1; i <= 1000; ++i) {
        const double x = spring.at(i * 0.003, {0, 0}, 1).position;
        QVERIFY(x <= 1.0);
        QVERIFY(x >= last);
        last = x;
    }
    // Overdamped too.
    for (int i = 1; i <= 1000; ++i)
        QVERIFY(Spring(0.5, 1.4).at(i * 0.003, {0, 0}, 1).position <= 1.0);
}

void SpringTest::lessDampingBouncesOnce()
{
    const Spring spring(0.38, 0.55);
    double peak = 0;
    for (int i = 1; i <= 1000; ++i)
        peak = std::max(peak, spring.at(i * 0.001, {0, 0}, 1).position);
    QVERIFY(peak > 1.05);
    QVERIFY(peak < 1.2);
}

void SpringTest::retargetingKeepsVelocity()
{
    const Spring spring(0.4, 0.8);
    const Spring::State mid = spring.at(0.1, {0, 0}, 100);
    QVERIFY(mid.velocity > 0);
    // Sent back home, it first keeps moving the way it was going.
    const Spring::State after = spring.at(0.01, mid, 0);
    QVERIFY(after.position > mid.position);
    QCOMPARE(spring.at(0, mid, 0).velocity, mid.velocity);
}

void SpringTest::bezierRunsFromZeroToOne()
{
    const QList<double> points = Spring(0.4, 0.65).bezier(24);
    QCOMPARE(points.size(), 24 * 6);
    QCOMPARE(points[points.size() - 2], 1.0);
    QCOMPARE(points.last(), 1.0);
    double x = 0;
    for (qsizetype i = 0; i < points.size(); i += 2) {
        QVERIFY(points[i] >= x); // time only moves forward
        x = points[i];
    }
}

QTEST_APPLESS_MAIN(SpringTest)
#include "tst_core_spring.moc"
