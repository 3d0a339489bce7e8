#pragma once

// Chapter 11, Agents: how the agents that write to Talo appear. A tag to try
// a code and a vendor on, beside the four vendor tiles; who says "I"; a logo
// beside the name, never a face; and one agent session as the book renders
// it. The chapter keeps to itself: it reads neither the book nor the store.

#include "Guidemark/shell/kit/chapters.h"
#include "OrmselCore/vocabulary.h"
#include "OrmselUI/store/records.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::agents {

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead playground MEMBER playground CONSTANT)
    Q_PROPERTY(ormsel::SectionHead pronouns MEMBER pronouns CONSTANT)
    Q_PROPERTY(ormsel::SectionHead logos MEMBER logos CONSTANT)
    Q_PROPERTY(ormsel::SectionHead session MEMBER session CONSTANT)

public:
    SectionHead playground;
    SectionHead pronouns;
    SectionHead logos;
    SectionHead session;
};

// ---- section 01: the tag playground -------------------------------------------

// The code as the large tile's caption shows it: upper case, or two middle
// dots while the field is empty.
QString shownCode(QStringView code);

// "session/AZ-… · [AZ] in the PR title": the code upper-cased in both places,
// and nothing in its place while it is empty, so the brackets stand empty.
QString namingLine(QStringView code);

// One row of the vendor column, and the value a vendor chip reports.
struct VendorRow {
    Q_GADGET
    QML_VALUE_TYPE(agentsVendor)
    Q_PROPERTY(ormsel::VendorWords::Vendor value MEMBER vendor CONSTANT)
    // The vendor's raw word, which names its chip.
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString treatment MEMBER treatment CONSTANT)

public:
    Vendor vendor = Vendor::Claude;
    QString word;
    QString name;
    QString treatment;

    friend bool operator==(const VendorRow&, const VendorRow&) = default;
};
VendorRow vendorRow(Vendor vendor);

// ---- section 02: who says "I" ---------------------------------------------------

const std::array<Rule, 4>& pronouns();

// ---- section 03: a logo beside the name, never a face ------------------------------

// An allowed way to show an agent: its tile, its name, a mark that stands for
// the vendor's logo outside the tile, and its code with a time.
struct Beside {
    Q_GADGET
    QML_VALUE_TYPE(agentsBeside)
    Q_PROPERTY(ormsel::ActorView actor READ actorView CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString stamp MEMBER stamp CONSTANT)

public:
    Actor actor;
    QString mark;
    QString stamp;

    ActorView actorView() const { return actor; }
    friend bool operator==(const Beside&, const Beside&) = default;
};
const std::array<Beside, 2>& allowed();

// A forbidden way: a face, and the character it would make of the agent.
struct Costume {
    Q_GADGET
    QML_VALUE_TYPE(agentsCostume)
    Q_PROPERTY(QString emoji MEMBER emoji CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QString emoji;
    QString text;

    friend bool operator==(const Costume&, const Costume&) = default;
};
const std::array<Costume, 2>& costumes();

// ---- section 04: a rendered session -----------------------------------------------

// Who speaks a turn; QML picks the turn's view by it (`Who.You`).
inline namespace WhoWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Who)
enum class Who { You, Agent, Tool, Decision };
Q_ENUM_NS(Who)
}

// A tool call: what ran, what it was for, and what came back.
struct ToolCall {
    QString command;
    QString summary;
    QString result;

    friend bool operator==(const ToolCall&, const ToolCall&) = default;
};

// One turn of the session. Who speaks, when, and its trace are fixed when it
// is made; the trace tells it from every other turn of the session.
class Turn {
public:
    Turn(Who who, QString time, QString trace) : m_who(who), m_time(std::move(time)), m_trace(std::move(trace)) {}

    Who who() const { return m_who; }
    const QString& time() const { return m_time; }
    const QString& trace() const { return m_trace; }

    std::optional<Actor> actor;     // agent and decision turns
    std::optional<QString> text;    // you, agent and decision turns
    std::optional<ToolCall> tool;   // tool turns
    std::optional<QString> more;    // a decision's attachment
    QStringList actions;            // a decision's verbs

private:
    Who m_who;
    QString m_time;
    QString m_trace;
};

// The agent of the session.
const Actor& sessionAgent();

// The seven turns, in order.
const QList<Turn>& session();

// "The rest · 237 chars": the attachment's length in characters as the
// reader counts them.
QString restTitle(QStringView more);

// A fold opened by the turn `trace`: a tap on the open one closes it, a tap
// on any other opens that one instead.
std::optional<QString> toggled(const std::optional<QString>& open, const QString& trace);

const std::array<Rule, 5>& sessionRules();

// The words around the turns: the header and the reply box.
struct SessionFrame {
    Q_GADGET
    QML_VALUE_TYPE(agentsSessionFrame)
    Q_PROPERTY(QString workspace MEMBER workspace CONSTANT)
    Q_PROPERTY(QString branch MEMBER branch CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString replyLabel MEMBER replyLabel CONSTANT)
    Q_PROPERTY(QString replyNote MEMBER replyNote CONSTANT)
    Q_PROPERTY(QString replyPlaceholder MEMBER replyPlaceholder CONSTANT)
    Q_PROPERTY(QString send MEMBER send CONSTANT)

public:
    QString workspace;
    QString branch;
    QString status;
    QString replyLabel;
    QString replyNote;
    QString replyPlaceholder;
    QString send;

    friend bool operator==(const SessionFrame&, const SessionFrame&) = default;
};
const SessionFrame& sessionFrame();

// One turn as QML reads it: absent texts read as empty, the tool call as its
// three parts, the attachment with the title of its button.
class TurnView {
    Q_GADGET
    QML_VALUE_TYPE(agentsTurn)
    Q_PROPERTY(ormsel::agents::WhoWords::Who who READ who CONSTANT)
    // Which view shows the turn; a decision is none of the three.
    Q_PROPERTY(bool byYou READ byYou CONSTANT)
    Q_PROPERTY(bool byAgent READ byAgent CONSTANT)
    Q_PROPERTY(bool toolCall READ toolCall CONSTANT)
    Q_PROPERTY(QString trace READ trace CONSTANT)
    Q_PROPERTY(QString time READ time CONSTANT)
    Q_PROPERTY(ormsel::ActorView actor READ actor CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString command READ command CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QString result READ result CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore CONSTANT)
    Q_PROPERTY(QString more READ more CONSTANT)
    Q_PROPERTY(QString rest READ rest CONSTANT)
    Q_PROPERTY(QStringList actions READ actions CONSTANT)

public:
    TurnView() : m_turn(Who::You, {}, {}) {}
    TurnView(Turn turn) : m_turn(std::move(turn)) {}

    Who who() const { return m_turn.who(); }
    bool byYou() const { return who() == Who::You; }
    bool byAgent() const { return who() == Who::Agent; }
    bool toolCall() const { return who() == Who::Tool; }
    QString trace() const { return m_turn.trace(); }
    QString time() const { return m_turn.time(); }
    ActorView actor() const { return m_turn.actor.value_or(Actor{}); }
    QString text() const { return m_turn.text.value_or(QString()); }
    QString command() const { return m_turn.tool ? m_turn.tool->command : QString(); }
    QString summary() const { return m_turn.tool ? m_turn.tool->summary : QString(); }
    QString result() const { return m_turn.tool ? m_turn.tool->result : QString(); }
    bool hasMore() const { return m_turn.more.has_value(); }
    QString more() const { return m_turn.more.value_or(QString()); }
    QString rest() const { return m_turn.more ? restTitle(*m_turn.more) : QString(); }
    QStringList actions() const { return m_turn.actions; }

private:
    Turn m_turn;
};

// ---- for QML -------------------------------------------------------------------

// One visit to the chapter: the playground's code and vendor, and which tool
// turn and which attachment are open. A new visit starts again at AZ on
// Claude with everything folded.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AgentsChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::agents::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList vendors READ vendors CONSTANT)
    Q_PROPERTY(QVariantList pronouns READ pronouns CONSTANT)
    Q_PROPERTY(QVariantList allowed READ allowedForQml CONSTANT)
    Q_PROPERTY(QVariantList costumes READ costumesForQml CONSTANT)
    Q_PROPERTY(QVariantList session READ sessionForQml CONSTANT)
    Q_PROPERTY(QVariantList sessionRules READ sessionRules CONSTANT)
    Q_PROPERTY(ormsel::agents::SessionFrame frame READ frame CONSTANT)
    Q_PROPERTY(ormsel::ActorView agent READ agent CONSTANT)
    // Whose tile a turn of yours carries: the user's "T" beside the agent it speaks to.
    Q_PROPERTY(ormsel::ActorView you READ you CONSTANT)

    // As typed, cut to two characters; only the displays upper-case it.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    Q_PROPERTY(QString shownCode READ shownCodeText NOTIFY codeChanged)
    Q_PROPERTY(QString namingLine READ namingLineText NOTIFY codeChanged)
    Q_PROPERTY(ormsel::VendorWords::Vendor vendor READ vendor NOTIFY vendorChanged)
    Q_PROPERTY(QString vendorName READ vendorName NOTIFY vendorChanged)
    // The trace of the unfolded tool turn and of the open attachment; empty for none.
    Q_PROPERTY(QString openTool READ openToolText NOTIFY openToolChanged)
    Q_PROPERTY(QString openMore READ openMoreText NOTIFY openMoreChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();
    static QVariantList vendors();
    static QVariantList pronouns() { return rowsForQml(agents::pronouns()); }
    static QVariantList allowedForQml() { return rowsForQml(allowed()); }
    static QVariantList costumesForQml() { return rowsForQml(costumes()); }
    static QVariantList sessionForQml();
    static QVariantList sessionRules() { return rowsForQml(agents::sessionRules()); }
    static SessionFrame frame() { return sessionFrame(); }
    static ActorView agent() { return sessionAgent(); }
    static ActorView you();

    const QString& code() const { return m_code; }
    void setCode(const QString& code);
    static int codeLength();
    QString shownCodeText() const { return shownCode(m_code); }
    QString namingLineText() const { return namingLine(m_code); }

    Vendor vendor() const { return m_vendor; }
    QString vendorName() const { return name(m_vendor); }
    // A vendor chip.
    Q_INVOKABLE void chooseVendor(ormsel::VendorWords::Vendor vendor);

    const std::optional<QString>& openTool() const { return m_openTool; }
    const std::optional<QString>& openMore() const { return m_openMore; }
    QString openToolText() const { return m_openTool.value_or(QString()); }
    QString openMoreText() const { return m_openMore.value_or(QString()); }
    // A tap on a tool turn's wire line, and on a decision's "The rest" button.
    // A trace that names no such turn changes nothing.
    Q_INVOKABLE void toggleTool(const QString& trace);
    Q_INVOKABLE void toggleMore(const QString& trace);

signals:
    void codeChanged();
    void vendorChanged();
    void openToolChanged();
    void openMoreChanged();

private:
    QString m_code = QStringLiteral("AZ");
    Vendor m_vendor = Vendor::Claude;
    std::optional<QString> m_openTool;
    std::optional<QString> m_openMore;
};

} // namespace ormsel::agents
