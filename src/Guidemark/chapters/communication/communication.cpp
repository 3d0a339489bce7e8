#include "Guidemark/chapters/communication/communication.h"

#include "OrmselUI/design/tokens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::communication {

namespace {

template <Listed E>
QList<Choice> choicesOf()
{
    QList<Choice> choices;
    for (E value : allCases<E>())
        choices << Choice{label(value), means(value)};
    return choices;
}

template <Listed E>
int positionOf(E value)
{
    const auto cases = allCases<E>();
    return int(std::find(cases.begin(), cases.end(), value) - cases.begin());
}

template <Listed E>
std::optional<E> caseAt(int position)
{
    const auto cases = allCases<E>();
    if (position < 0 || position >= int(cases.size()))
        return std::nullopt;
    return cases[std::size_t(position)];
}

CommEvent spoken(Subject subject, QString verb, Source source, Ask ask, Outcome outcome, QString ref,
                 std::optional<Actor> by, QString text)
{
    CommEvent e{subject, std::move(verb), source, ask, outcome, std::move(ref)};
    e.by = std::move(by);
    e.text = std::move(text);
    return e;
}

} // namespace

const std::array<PickerSpec, 4>& pickers()
{
    static const std::array<PickerSpec, 4> specs{
        PickerSpec{u"Subject"_s, choicesOf<Subject>()},
        PickerSpec{u"Source"_s, choicesOf<Source>()},
        PickerSpec{u"Ask"_s, choicesOf<Ask>()},
        PickerSpec{u"Outcome"_s, {Choice{u"It worked"_s, {}}, Choice{u"It failed"_s, {}}}},
    };
    return specs;
}

CommEvent event(Subject subject, Source source, Ask ask, Outcome outcome)
{
    CommEvent e{subject, u"happened"_s, source, ask, outcome, subject == Subject::Release ? u"v1.14"_s : u"#317"_s};
    if (source == Source::Agent)
        e.by = claude();
    e.detail = u"Something about it."_s;
    return e;
}

QStringList actionLabels(Stakes stakes)
{
    QStringList labels;
    for (const Action& action : actionsFor(stakes, nullptr))
        labels << action.label;
    return labels;
}

QList<Action> actionsFor(Stakes stakes, Comm* comm)
{
    switch (stakes) {
    case Stakes::Incident: return {resolveAction(comm)};
    case Stakes::Decision: return {Action{u"Makes Sense"_s, [] {}}, Action{u"Push Back"_s, [] {}}};
    case Stakes::Low:
    case Stakes::Failure: break;
    }
    return {};
}

Action resolveAction(Comm* comm)
{
    return Action{u"Resolve"_s, [store = QPointer<Comm>(comm)] {
                      if (!store)
                          return;
                      store->clear();
                      store->send(recoveryEvent());
                  }};
}

CommEvent recoveryEvent()
{
    return spoken(Subject::Deploy, u"recovered"_s, Source::Agent, Ask::None, Outcome::Ok, u"Tibbet webhooks"_s, codex(),
                  u"Closed. Root cause: expired webhook secret. Rotated. No messages lost."_s);
}

ChannelChip channelChip(Channel channel, const Plan& plan)
{
    if (!plan.has(channel))
        return {channel, false, tokens::slate, tokens::soft};
    return {channel, true, tokens::white, plan.stakes == Stakes::Incident ? tokens::ink : tokens::magma};
}

CommEvent plaqoQuestion()
{
    return cast::plaqoQuestion();
}

QList<Action> plaqoAnswers(Comm* comm)
{
    auto answer = [store = QPointer<Comm>(comm)](QString line) {
        return [store, line] {
            if (store)
                store->say({.text = line, .stakes = Stakes::Low, .by = claude()});
        };
    };
    return {Action{u"Per Card"_s, answer(u"Per card. Same as my lean. Writing it up."_s)},
            Action{u"Per Person"_s, answer(u"Per person. Not my lean, but yours wins. Writing it up."_s)}};
}

ExportLook exportLook(ExportState state)
{
    switch (state) {
    case ExportState::Idle: return {u"Export Report"_s, ButtonKind::Primary, true, Beside::Nothing};
    case ExportState::Busy: return {u"Exporting\u2026"_s, ButtonKind::Primary, false, Beside::Nothing};
    case ExportState::Broken: return {u"Retry From Row 1,204"_s, ButtonKind::Ghost, true, Beside::Facts};
    case ExportState::Ok: break;
    }
    return {u"Exported \u2713"_s, ButtonKind::Primary, true, Beside::Note};
}

CommEvent exportFailure()
{
    return cast::exportFailure();
}

CommEvent exportFinish()
{
    return spoken(Subject::Issue, u"finished"_s, Source::You, Ask::None, Outcome::Ok, u"export"_s, std::nullopt,
                  u"Export done. 3,118 rows. The first 1,204 were already there."_s);
}

CommEvent incidentEvent()
{
    return cast::incident();
}

CommEvent releaseApproved(bool go)
{
    CommEvent e{Subject::Release, u"approved"_s, Source::You, Ask::None, Outcome::Ok, u"v1.14"_s};
    e.detail = go ? u"Merging #317 first."_s : u"Without the export fix."_s;
    return e;
}

QString needsHeadline(int open)
{
    return u"Talo, we need you\nfor "_s + QString::number(open) + (open == 1 ? u" thing."_s : u" things."_s);
}

// ---- Chapter -----------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : StoreChapter(parent), m_pickers(new RowModel("picker", this)), m_channels(new RowModel("place", this))
{
    showEvent();
}

void Chapter::showEvent()
{
    const QList<int> chosen = selected();
    QList<PickerSpec> rows(pickers().begin(), pickers().end());
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].selected = chosen[i];
    m_pickers->setRows(rows);

    const Plan p = plan();
    QList<ChannelChip> chips;
    for (Channel channel : allCases<Channel>())
        chips << channelChip(channel, p);
    m_channels->setRows(chips);
}

void Chapter::choose(int picker, int position)
{
    bool changed = false;
    auto take = [&](auto& field, auto value) {
        if (value && *value != field) {
            field = *value;
            changed = true;
        }
    };
    switch (Picker(picker)) {
    case Picker::Subject: take(m_subject, caseAt<Subject>(position)); break;
    case Picker::Source: take(m_source, caseAt<Source>(position)); break;
    case Picker::Ask: take(m_ask, caseAt<Ask>(position)); break;
    case Picker::Outcome:
        take(m_outcome, std::optional(position == 0 ? Outcome::Ok : Outcome::Failed));
        break;
    default: return;
    }
    if (!changed)
        return;
    showEvent();
    emit eventChanged();
}

void Chapter::send()
{
    if (comm())
        comm()->send(derivedEvent(), actionsFor(plan().stakes, comm()));
}

void Chapter::askPlaqo()
{
    if (comm())
        comm()->send(plaqoQuestion(), plaqoAnswers(comm()));
}

void Chapter::pressExport()
{
    // The button is disabled while busy, so one export runs at a time.
    if (!comm() || m_export == ExportState::Busy)
        return;
    const bool wasBroken = m_export == ExportState::Broken;
    setExport(ExportState::Busy);

    // The step belongs to the store, which lives for the whole run: leaving the
    // chapter mid-export still reports how the export ended.
    Comm* store = comm();
    const QPointer<Chapter> page(this);
    services().scheduler->after(kExportSeconds, store, [store, page, wasBroken] {
        if (!wasBroken) {
            if (page)
                page->setExport(ExportState::Broken);
            store->send(exportFailure());
        } else {
            if (page)
                page->setExport(ExportState::Ok);
            store->send(exportFinish());
        }
    });
}

void Chapter::openIncident()
{
    if (comm())
        comm()->send(incidentEvent(), {resolveAction(comm())});
}

void Chapter::resolveIncident()
{
    if (comm())
        comm()->clear();
}

void Chapter::approve()
{
    if (m_gate)
        return;
    m_gate = true;
    emit gateChanged();
}

void Chapter::decide(bool go)
{
    if (!m_gate)
        return;
    m_gate = false;
    emit gateChanged();
    if (comm())
        comm()->send(releaseApproved(go));
}

void Chapter::setExport(ExportState state)
{
    m_export = state;
    emit exportChanged();
}

QVariantList Chapter::places()
{
    QList<Rule> rules;
    for (Channel channel : allCases<Channel>())
        rules << Rule{label(channel), means(channel)};
    return rowsForQml(rules);
}

QList<int> Chapter::selected() const
{
    return {positionOf(m_subject), positionOf(m_source), positionOf(m_ask), m_outcome == Outcome::Failed ? 1 : 0};
}


QString Chapter::persistsText() const
{
    return plan().persist ? u"yes"_s : u"no"_s;
}

// ---- NeedsTally ----------------------------------------------------------------

void NeedsTally::setOpen(int open)
{
    if (open == m_open)
        return;
    m_open = open;
    emit changed();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"It knows what"_s,
        u"it\u2019s talking about."_s,
        u"A release is not a row in a table. A merge is not a notification. The system knows what each thing is, who "
        u"is speaking, and whether it needs you. Then it picks a shape for the moment, not a toast for everything."_s,
        u"10-megaphone"_s,
        u"One world. Press things."_s,
        u"Shaped for the moment. One model decides where a message lands. The book is written in C++, and the planner "
        u"is one pure function, plan(). Everything in this app goes through it."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Three facts in. One place out."_s,
                u"Set what the thing is, who is speaking, and what it wants from you. The message finds its own way to "
                u"the corner, the feed, the note, the wire, or the panel. Nobody picks a toast. Press Send It and watch "
                u"the corner."_s},
        SectionHead{u"02"_s, u"A real question gets asked once, and waits."_s,
                u"An agent with a decision for you doesn\u2019t nag. It writes it on the note, asks once in the corner "
                u"with the options right there, and says which way it leans. You answer inside the bubble."_s},
        SectionHead{u"03"_s, u"Failure happens where it happens."_s,
                u"The button that broke is the one that says so. Codex stands next to it with the facts: what stopped, "
                u"what was not written, where retry resumes. The joke waits until it works."_s},
        SectionHead{u"04"_s, u"Incidents get zero performance."_s,
                u"Customers are affected, so the whole vocabulary changes. A panel slides in from the edge with a tab "
                u"that stays on screen: facts, owner, opened at, next update. It stays until a human closes it. While it "
                u"is open, the whole surface drops the act: no handwritten pops, no asides, no tilt. Try pressing "
                u"something."_s},
        SectionHead{u"05"_s, u"Six places. Each one means something."_s},
        SectionHead{u"06"_s, u"A release is a ceremony. So it asks."_s,
                u"Customers will see it. It gets tagged, announced, and it is hard to walk back. If the PR isn\u2019t "
                u"green yet, the ticket knows, and asks. This is the confirm: one question, one consequence, two verbs, "
                u"the dangerous one never default."_s},
    };
    return sections;
}

Words words()
{
    static const Words words{
        u"Lands in"_s,
        u"Stakes"_s,
        u"Persists"_s,
        u"Send It"_s,
        u"Ask Me About Plaqo"_s,
        u"Asking."_s,
        u"told you it\u2019d resume."_s,
        u"Open An Incident"_s,
        u"Resolve Incident"_s,
        u"or use the panel, to the right"_s,
        u"Nothing at the bottom. Ever."_s,
        u"Approve Release v1.14"_s,
    };
    return words;
}

QString NeedsTally::nothing()
{
    return u"Nothing needs you."_s;
}

QString NeedsTally::calm()
{
    return u"Enjoy the suspicious calm."_s;
}

Confirm gateCard()
{
    static const Confirm row{
        u"Not green yet"_s,
        u"PR #317 hasn’t merged. Ship v1.14 anyway?"_s,
        u"I can merge it first and ship the moment CI agrees. Or you ship now and it goes out without the export fix."_s,
        u"Ship Without It"_s,
        u"Merge First, Then Ship"_s,
    };
    return row;
}

} // namespace ormsel::communication
