/*
 * Tests the communication chapter, both as a bare Chapter on a store and as QML pages loaded
 * through a Book. Four pickers are set by index with choose(); derivedEvent() and the channel and
 * picker rows then reflect that choice, and send() posts the event to the Comm store, where
 * items(), log(), feed() and last() are read back. Time only moves when a test advances its manual
 * clock, so the export's busy, broken and finished states, and every animation, are checked at
 * chosen instants. Other tests cover Resolve on an incident, questions waiting on the needs note,
 * the release gate's single send and the note's headline count.
 */
#include "Guidemark/chapters/communication/communication.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/design/tokens.h"
#include "chapterfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace ormsel;
using namespace ormsel::communication;
using namespace Qt::StringLiterals;

namespace {

using Fixture = testing::ChapterOnAStore<Chapter>;

// Maps an enum case to its index in allCases<E>(), which is the index the pickers take in
// choose(); the third case gives 2. A value missing from the list gives the list's size.
template <Listed E>
int position(E value)
{
    const auto cases = allCases<E>();
    // Pointer difference from begin() is the index, narrowed to int to match choose()'s argument.
    return int(std::find(cases.begin(), cases.end(), value) - cases.begin());
}

// Keeps the actions' order, so comparisons also check which button comes first; no actions gives
// an empty list.
QStringList labelsOf(const QList<Action>& actions)
{
    QStringList labels;
    for (const Action& action : actions)
        labels << action.label;
    return labels;
}

// Walks the channel rows in model order and keeps the raw value of each lit chip. Callers that
// compare without sorting therefore also check that order.
QStringList litChannels(const Chapter& chapter)
{
    QStringList lit;
    for (const QVariant& row : chapter.channelsForQml()->rows()) {
        const auto chip = row.value<communication::ChannelChip>();
        if (chip.lit)
            lit << rawValue(chip.channel);
    }
    return lit;
}

} // namespace

// Each slot checks one behaviour; a slot with a _data twin runs once per row that the twin adds.
class CommunicationTest : public QObject {
    Q_OBJECT
private slots:
    void everyCombinationOfThePickers_data();
    void everyCombinationOfThePickers();
    void thePanelShowsWhereItLands_data();
    void thePanelShowsWhereItLands();
    void aChoiceKeepsEveryChipAndPlace();
    void startsAsTheUsersRelease();
    void actionsFollowTheStakes_data();
    void actionsFollowTheStakes();
    void resolveClearsAndSaysItIsOver();
    void resolveIncidentOnlyClears();
    void aQuestionWaitsOnTheNote();
    void exportFailsThenResumes();
    void exportEndsAfterThePageIsGone_data();
    void exportEndsAfterThePageIsGone();
    void gateSendsItsChoiceOnce_data();
    void gateSendsItsChoiceOnce();
    void noteHeadlineCountsOpenNeeds_data();
    void noteHeadlineCountsOpenNeeds();
    void returnOnTheGateShipsWithoutTheFix();
    void leavingThePageMidExportStillReports();
    void noteListsEveryNeedAndStraightensUnderThePointer();
};

void CommunicationTest::everyCombinationOfThePickers_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<Source>("source");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<Outcome>("outcome");
    // Builds the full cartesian product of the four enums, so each combination of the pickers
    // becomes its own row.
    for (Subject subject : allCases<Subject>())
        for (Source source : allCases<Source>())
            for (Ask ask : allCases<Ask>())
                for (Outcome outcome : allCases<Outcome>()) {
                    // The row name joins the four raw values with '/', so a failing combination
                    // can be read from the test output.
                    const QString name = rawValue(subject) + u'/' + rawValue(source) + u'/' + rawValue(ask) + u'/' +
                                         rawValue(outcome);
                    QTest::newRow(qPrintable(name)) << subject << source << ask << outcome;
                }
}

// The pickers describe the event, show what is chosen, and Send It posts
// exactly that event.
void CommunicationTest::everyCombinationOfThePickers()
{
    QFETCH(Subject, subject);
    QFETCH(Source, source);
    QFETCH(Ask, ask);
    QFETCH(Outcome, outcome);

    Fixture f;
    f.chapter.choose(int(Picker::Subject), position(subject));
    f.chapter.choose(int(Picker::Source), position(source));
    f.chapter.choose(int(Picker::Ask), position(ask));
    // The outcome picker is set by 0 for Ok and 1 otherwise rather than through position(), so
    // these rows assume Ok is its first chip and the other outcome its second.
    f.chapter.choose(int(Picker::Outcome), outcome == Outcome::Ok ? 0 : 1);

    const CommEvent e = f.chapter.derivedEvent();
    QCOMPARE(e.subject, subject);
    QCOMPARE(e.source, source);
    QCOMPARE(e.ask, ask);
    QCOMPARE(e.outcome, outcome);
    // Whatever the choice, the verb, the detail and the empty text, via and more stay fixed. Only
    // the subject decides ref (Release or not), and only an Agent source sets by.
    QCOMPARE(e.verb, u"happened"_s);
    QCOMPARE(e.ref, subject == Subject::Release ? u"v1.14"_s : u"#317"_s);
    QCOMPARE(e.by, source == Source::Agent ? std::optional(Actor{u"AZ"_s, Vendor::Claude, u"Claude"_s})
                                           : std::optional<Actor>());
    QCOMPARE(e.detail, std::optional(u"Something about it."_s));
    QVERIFY(!e.text && !e.via && !e.more);

    // The pickers show what is chosen, with its hint; the outcome has none.
    QList<int> selected;
    // Rows arrive in picker order: subject, source, ask, outcome. The two lists are compared
    // position by position against that order.
    QStringList hints;
    for (const QVariant& row : f.chapter.pickersForQml()->rows()) {
        selected << row.value<PickerSpec>().selected;
        hints << row.value<PickerSpec>().hint();
    }
    QCOMPARE(selected,
             (QList<int>{position(subject), position(source), position(ask), outcome == Outcome::Ok ? 0 : 1}));
    // The outcome picker has no hint, so its slot holds a null QString.
    QCOMPARE(hints, (QStringList{means(subject), means(source), means(ask), QString()}));

    // Sending posts to the store; last() has to be non-null before it is dereferenced below.
    f.chapter.send();
    QVERIFY(f.comm.last());
    const CommEvent& sent = f.comm.last()->event;
    QCOMPARE(sent.subject, subject);
    QCOMPARE(sent.source, source);
    QCOMPARE(sent.ask, ask);
    QCOMPARE(sent.outcome, outcome);
    QCOMPARE(sent.ref, e.ref);
    QCOMPARE(sent.by, e.by);
}

void CommunicationTest::thePanelShowsWhereItLands_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<Source>("source");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("stakes");
    QTest::addColumn<QString>("persists");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("buttons");

    // Button sets reused by the rows: none for low and failure stakes, the two answers for a
    // decision.
    const QStringList none;
    const QStringList decide{u"Makes Sense"_s, u"Push Back"_s};
    using enum Subject;
    using enum Source;
    // Columns: the four choices, the channels expected lit (in any order), the stakes word,
    // whether it persists, the start of the reason, and the bubble's buttons.
    QTest::newRow("your release") << Release << You << Ask::None << Outcome::Ok
                                  << QStringList{u"pop"_s, u"corner"_s, u"feed"_s, u"log"_s} << u"low"_s << u"no"_s
                                  << u"You did it."_s << none;
    QTest::newRow("your issue") << Issue << You << Ask::None << Outcome::Ok
                                << QStringList{u"pop"_s, u"corner"_s, u"log"_s} << u"low"_s << u"no"_s
                                << u"You did it."_s << none;
    QTest::newRow("an agent's pull request worth a glance")
        << Pr << Agent << Ask::Optional << Outcome::Ok << QStringList{u"corner"_s, u"feed"_s, u"log"_s} << u"low"_s
        << u"yes"_s << u"An agent speaking about something worth a glance."_s << none;
    QTest::newRow("an agent's release counts as a glance")
        << Release << Agent << Ask::None << Outcome::Ok << QStringList{u"corner"_s, u"feed"_s, u"log"_s} << u"low"_s
        << u"yes"_s << u"An agent speaking about something worth a glance."_s << none;
    QTest::newRow("an agent's build, for the record")
        << Ci << Agent << Ask::None << Outcome::Ok << QStringList{u"feed"_s, u"log"_s} << u"low"_s << u"yes"_s
        << u"An agent speaking, for the record."_s << none;
    QTest::newRow("the system's deploy") << Deploy << System << Ask::None << Outcome::Ok << QStringList{u"log"_s}
                                         << u"low"_s << u"no"_s << u"The system noticed something. Log it."_s << none;
    QTest::newRow("the system's workspace worth a glance")
        << Workspace << System << Ask::Optional << Outcome::Ok << QStringList{u"corner"_s, u"log"_s} << u"low"_s
        << u"no"_s << u"The system noticed something worth a glance."_s << none;
    QTest::newRow("a signal about a build") << Ci << Signal << Ask::None << Outcome::Ok << QStringList{u"log"_s}
                                            << u"low"_s << u"no"_s << u"A signal from outside. Relayed"_s << none;
    QTest::newRow("a signal about a release")
        << Release << Signal << Ask::None << Outcome::Ok << QStringList{u"corner"_s, u"log"_s} << u"low"_s << u"no"_s
        << u"A signal from outside about something that matters."_s << none;
    QTest::newRow("an agent needs an answer")
        << Pr << Agent << Ask::Required << Outcome::Ok << QStringList{u"corner"_s, u"feed"_s, u"needs"_s}
        << u"decision"_s << u"yes"_s << u"It needs a decision."_s << decide;
    QTest::newRow("you need an answer") << Issue << You << Ask::Required << Outcome::Ok
                                        << QStringList{u"corner"_s, u"needs"_s, u"log"_s} << u"decision"_s << u"yes"_s
                                        << u"It needs a decision."_s << decide;
    QTest::newRow("blocking but fine") << Deploy << System << Ask::Blocking << Outcome::Ok
                                       << QStringList{u"corner"_s, u"needs"_s, u"log"_s} << u"decision"_s << u"yes"_s
                                       << u"It wants everything, but nothing is broken"_s << decide;
    // A blocking ask with a failed outcome is the one incident row: only log and bar light, and
    // the bubble offers Resolve.
    QTest::newRow("blocking and failed") << Deploy << You << Ask::Blocking << Outcome::Failed
                                         << QStringList{u"log"_s, u"bar"_s} << u"incident"_s << u"yes"_s
                                         << u"Blocking means customers feel it."_s << QStringList{u"Resolve"_s};
    QTest::newRow("a failed build") << Ci << System << Ask::None << Outcome::Failed
                                    << QStringList{u"corner"_s, u"feed"_s, u"log"_s} << u"failure"_s << u"yes"_s
                                    << u"It failed."_s << none;
    // A failed outcome wins over a required ask: the stakes are failure, not decision, and no
    // buttons are offered.
    QTest::newRow("a failed question is a failure")
        << Workspace << Agent << Ask::Required << Outcome::Failed << QStringList{u"corner"_s, u"feed"_s, u"log"_s}
        << u"failure"_s << u"yes"_s << u"It failed."_s << none;
}

// The panel lights the channels the event lands in, in the colour of its
// stakes, and Send It puts it there, with the buttons its stakes call for.
void CommunicationTest::thePanelShowsWhereItLands()
{
    QFETCH(Subject, subject);
    QFETCH(Source, source);
    QFETCH(Ask, ask);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, channels);
    QFETCH(QString, stakes);
    QFETCH(QString, persists);
    QFETCH(QString, reason);
    QFETCH(QStringList, buttons);

    Fixture f;
    f.chapter.choose(int(Picker::Subject), position(subject));
    f.chapter.choose(int(Picker::Source), position(source));
    f.chapter.choose(int(Picker::Ask), position(ask));
    f.chapter.choose(int(Picker::Outcome), outcome == Outcome::Ok ? 0 : 1);

    // Both lists are sorted because this test checks which channels light, not their order.
    QStringList lit = litChannels(f.chapter);
    std::sort(lit.begin(), lit.end());
    std::sort(channels.begin(), channels.end());
    QCOMPARE(lit, channels);
    for (const QVariant& row : f.chapter.channelsForQml()->rows()) {
        const auto chip = row.value<communication::ChannelChip>();
        // Fill rule: unlit is soft; lit is ink for an incident and magma for any other stakes. The
        // text is white when lit, slate when not.
        const QColor fill = !chip.lit ? Tokens::soft() : stakes == u"incident"_s ? Tokens::ink() : Tokens::magma();
        QCOMPARE(chip.fillColor(), fill);
        QCOMPARE(chip.textColor(), chip.lit ? Tokens::white() : Tokens::slate());
    }
    QCOMPARE(f.chapter.stakesText(), stakes);
    QCOMPARE(f.chapter.persistsText(), persists);
    // Only the start of the reason is fixed; the failure message prints the whole reason.
    QVERIFY2(f.chapter.reason().startsWith(reason), qPrintable(f.chapter.reason()));

    f.chapter.send();
    // A bubble appears in items() only when corner or bar is lit. The system's deploy lights only
    // log, so it leaves items() empty.
    const bool onScreen = channels.contains(u"corner"_s) || channels.contains(u"bar"_s);
    QCOMPARE(f.comm.items().size(), onScreen ? 1 : 0);
    if (onScreen) {
        QCOMPARE(f.comm.items().first().actionLabels(), buttons);
        // The bubble's author is named by source: the agent's name for Agent, the app's own name
        // for every other source.
        QCOMPARE(f.comm.items().first().by.name, source == Source::Agent ? u"Claude"_s : u"Ormsel"_s);
    }
}

// Every chip of the pickers and every place of the panel stays the same item
// through a choice: the chip clicked keeps its focus, and the places the new
// plan lights or darkens glide to their colours.
void CommunicationTest::aChoiceKeepsEveryChipAndPlace()
{
    // Loads the real QML against a Book on manual time, so the colour animations move only when
    // ui.advance() is called.
    testing::ManualTime time;
    testing::QuickHarness ui;
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(), Router()}};
    Book::attach(ui.engine(), book);
    QVERIFY(ui.load("import Guidemark.chapters.communication\nPlannerPlayground { width: 900; chapter: CommunicationChapter {} }"));
    // Collects, depth first, every button and every item with a place property. Comparing the
    // pointer lists before and after a click shows that no delegate was rebuilt.
    const auto chipsAndPlaces = [&] {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->inherits("QQuickAbstractButton") || item->property("place").isValid())
                found << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(ui.root());
        return found;
    };
    const QList<QQuickItem*> before = chipsAndPlaces();
    QQuickItem* failed = nullptr;
    QList<QQuickItem*> places;
    for (QQuickItem* item : before) {
        // The failed-outcome chip is found by its label; the places are kept in tree order.
        if (item->property("label").toString() == u"It failed"_s)
            failed = item;
        if (item->property("place").isValid())
            places << item;
    }
    QVERIFY(failed);
    // One place per Channel case.
    QCOMPARE(places.size(), qsizetype(allCases<Channel>().size()));
    const auto fills = [&] {
        QList<QColor> colours;
        for (QQuickItem* place : places)
            colours << place->property("color").value<QColor>();
        return colours;
    };
    const QList<QColor> was = fills();

    // Focus is forced first, so the check after the click shows the chip kept it while its model
    // changed.
    failed->forceActiveFocus();
    ui.click(failed);
    auto* chapter = qvariant_cast<Chapter*>(ui.root()->property("chapter"));
    QCOMPARE(chapter->outcome(), Outcome::Failed);
    QCOMPARE(chipsAndPlaces(), before);
    QVERIFY(failed->hasActiveFocus());
    QVERIFY(failed->property("on").toBool());

    // The target colours come from the model rows, which assumes the places appear in the tree in
    // the same order as the channel rows.
    QList<QColor> target;
    for (const QVariant& row : chapter->channelsForQml()->rows())
        target << row.value<ChannelChip>().fillColor();
    QVERIFY(target != was);
    // 0.05 s into the transition, every place that changes has to be strictly between its old and
    // new colour, not jumping.
    ui.advance(0.05);
    const QList<QColor> during = fills();
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (target[i] != was[i])
            QVERIFY2(during[i] != target[i] && during[i] != was[i], "a place glides to its new colour");
    }
    // After 1.5 s the transition is over, so every place shows its target fill.
    ui.advance(1.5);
    QCOMPARE(fills(), target);
}

void CommunicationTest::startsAsTheUsersRelease()
{
    Fixture f;
    QCOMPARE(litChannels(f.chapter), (QStringList{u"pop"_s, u"corner"_s, u"feed"_s, u"log"_s}));
    QCOMPARE(f.chapter.stakesText(), u"low"_s);
    QCOMPARE(f.chapter.persistsText(), u"no"_s);
    // Only the reason's last sentence is pinned; its start belongs to the stakes rule checked
    // elsewhere.
    QVERIFY(f.chapter.reason().endsWith(u" A release is a moment, so it is written into the feed as well."_s));
    QCOMPARE(f.chapter.exportLabel(), u"Export Report"_s);
    // A fresh chapter shows no gate card.
    QVERIFY(!f.chapter.gate());
}

void CommunicationTest::actionsFollowTheStakes_data()
{
    QTest::addColumn<Stakes>("stakes");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("an incident offers a way out") << Stakes::Incident << QStringList{u"Resolve"_s};
    QTest::newRow("a decision offers two answers") << Stakes::Decision
                                                   << QStringList{u"Makes Sense"_s, u"Push Back"_s};
    QTest::newRow("a failure only says so") << Stakes::Failure << QStringList{};
    QTest::newRow("low stakes asks nothing") << Stakes::Low << QStringList{};
}

void CommunicationTest::actionsFollowTheStakes()
{
    QFETCH(Stakes, stakes);
    QFETCH(QStringList, labels);
    Fixture f;
    // actionsFor() with a store and the store-free actionLabels() have to agree for every stakes
    // level.
    QCOMPARE(labelsOf(actionsFor(stakes, &f.comm)), labels);
    QCOMPARE(actionLabels(stakes), labels);

    // The decision answers only close their bubble: the store is as it was.
    if (stakes == Stakes::Decision) {
        // Running each decision answer leaves the store empty, so the answers only close their
        // bubble and record nothing.
        for (const Action& action : actionsFor(stakes, &f.comm))
            action.run();
        QVERIFY(f.comm.items().isEmpty() && f.comm.log().isEmpty() && f.comm.feed().isEmpty());
    }
}

void CommunicationTest::resolveClearsAndSaysItIsOver()
{
    Fixture f;
    // A decision bubble is added first, so the check after Resolve can show that every bubble is
    // cleared, not only the incident.
    f.chapter.askPlaqo();                       // a decision bubble
    f.chapter.choose(int(Picker::Ask), position(Ask::Blocking));
    f.chapter.choose(int(Picker::Outcome), 1);  // Everything, It failed: an incident
    QCOMPARE(f.chapter.stakesText(), u"incident"_s);
    f.chapter.send();
    QVERIFY(f.comm.incident());
    QCOMPARE(f.comm.items().size(), 2);
    const int logBefore = int(f.comm.log().size());

    // Runs the incident's first action, which is Resolve.
    f.run(*f.comm.incident(), 0);

    QVERIFY2(f.comm.items().isEmpty(), "Resolve clears every bubble, not only the incident");
    QCOMPARE(f.comm.log().size(), logBefore + 1);
    // The entry checked at the front of the log is the closing message Resolve writes.
    QCOMPARE(f.comm.log().first().text, u"Closed. Root cause: expired webhook secret. Rotated. No messages lost."_s);
    // The channels string uses a middle dot, U+00B7, between the names.
    QCOMPARE(f.comm.log().first().channels, u"feed \u00B7 log"_s);
    QCOMPARE(f.comm.feed().last().by, codex());
    QCOMPARE(f.comm.last()->event.verb, u"recovered"_s);
    QCOMPARE(f.comm.last()->event.ref, u"Tibbet webhooks"_s);
}

void CommunicationTest::resolveIncidentOnlyClears()
{
    Fixture f;
    f.chapter.openIncident();
    // openIncident() creates the incident directly, without the pickers.
    const auto incident = f.comm.incident();
    QVERIFY(incident);
    QCOMPARE(incident->text, u"Tibbet webhooks returning 502. Owner: Codex KN."_s);
    QCOMPARE(incident->by, codex());
    QCOMPARE(incident->actionLabels(), QStringList{u"Resolve"_s});
    const auto logBefore = f.comm.log().size();

    // resolveIncident() clears the bubbles but leaves the log exactly as it was, unlike Resolve on
    // the bubble.
    f.chapter.resolveIncident();
    QVERIFY(f.comm.items().isEmpty());
    QCOMPARE(f.comm.log().size(), logBefore);

    // The panel's own Resolve does the same, and also says it is over.
    f.chapter.openIncident();
    f.run(*f.comm.incident(), 0);
    QVERIFY(f.comm.items().isEmpty());
    // Two more entries: one for the second opening and one for Resolve's closing message.
    QCOMPARE(f.comm.log().size(), logBefore + 2);
    QCOMPARE(f.comm.last()->event.verb, u"recovered"_s);
}

void CommunicationTest::aQuestionWaitsOnTheNote()
{
    Fixture f;
    // Each askPlaqo() adds one need and one bubble, so two calls give two of each and two open
    // needs.
    f.chapter.askPlaqo();
    f.chapter.askPlaqo();
    QCOMPARE(f.comm.needs().size(), 2);
    QCOMPARE(f.comm.needsModel()->open(), 2);
    QCOMPARE(f.comm.needs().first().label,
             u"Plaqo data model: one document per card, or one per person with cards inside? I lean per-card. "
             u"Cheaper reads."_s);
    QCOMPARE(f.comm.items().size(), 2);
    const Ack question = f.comm.items().first();
    QCOMPARE(question.stakes, Stakes::Decision);
    QCOMPARE(question.by, claude());
    QCOMPARE(question.actionLabels(), (QStringList{u"Per Card"_s, u"Per Person"_s}));

    // Presses the second answer. The question's bubble is removed by id and the agent's reply is
    // appended after the other question.
    f.press(question, 1);
    QCOMPARE(f.comm.items().size(), 2); // the other question, and Claude's answer
    QVERIFY(std::none_of(f.comm.items().begin(), f.comm.items().end(),
                         [&](const Ack& a) { return a.id == question.id; }));
    const Ack answer = f.comm.items().last();
    QCOMPARE(answer.text, u"Per person. Not my lean, but yours wins. Writing it up."_s);
    QCOMPARE(answer.stakes, Stakes::Low);
    QCOMPARE(answer.by, claude());
    // Answering adds no settle, so both needs remain.
    QCOMPARE(f.comm.needs().size(), 2); // nothing marks the question done
}

void CommunicationTest::exportFailsThenResumes()
{
    Fixture f;
    Chapter& c = f.chapter;

    // The first press starts the export, disables the button, and makes a second press do nothing.
    c.pressExport();
    QCOMPARE(c.exportLabel(), u"Exporting\u2026"_s);
    QVERIFY(!c.exportEnabled());
    c.pressExport(); // disabled: a second press starts nothing
    // At 0.89 s the export is still busy and nothing has been posted; the next 0.01 s completes
    // the run, which fails.
    f.time.advance(0.89);
    QCOMPARE(c.exportState(), ExportState::Busy);
    QVERIFY(!f.comm.last());

    f.time.advance(0.01);
    QCOMPARE(c.exportState(), ExportState::Broken);
    QCOMPARE(c.exportLabel(), u"Retry From Row 1,204"_s);
    QCOMPARE(c.exportKind(), ButtonKind::Ghost);
    QVERIFY(c.exportEnabled() && c.exportFactsShown() && !c.exportNoteShown());
    // The failure writes one log entry and leaves a failure bubble from the store's Codex actor.
    QCOMPARE(f.comm.log().size(), 1);
    const Ack failure = f.comm.items().last();
    QCOMPARE(failure.stakes, Stakes::Failure);
    QCOMPARE(failure.by, codex());

    // Ten seconds later the failure bubble is still there.
    f.time.advance(10);
    QCOMPARE(f.comm.items().size(), 1); // a failure stays until dismissed

    // The retry hides the facts while busy, and 0.9 s later ends as finished, as a low-stakes
    // bubble from Actor::hq().
    c.pressExport();
    QCOMPARE(c.exportState(), ExportState::Busy);
    QVERIFY(!c.exportFactsShown());
    f.time.advance(0.9);
    QCOMPARE(c.exportLabel(), u"Exported \u2713"_s);
    QCOMPARE(c.exportKind(), ButtonKind::Primary);
    QVERIFY(c.exportEnabled() && c.exportNoteShown() && !c.exportFactsShown());
    QCOMPARE(f.comm.items().last().text, u"Export done. 3,118 rows. The first 1,204 were already there."_s);
    QCOMPARE(f.comm.items().last().stakes, Stakes::Low);
    QCOMPARE(f.comm.items().last().by, Actor::hq());

    // "Exported ✓" starts the failing export again.
    c.pressExport();
    f.time.advance(0.9);
    QCOMPARE(c.exportState(), ExportState::Broken);
    QCOMPARE(f.comm.last()->event.verb, u"failed"_s);
}

void CommunicationTest::exportEndsAfterThePageIsGone_data()
{
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QString>("verb");
    QTest::newRow("the first export still fails") << false << u"failed"_s;
    QTest::newRow("the retry still finishes") << true << u"finished"_s;
}

void CommunicationTest::exportEndsAfterThePageIsGone()
{
    QFETCH(bool, retry);
    QFETCH(QString, verb);

    testing::ManualTime time;
    testing::ScriptedRandom random;
    Comm comm(time.services(&random));
    // The chapter lives on the heap so the test can destroy it while an export is pending.
    auto page = std::make_unique<Chapter>();
    page->setComm(&comm);
    // The retry rows first use up a failing run, so the pending run is the one that finishes.
    if (retry) {
        page->pressExport();
        time.advance(0.9);
        QCOMPARE(page->exportState(), ExportState::Broken);
    }
    page->pressExport();

    // The chapter is gone before the timer fires; the store must still get the result, so
    // completion cannot depend on the chapter.
    page.reset(); // the reader leaves the chapter mid-export
    time.advance(0.9);

    QVERIFY(comm.last());
    QCOMPARE(comm.last()->event.verb, verb);
    QCOMPARE(comm.last()->event.ref, u"export"_s);
    // With a retry, the earlier failure bubble remains beside the new one.
    QCOMPARE(comm.items().size(), retry ? 2 : 1);
}

void CommunicationTest::gateSendsItsChoiceOnce_data()
{
    QTest::addColumn<bool>("go");
    QTest::addColumn<QString>("detail");
    QTest::newRow("Ship Without It, also the Return default") << false << u"Without the export fix."_s;
    QTest::newRow("Merge First, Then Ship") << true << u"Merging #317 first."_s;
}

void CommunicationTest::gateSendsItsChoiceOnce()
{
    QFETCH(bool, go);
    QFETCH(QString, detail);
    Fixture f;
    // Counts gateChanged emissions: one for opening the card, one for closing it.
    QSignalSpy gate(&f.chapter, &Chapter::gateChanged);

    // approve() only opens the gate; nothing is sent until a decision.
    f.chapter.approve();
    QVERIFY(f.chapter.gate());
    QVERIFY(!f.comm.last());

    f.chapter.decide(go);
    // The second decide() is ignored, so there is only one log entry and two gateChanged signals.
    f.chapter.decide(go); // a second press before the card has gone
    QVERIFY(!f.chapter.gate());
    QCOMPARE(gate.size(), 2);
    QCOMPARE(f.comm.log().size(), 1);
    const CommEvent& e = f.comm.last()->event;
    QCOMPARE(e.subject, Subject::Release);
    QCOMPARE(e.verb, u"approved"_s);
    QCOMPARE(e.source, Source::You);
    QCOMPARE(e.ask, Ask::None);
    QCOMPARE(e.ref, u"v1.14"_s);
    // No by actor: the approval is the user's own.
    QVERIFY(!e.by);
    QCOMPARE(e.detail, std::optional(detail));
    // The bubble names the release, not the choice.
    QVERIFY(f.comm.items().last().text.contains(u"v1.14"_s));
    QVERIFY(!f.comm.items().last().text.contains(detail));
}

void CommunicationTest::noteHeadlineCountsOpenNeeds_data()
{
    QTest::addColumn<QList<bool>>("done");
    QTest::addColumn<int>("open");
    QTest::addColumn<QString>("headline");
    // Done needs are not counted; zero takes the plural, exactly one the singular.
    QTest::newRow("nothing waits") << QList<bool>{} << 0 << u"Talo, we need you\nfor 0 things."_s;
    QTest::newRow("everything is done") << QList<bool>{true, true} << 0 << u"Talo, we need you\nfor 0 things."_s;
    QTest::newRow("one thing") << QList<bool>{false} << 1 << u"Talo, we need you\nfor 1 thing."_s;
    QTest::newRow("one open beside a done one") << QList<bool>{true, false} << 1
                                                << u"Talo, we need you\nfor 1 thing."_s;
    QTest::newRow("two things") << QList<bool>{false, true, false} << 2 << u"Talo, we need you\nfor 2 things."_s;
}

void CommunicationTest::noteHeadlineCountsOpenNeeds()
{
    QFETCH(QList<bool>, done);
    QFETCH(int, open);
    QFETCH(QString, headline);

    QList<Need> needs;
    for (int i = 0; i < done.size(); ++i)
        needs << Need{i + 1, u"Need %1"_s.arg(i + 1), done[i]};
    NeedModel model;
    model.update(needs);
    QCOMPARE(model.open(), open);
    NeedsTally tally;
    // The tally is fed the model's open count, so both units are checked in sequence.
    tally.setOpen(model.open());
    QCOMPARE(tally.headline(), headline);
}

namespace {

// The chapter as the book shows it, on a store whose time the test moves.
struct OnePage : testing::PageOnABook {
    // Opens the chapter named communication inside a book at a fixed size.
    bool open() { return PageOnABook::open(u"communication", "Communication { width: 1100; height: 820 }"); }
};

} // namespace

void CommunicationTest::returnOnTheGateShipsWithoutTheFix()
{
    OnePage p;
    QVERIFY(p.open());
    QQuickItem* approve = p.find(u"approveRelease"_s);
    QVERIFY(approve);
    // The clicked signal is invoked directly instead of a mouse press; processEvents() then lets
    // the gate card appear.
    QMetaObject::invokeMethod(approve, "clicked");
    QCoreApplication::processEvents();
    auto* card = p.ui.window()->findChild<QQuickItem*>(u"gateCard"_s);
    QVERIFY(card && card->isVisible());

    // Return takes the card's default choice, shipping without the fix, and the card hides.
    p.ui.key(Qt::Key_Return);
    QVERIFY(p.book.comm()->last());
    QCOMPARE(p.book.comm()->last()->event.detail, std::optional(u"Without the export fix."_s));
    QVERIFY(!card->isVisible());
    // Once the card is hidden a second Return sends nothing, so the log keeps its one entry.
    p.ui.key(Qt::Key_Return); // the card has gone: nothing more ships
    QCOMPARE(p.book.comm()->log().size(), 1);
}

void CommunicationTest::leavingThePageMidExportStillReports()
{
    OnePage p;
    QVERIFY(p.open());
    QQuickItem* button = p.find(u"exportButton"_s);
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
    QCOMPARE(button->property("text").toString(), u"Exporting\u2026"_s);

    // Loading another page replaces the chapter while the export is pending.
    QVERIFY(p.ui.load("import QtQuick\nItem { width: 10; height: 10 }")); // another page
    // Advancing by the export's duration fires the pending run, which still reports its failure to
    // the book's store.
    p.time.advance(kExportSeconds);
    QVERIFY(p.book.comm()->last());
    QCOMPARE(p.book.comm()->last()->event.verb, u"failed"_s);
    QCOMPARE(p.book.comm()->items().size(), 1);
}

void CommunicationTest::noteListsEveryNeedAndStraightensUnderThePointer()
{
    testing::ManualTime time;
    testing::QuickHarness ui;
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(), Router()}};
    Book::attach(ui.engine(), book);
    // One need stays open and one is settled before the QML loads, so the note starts with an open
    // count of 1.
    book.comm()->need(u"Approve v1.14"_s);
    book.comm()->settle(book.comm()->need(u"Pick a data model"_s).id);

    QVERIFY(ui.load(R"(
        import QtQuick
        import Guidemark
        import Guidemark.chapters.communication
        Item {
            width: 420; height: 420
            NeedsNote { objectName: "note"; x: 50; y: 50; needs: Book.comm.needsModel }
        }
    )"));
    QQuickItem* note = ui.item(u"note"_s);
    QVERIFY(note);
    QCOMPARE(note->property("open").toInt(), 1);
    QCOMPARE(ui.item(u"headline"_s)->property("text").toString(), u"Talo, we need you\nfor 1 thing."_s);
    // The big hand headline wraps inside the note, whatever the face measures.
    QVERIFY(ui.item(u"headline"_s)->property("contentWidth").toReal() <= note->width() - 48);
    QVERIFY(!ui.item(u"calm"_s)->isVisible());
    // At rest the note is turned by -1.5. Under the pointer it eases to 0 within 0.35 s and turns
    // back on leave.
    QCOMPARE(note->rotation(), -1.5);

    ui.hover(note);
    ui.advance(0.35);
    QCOMPARE(note->rotation(), 0.0);
    ui.leave();
    ui.advance(0.35);
    QCOMPARE(note->rotation(), -1.5);

    // Once nothing is open, the hammock.
    book.comm()->settle(book.comm()->needs().first().id);
    QCOMPARE(note->property("open").toInt(), 0);
    QVERIFY(ui.item(u"calm"_s)->isVisible());
    QVERIFY(!ui.item(u"headline"_s)->isVisible());
}

// Generates main(), which runs every private slot above in declaration order.
QTEST_MAIN(CommunicationTest)
#include "tst_communication.moc"
