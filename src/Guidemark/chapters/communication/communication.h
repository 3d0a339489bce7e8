#pragma once

// Chapter 02, Communication: the reader describes an event with three facts
// and an outcome, sees where the planner sends it, and sends it into the
// book's one store; five demonstrations follow (a question, a failed export,
// an incident, the six places, a release gate). The content tables and the
// state of one visit live here; Communication.qml lays them out.

#include "Guidemark/shell/cast.h"
#include "Guidemark/shell/chapters.h"
#include "Guidemark/shell/storechapter.h"
#include "OrmselCore/planner.h"
#include "OrmselCore/vocabulary.h"
#include "OrmselUI/buttonstyle.h"
#include "OrmselUI/comm.h"
#include "OrmselUI/records.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRgb>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::communication {

// The two agents who speak in this chapter.
using cast::claude;
using cast::codex;

// ---- the page ---------------------------------------------------------------

inline constexpr ChapterText kText{
    u"It knows what",
    u"it\u2019s talking about.",
    u"A release is not a row in a table. A merge is not a notification. The system knows what each thing is, who "
    u"is speaking, and whether it needs you. Then it picks a shape for the moment, not a toast for everything.",
    u"10-megaphone",
    u"One world. Press things.",
    u"Shaped for the moment. One model decides where a message lands. The book is written in C++, and the planner "
    u"is one pure function, plan(). Everything in this app goes through it.",
};

// The six sections, by the demonstration each holds.
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead playground MEMBER playground CONSTANT)
    Q_PROPERTY(ormsel::SectionHead question MEMBER question CONSTANT)
    Q_PROPERTY(ormsel::SectionHead failedExport MEMBER failedExport CONSTANT)
    Q_PROPERTY(ormsel::SectionHead incident MEMBER incident CONSTANT)
    Q_PROPERTY(ormsel::SectionHead places MEMBER places CONSTANT)
    Q_PROPERTY(ormsel::SectionHead gate MEMBER gate CONSTANT)

public:
    SectionHead playground;
    SectionHead question;
    SectionHead failedExport;
    SectionHead incident;
    SectionHead places;
    SectionHead gate;
};
inline constexpr Sections kSections{
    SectionHead{u"01", u"Three facts in. One place out.",
            u"Set what the thing is, who is speaking, and what it wants from you. The message finds its own way to "
            u"the corner, the feed, the note, the wire, or the panel. Nobody picks a toast. Press Send It and watch "
            u"the corner."},
    SectionHead{u"02", u"A real question gets asked once, and waits.",
            u"An agent with a decision for you doesn\u2019t nag. It writes it on the note, asks once in the corner "
            u"with the options right there, and says which way it leans. You answer inside the bubble."},
    SectionHead{u"03", u"Failure happens where it happens.",
            u"The button that broke is the one that says so. Codex stands next to it with the facts: what stopped, "
            u"what was not written, where retry resumes. The joke waits until it works."},
    SectionHead{u"04", u"Incidents get zero performance.",
            u"Customers are affected, so the whole vocabulary changes. A panel slides in from the edge with a tab "
            u"that stays on screen: facts, owner, opened at, next update. It stays until a human closes it. While it "
            u"is open, the whole surface drops the act: no handwritten pops, no asides, no tilt. Try pressing "
            u"something."},
    SectionHead{u"05", u"Six places. Each one means something."},
    SectionHead{u"06", u"A release is a ceremony. So it asks.",
            u"Customers will see it. It gets tagged, announced, and it is hard to walk back. If the PR isn\u2019t "
            u"green yet, the ticket knows, and asks. This is the confirm: one question, one consequence, two verbs, "
            u"the dangerous one never default."},
};

// ---- section 01: the playground ----------------------------------------------

// One chip of a picker: its label, and the hint shown while it is chosen
// (an empty hint shows no line).
struct Choice {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)

public:
    QString label;
    QString hint;
};

enum class Picker { Subject, Source, Ask, Outcome };

struct PickerSpec {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QVariantList choices READ choicesForQml CONSTANT)

public:
    QString label;
    QList<Choice> choices;

    QVariantList choicesForQml() const { return rowsForQml(choices); }
};
// The four pickers in the order the page shows them.
const std::array<PickerSpec, 4>& pickers();

// The event the four pickers describe, built anew on every read. It carries
// no text, so the store composes its copy from the voice templates.
CommEvent event(Subject subject, Source source, Ask ask, Outcome outcome);

// The labels the stakes call for, in order; actionsFor() gives the same
// labels with what each button does.
QStringList actionLabels(Stakes stakes);
QList<Action> actionsFor(Stakes stakes, Comm* comm);

// "Resolve": empties the corner and the panel of `comm`, then says the
// incident is over. It keeps the store it was made for.
Action resolveAction(Comm* comm);
CommEvent recoveryEvent();

// How the result panel draws one place: lit in magma, lit in ink when the
// plan is an incident, or unlit.
struct ChannelChip {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool lit MEMBER lit CONSTANT)
    Q_PROPERTY(QColor text READ textColor CONSTANT)
    Q_PROPERTY(QColor fill READ fillColor CONSTANT)

public:
    Channel channel;
    bool lit;
    QRgb text;
    QRgb fill;

    QString label() const { return ormsel::label(channel); }
    QColor textColor() const { return QColor::fromRgb(text); }
    QColor fillColor() const { return QColor::fromRgb(fill); }
};
ChannelChip channelChip(Channel channel, const Plan& plan);

// ---- section 02: a real question ------------------------------------------

CommEvent plaqoQuestion();
QList<Action> plaqoAnswers(Comm* comm);

// ---- section 03: the export --------------------------------------------------

inline namespace ExportWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(ExportState)
enum class ExportState { Idle, Busy, Broken, Ok };
Q_ENUM_NS(ExportState)
}

// What stands beside the export button: Codex with the facts while it is
// broken, the hand note once it worked.
enum class Beside { Nothing, Facts, Note };

struct ExportLook {
    QString label;
    ButtonKind kind;
    bool enabled;
    Beside beside;
};
ExportLook exportLook(ExportState state);

// How long the export runs before it fails, or resumes and finishes.
inline constexpr double kExportSeconds = 0.9;

CommEvent exportFailure();
CommEvent exportFinish();
inline constexpr QStringView kExportFacts =
    u"Stopped at row 1,204. The file was not written. Retry resumes from 1,204, not from zero.";

// ---- section 04: an incident ---------------------------------------------------

CommEvent incidentEvent();

// ---- section 06: the release gate ----------------------------------------------

struct Confirm {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString kicker READ kickerText CONSTANT)
    Q_PROPERTY(QString question READ questionText CONSTANT)
    Q_PROPERTY(QString consequence READ consequenceText CONSTANT)
    Q_PROPERTY(QString keep READ keepText CONSTANT)
    Q_PROPERTY(QString go READ goText CONSTANT)

public:
    QStringView kicker;
    QStringView question;
    QStringView consequence;
    QStringView keep;
    QStringView go;

    QString kickerText() const { return kicker.toString(); }
    QString questionText() const { return question.toString(); }
    QString consequenceText() const { return consequence.toString(); }
    QString keepText() const { return keep.toString(); }
    QString goText() const { return go.toString(); }
};
inline constexpr Confirm kGate{
    u"Not green yet",
    u"PR #317 hasn’t merged. Ship v1.14 anyway?",
    u"I can merge it first and ship the moment CI agrees. Or you ship now and it goes out without the export fix.",
    u"Ship Without It",
    u"Merge First, Then Ship",
};

// The approved release, after "Ship Without It" (go false) or "Merge First,
// Then Ship" (go true); only its detail tells the two apart.
CommEvent releaseApproved(bool go);

// ---- the needs-you note ----------------------------------------------------------

// "Talo, we need you\nfor 2 things.": the count always on the second line.
QString needsHeadline(int open);

// ---- for QML -------------------------------------------------------------------

// The state of one visit to the chapter: the four pickers, the export and the
// gate. The page makes one when it opens, so coming back starts afresh; what
// it sends lives on in the store. A delayed step holds the store, never the
// page, and touches the page only while the page is still there.
class Chapter : public ormsel::StoreChapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommunicationChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::communication::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList places READ places CONSTANT)
    Q_PROPERTY(ormsel::communication::Confirm gateCard READ gateCard CONSTANT)
    Q_PROPERTY(QString exportFacts READ exportFacts CONSTANT)
    Q_PROPERTY(ormsel::ActorView codex READ codexView CONSTANT)

    // The pickers themselves never change; what is chosen does.
    Q_PROPERTY(QVariantList pickers READ pickersForQml CONSTANT)
    Q_PROPERTY(QList<int> selected READ selected NOTIFY eventChanged)
    Q_PROPERTY(QStringList hints READ hints NOTIFY eventChanged)
    // The six places in order, which never change, so each keeps its chip;
    // and how each chip is drawn for the event described, which does.
    Q_PROPERTY(QStringList placeNames READ placeNames CONSTANT)
    Q_PROPERTY(QVariantList channels READ channelsForQml NOTIFY eventChanged)
    Q_PROPERTY(QString stakes READ stakesText NOTIFY eventChanged)
    Q_PROPERTY(QString persists READ persistsText NOTIFY eventChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY eventChanged)

    Q_PROPERTY(ormsel::communication::ExportWords::ExportState exportState READ exportState NOTIFY exportChanged)
    Q_PROPERTY(QString exportLabel READ exportLabel NOTIFY exportChanged)
    Q_PROPERTY(ormsel::ButtonStyle::Kind exportKind READ exportKind NOTIFY exportChanged)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY exportChanged)
    Q_PROPERTY(bool exportFactsShown READ exportFactsShown NOTIFY exportChanged)
    Q_PROPERTY(bool exportNoteShown READ exportNoteShown NOTIFY exportChanged)

    Q_PROPERTY(bool gate READ gate NOTIFY gateChanged)

public:
    explicit Chapter(QObject* parent = nullptr);


    Subject subject() const { return m_subject; }
    Source source() const { return m_source; }
    Ask ask() const { return m_ask; }
    Outcome outcome() const { return m_outcome; }
    // The event the pickers describe (named so as not to hide QObject::event).
    CommEvent derivedEvent() const { return communication::event(m_subject, m_source, m_ask, m_outcome); }
    Plan plan() const { return ormsel::plan(derivedEvent()); }

    ExportState exportState() const { return m_export; }
    bool gate() const { return m_gate; }

    // A chip of a picker: the choice at `position`.
    Q_INVOKABLE void choose(int picker, int position);
    // Send It: the event with the actions its stakes call for.
    Q_INVOKABLE void send();
    Q_INVOKABLE void askPlaqo();
    Q_INVOKABLE void pressExport();
    Q_INVOKABLE void openIncident();
    // Only empties the screen; the panel's own "Resolve" also says it is over.
    Q_INVOKABLE void resolveIncident();
    Q_INVOKABLE void approve();
    // The release card's answer: false to keep, true to go. Only the first
    // answer to an open card counts, so a double press ships once.
    Q_INVOKABLE void decide(bool go);

    static ChapterText text() { return kText; }
    static Sections sections() { return kSections; }
    static QVariantList places();
    static QStringList placeNames();
    static Confirm gateCard() { return kGate; }
    QString exportFacts() const { return kExportFacts.toString(); }
    ActorView codexView() const { return codex(); }

    QVariantList pickersForQml() const;
    QList<int> selected() const;
    QStringList hints() const;
    QVariantList channelsForQml() const;
    QString stakesText() const { return rawValue(plan().stakes); }
    QString persistsText() const;
    QString reason() const { return plan().reason; }

    QString exportLabel() const { return exportLook(m_export).label; }
    ButtonKind exportKind() const { return exportLook(m_export).kind; }
    bool exportEnabled() const { return exportLook(m_export).enabled; }
    bool exportFactsShown() const { return exportLook(m_export).beside == Beside::Facts; }
    bool exportNoteShown() const { return exportLook(m_export).beside == Beside::Note; }

signals:
    void eventChanged();
    void exportChanged();
    void gateChanged();

private:
    void setExport(ExportState state);

    Subject m_subject = Subject::Release;
    Source m_source = Source::You;
    Ask m_ask = Ask::None;
    Outcome m_outcome = Outcome::Ok;
    ExportState m_export = ExportState::Idle;
    bool m_gate = false;
};

// The needs-you note's headline for the number of open needs it is given.
class NeedsTally : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int open READ open WRITE setOpen NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)

public:
    using QObject::QObject;

    int open() const { return m_open; }
    void setOpen(int open);
    QString headline() const { return needsHeadline(m_open); }

signals:
    void changed();

private:
    int m_open = 0;
};

} // namespace ormsel::communication
