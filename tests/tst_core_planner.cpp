#include "OrmselCore/planner.h"
#include "OrmselCore/text.h"

#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

QString channelsOf(const Plan& p)
{
    QStringList names;
    for (Channel c : p.channels)
        names << rawValue(c);
    return names.join(u' ');
}

const QString kYou = u"You did it. The system says it back in under a second, then gets out of the way."_s;
const QString kDecision =
    u"It needs a decision. It goes on the needs-you list and asks once in the corner. It does not nag."_s;

} // namespace

class Planner : public QObject {
    Q_OBJECT
private slots:
    void routes_data();
    void routes();
    void onlyFourFactsDecide();
    void budgetCuts_data();
    void budgetCuts();
    void budgetCountsWhatAReaderSees();
    void budgetIsLinear();
};

void Planner::routes_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<Source>("source");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<Stakes>("stakes");
    QTest::addColumn<bool>("persist");
    QTest::addColumn<QString>("reason");

    using enum Subject;
    using enum Source;
    QTest::newRow("blocking but fine is a decision, from anyone")
        << Workspace << Signal << Ask::Blocking << Outcome::Ok << "corner needs log" << Stakes::Decision << true
        << u"It wants everything, but nothing is broken, so nothing blocks. Good news is never an incident. "
           u"Treated as a decision."_s;
    QTest::newRow("failed blocking is an incident")
        << Deploy << System << Ask::Blocking << Outcome::Failed << "bar log" << Stakes::Incident << true
        << u"Blocking means customers feel it. That is an incident: the side panel, no bubble, no jokes, until a "
           u"human closes it."_s;
    QTest::newRow("a failed decision is a failure")
        << Pr << Agent << Ask::Required << Outcome::Failed << "corner feed log" << Stakes::Failure << true
        << u"It failed. Say what broke, what it cost, what happens next. Attributed. Stays until dismissed."_s;
    QTest::newRow("an agent's decision goes to the feed, not the log")
        << Pr << Agent << Ask::Required << Outcome::Ok << "corner needs feed" << Stakes::Decision << true << kDecision;
    QTest::newRow("anyone else's decision is logged")
        << Ci << You << Ask::Required << Outcome::Ok << "corner needs log" << Stakes::Decision << true << kDecision;
    QTest::newRow("the user's release is written into the feed")
        << Release << You << Ask::None << Outcome::Ok << "pop corner feed log" << Stakes::Low << false
        << kYou + u" A release is a moment, so it is written into the feed as well."_s;
    QTest::newRow("the user's issue")
        << Issue << You << Ask::None << Outcome::Ok << "pop corner log" << Stakes::Low << false << kYou;
    QTest::newRow("an agent worth a glance")
        << Workspace << Agent << Ask::Optional << Outcome::Ok << "feed corner log" << Stakes::Low << true
        << u"An agent speaking about something worth a glance. It lives in the feed and earns one nudge in the "
           u"corner."_s;
    QTest::newRow("an agent for the record")
        << Workspace << Agent << Ask::None << Outcome::Ok << "feed log" << Stakes::Low << true
        << u"An agent speaking, for the record. It lives in the feed with its name on it. No bubble."_s;
    QTest::newRow("a release always counts as a glance")
        << Release << System << Ask::None << Outcome::Ok << "corner log" << Stakes::Low << false
        << u"The system noticed something worth a glance. One bubble, then the log."_s;
    QTest::newRow("a system FYI")
        << Ci << System << Ask::None << Outcome::Ok << "log" << Stakes::Low << false
        << u"The system noticed something. Log it. Nobody gets interrupted for an FYI."_s;
    QTest::newRow("a signal about a release")
        << Release << Signal << Ask::None << Outcome::Ok << "corner log" << Stakes::Low << false
        << u"A signal from outside about something that matters. Relayed once in the corner, marked as a signal, "
           u"then the wire."_s;
    QTest::newRow("a signal for the wire")
        << Pr << Signal << Ask::None << Outcome::Ok << "log" << Stakes::Low << false
        << u"A signal from outside. Relayed to the wire with its source on it. Nobody is interrupted."_s;
}

void Planner::routes()
{
    QFETCH(Subject, subject);
    QFETCH(Source, source);
    QFETCH(Ask, ask);
    QFETCH(Outcome, outcome);
    const Plan p = plan({subject, u"happened"_s, source, ask, outcome, u"#317"_s});
    QTEST(channelsOf(p), "channels");
    QTEST(p.stakes, "stakes");
    QTEST(p.persist, "persist");
    QTEST(p.reason, "reason");
}

void Planner::onlyFourFactsDecide()
{
    // Across every event there is: never both the panel and the corner, the
    // pop only for the user, and verb, ref, text and speaker change nothing.
    for (Subject subject : allCases<Subject>())
        for (Source source : allCases<Source>())
            for (Ask ask : allCases<Ask>())
                for (Outcome outcome : allCases<Outcome>()) {
                    const CommEvent bare{subject, u"happened"_s, source, ask, outcome, u"#317"_s};
                    CommEvent dressed{subject, u"exploded"_s, source, ask, outcome, u"v9"_s, Actor::hq(),
                                      u"detail"_s, u"text"_s, u"via"_s, u"more"_s};
                    const Plan a = plan(bare);
                    const Plan b = plan(dressed);
                    QCOMPARE(channelsOf(a), channelsOf(b));
                    QCOMPARE(a.reason, b.reason);
                    QVERIFY(!(a.has(Channel::Bar) && a.has(Channel::Corner)));
                    QCOMPARE(a.has(Channel::Bar), a.stakes == Stakes::Incident);
                    if (a.has(Channel::Pop))
                        QCOMPARE(source, Source::You);
                }
}

void Planner::budgetCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QVariant>("rest"); // invalid: no rest

    const QString at280 = u" "_s + QString(279, u'a');
    QTest::newRow("exactly the limit comes back untouched") << at280 << 280 << at280 << QVariant();
    QTest::newRow("a late sentence end wins")
        << u"Completed. The rest of this goes on for a while"_s << 20 << u"Completed."_s
        << QVariant(u"The rest of this goes on for a while"_s);
    QTest::newRow("an early sentence end gives way to the last space")
        << u"Hi. Then some words go on and on"_s << 20 << u"Hi. Then some words"_s << QVariant(u"go on and on"_s);
    QTest::newRow("question and exclamation marks end sentences too")
        << u"Is it shipped? Yes! It is, mostly"_s << 20 << u"Is it shipped? Yes!"_s << QVariant(u"It is, mostly"_s);
    QTest::newRow("a mark whose space falls outside the head does not count")
        << u"abcd efgh ijklmnopq. tail"_s << 20 << u"abcd efgh"_s << QVariant(u"ijklmnopq. tail"_s);
    QTest::newRow("no space means a hard cut") << QString(300, u'z') << 280 << QString(280, u'z')
                                               << QVariant(QString(20, u'z'));
    QTest::newRow("limit zero keeps nothing") << u"  Two words  "_s << 0 << QString() << QVariant(u"Two words"_s);
    QTest::newRow("a period before a line break is no sentence end")
        << u"First line.\nSecond line goes on and on"_s << 20 << u"First line.\nSecond"_s
        << QVariant(u"line goes on and on"_s);
    QTest::newRow("line breaks at the ends survive the trim")
        << u"\nalpha beta gamma delta\n"_s << 12 << u"\nalpha beta"_s << QVariant(u"gamma delta\n"_s);
    QTest::newRow("the rest is there even when it trims to nothing")
        << u"abcdefghij \t"_s << 10 << u"abcdefghij"_s << QVariant(QString());
}

void Planner::budgetCuts()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QVariant, rest);
    const Budgeted cut = budget(text, limit);
    QTEST(cut.kept, "kept");
    QCOMPARE(cut.rest.has_value(), rest.isValid());
    if (rest.isValid())
        QCOMPARE(*cut.rest, rest.toString());
}

void Planner::budgetCountsWhatAReaderSees()
{
    // A thumbs-up with a skin tone and an e with a combining acute each count
    // once, so twenty of them fit a budget of twenty.
    const QString thumb = u"\U0001F44D\U0001F3FD"_s;
    const QString e = u"e\u0301"_s;
    QCOMPARE(budget(thumb.repeated(20), 20).rest, std::nullopt);
    QCOMPARE(budget(e.repeated(20), 20).rest, std::nullopt);

    const Budgeted cut = budget(thumb.repeated(25), 20);
    QCOMPARE(cut.kept, thumb.repeated(20));
    QCOMPARE(*cut.rest, thumb.repeated(5));

    // A period carrying a combining mark is not a sentence mark.
    const Budgeted marked = budget(u"Release done.\u0301 More words here and more"_s, 20);
    QCOMPARE(marked.kept, u"Release done.\u0301 More"_s);

    // Broken surrogates and right-to-left text are text like any other.
    const QString broken = QString(u"ab\xD800 cd "_s).repeated(10);
    QCOMPARE(text::graphemeLength(budget(broken, 12).kept) <= 12, true);
    const QString hebrew = u"שלום עולם. זה טקסט ארוך מאוד שנמשך ונמשך"_s;
    QCOMPARE(budget(hebrew, 20).kept, u"שלום עולם."_s);
}

void Planner::budgetIsLinear()
{
    const QString megabyte = u"Word. "_s.repeated(175000);
    QElapsedTimer timer;
    timer.start();
    const Budgeted cut = budget(megabyte, TWEET);
    // Linear work takes milliseconds; a cut that rescans the text would take
    // hours. The bound is loose, so a busy machine under the sanitizers passes.
    QVERIFY2(timer.elapsed() < 30000, "a megabyte took too long to budget");
    QCOMPARE(text::graphemeLength(cut.kept), 281 - 6);
    QVERIFY(cut.kept.endsWith(u"Word."_s));
}

QTEST_APPLESS_MAIN(Planner)
#include "tst_core_planner.moc"
