#pragma once

// Chapter 02, Communication: the reader describes an event with three facts
// and an outcome, sees where the planner sends it, and sends it into the
// book's one store; five demonstrations follow (a question, a failed export,
// an incident, the six places, a release gate). The content tables and the
// state of one visit live here; Communication.qml lays them out.

#include "Guidemark/shell/kit/cast.h"
#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselCore/planner.h"
#include "OrmselCore/vocabulary.h"
#include "OrmselUI/controls/buttonstyle.h"
#include "OrmselUI/store/comm.h"
#include "OrmselUI/store/records.h"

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

// ---- section 01: the playground ----------------------------------------------

// One chip of a picker: its label, and the hint shown while it is chosen
// (an empty hint shows no line).
struct Choice {
    Q_GADGET
    QML_VALUE_TYPE(pickerChoice)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)

public:
    QString label;
    QString hint;
    friend bool operator==(const Choice&, const Choice&) = default;
};

enum class Picker { Subject, Source, Ask, Outcome };

// A picker, with the position of the chip chosen and the hint that shows for it.
struct PickerSpec {
    Q_GADGET
    QML_VALUE_TYPE(pickerSpec)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QVariantList choices READ choicesForQml CONSTANT)
    Q_PROPERTY(int selected MEMBER selected CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)

public:
    QString label;
    QList<Choice> choices;
    int selected = 0;

    QVariantList choicesForQml() const { return rowsForQml(choices); }
    QString hint() const { return choices.value(selected).hint; }
    friend bool operator==(const PickerSpec&, const PickerSpec&) = default;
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
    QML_VALUE_TYPE(channelChip)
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
    friend bool operator==(const ChannelChip&, const ChannelChip&) = default;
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
    QML_VALUE_TYPE(confirmCard)
    Q_PROPERTY(QString kicker MEMBER kicker CONSTANT)
    Q_PROPERTY(QString question MEMBER question CONSTANT)
    Q_PROPERTY(QString consequence MEMBER consequence CONSTANT)
    Q_PROPERTY(QString keep MEMBER keep CONSTANT)
    Q_PROPERTY(QString go MEMBER go CONSTANT)

public:
    QString kicker;
    QString question;
    QString consequence;
    QString keep;
    QString go;

    friend bool operator==(const Confirm&, const Confirm&) = default;
};
Confirm gateCard();

// The approved release, after "Ship Without It" (go false) or "Merge First,
// Then Ship" (go true); only its detail tells the two apart.
CommEvent releaseApproved(bool go);

// ---- the needs-you note ----------------------------------------------------------

// "Talo, we need you\nfor 2 things.": the count always on the second line.
QString needsHeadline(int open);

// ---- the page's own words --------------------------------------------------------

// The buttons, labels and hand notes the page shows around the demonstrations.
struct Words {
    Q_GADGET
    QML_VALUE_TYPE(communicationWords)
    Q_PROPERTY(QString landsIn MEMBER landsIn CONSTANT)
    Q_PROPERTY(QString stakes MEMBER stakes CONSTANT)
    Q_PROPERTY(QString persists MEMBER persists CONSTANT)
    Q_PROPERTY(QString sendIt MEMBER sendIt CONSTANT)
    Q_PROPERTY(QString askPlaqo MEMBER askPlaqo CONSTANT)
    Q_PROPERTY(QString asking MEMBER asking CONSTANT)
    Q_PROPERTY(QString resumed MEMBER resumed CONSTANT)
    Q_PROPERTY(QString openIncident MEMBER openIncident CONSTANT)
    Q_PROPERTY(QString resolveIncident MEMBER resolveIncident CONSTANT)
    Q_PROPERTY(QString usePanel MEMBER usePanel CONSTANT)
    Q_PROPERTY(QString nothingAtTheBottom MEMBER nothingAtTheBottom CONSTANT)
    Q_PROPERTY(QString approveRelease MEMBER approveRelease CONSTANT)

public:
    QString landsIn;
    QString stakes;
    QString persists;
    QString sendIt;
    QString askPlaqo;
    QString asking; // the house's reaction to the question
    QString resumed; // the hand note once the export worked
    QString openIncident;
    QString resolveIncident;
    QString usePanel;
    QString nothingAtTheBottom;
    QString approveRelease;

    friend bool operator==(const Words&, const Words&) = default;
};
Words words();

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
    Q_PROPERTY(ormsel::communication::Words words READ words CONSTANT)
    Q_PROPERTY(QVariantList places READ places CONSTANT)
    Q_PROPERTY(ormsel::communication::Confirm gateCard READ gateCard CONSTANT)
    Q_PROPERTY(QString exportFacts READ exportFacts CONSTANT)
    Q_PROPERTY(ormsel::ActorView codex READ codexView CONSTANT)

    // The four pickers as `picker` rows, each with what is chosen.
    Q_PROPERTY(ormsel::RowModel* pickers READ pickersForQml CONSTANT)
    // The six places in order as `place` rows, each drawn as the event
    // described lights it; a row that changes keeps its chip, so the colours glide.
    Q_PROPERTY(ormsel::RowModel* channels READ channelsForQml CONSTANT)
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

    static ChapterText text();
    static Sections sections();
    static Words words() { return communication::words(); }
    static QVariantList places();
    static Confirm gateCard() { return communication::gateCard(); }
    QString exportFacts() const { return kExportFacts.toString(); }
    ActorView codexView() const { return codex(); }

    RowModel* pickersForQml() const { return m_pickers; }
    // The position of the chip chosen in each picker, in order.
    QList<int> selected() const;
    RowModel* channelsForQml() const { return m_channels; }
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
    void showEvent();

    RowModel* m_pickers;
    RowModel* m_channels;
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
    // What the note says while nothing needs you.
    Q_PROPERTY(QString nothing READ nothing CONSTANT)
    Q_PROPERTY(QString calm READ calm CONSTANT)

public:
    using QObject::QObject;

    int open() const { return m_open; }
    void setOpen(int open);
    QString headline() const { return needsHeadline(m_open); }
    static QString nothing();
    static QString calm();

signals:
    void changed();

private:
    int m_open = 0;
};

} // namespace ormsel::communication
