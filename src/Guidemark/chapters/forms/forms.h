#pragma once

// Chapter 08, Forms: text inputs in every state, the four kinds of choice
// control, one real form (an invite for a teammate) and the rules in short.
// The demonstration controls and the invite form read and write the same few
// cells of one visit, so what the reader does in one section shows in the
// other. The tables, the address rule, the lines said in the corner and that
// state live here; Forms.qml and its section files lay them out.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselUI/store/comm.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/text/styledruns.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::forms {

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead inputs MEMBER inputs CONSTANT)
    Q_PROPERTY(ormsel::SectionHead choices MEMBER choices CONSTANT)
    Q_PROPERTY(ormsel::SectionHead invite MEMBER invite CONSTANT)
    Q_PROPERTY(ormsel::SectionHead rules MEMBER rules CONSTANT)

public:
    SectionHead inputs;
    SectionHead choices;
    SectionHead invite;
    SectionHead rules;
};

// The one example address: the e-mail placeholders, the e-mail message and
// the rules all show this one. It passes the address rule itself.
inline constexpr QStringView kSampleAddress = u"noa@ormsel.com";

// ---- the address --------------------------------------------------------------

// Whether `address`, already trimmed, looks like an e-mail address: one "@"
// with something on either side, a dot after it with something on either
// side, and no white space anywhere (Unicode white space, the no-break
// space included). A final line break still passes, as the book's rule reads.
bool isAddress(QStringView address);

inline constexpr QStringView kEmptyEmail = u"Enter the email you want the invite sent to.";
// "Enter an email like noa@ormsel.com."
QString malformedEmail();

// What the e-mail fields say under themselves: nothing until the address was
// submitted once (`touched`), then what to do about it, or nothing once it
// passes. Blanks and tabs around the address do not count.
std::optional<QString> emailError(QStringView email, bool touched);

// ---- the lines said in the corner ------------------------------------------------

inline constexpr QStringView kAskingLine = u"The email field is asking you something.";
QString adminLine(bool on);

// "Invite sent to x as member. 2 notifications on.": the address as typed.
QString invitedLine(QStringView email, QStringView role, bool admin, int notifications);

// The sent view's sentence, "Invite sent to ", the address as typed (bold),
// " as lead, admin, on the Plaqo team.", as runs for a styled text.
QList<Run> sentRuns(QStringView email, QStringView role, bool admin, QStringView team);

// ---- section 01: inputs ---------------------------------------------------------

// One demonstration input: its field's words, the example shown while it is
// empty, and the value it holds (the e-mail field holds the shared address
// instead). Only the owner's field is disabled.
struct InputRow {
    Q_GADGET
    QML_VALUE_TYPE(formsInput)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString optional MEMBER optional CONSTANT)
    Q_PROPERTY(QString help MEMBER help CONSTANT)
    Q_PROPERTY(QString placeholder MEMBER placeholder CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool disabled MEMBER disabled CONSTANT)

public:
    QString label;
    QString optional;
    QString help;
    QString placeholder;
    QString value;
    bool disabled = false;

    friend bool operator==(const InputRow&, const InputRow&) = default;
};

// The five inputs of section 01, in the order the grid shows them: two that
// keep a constant whatever is typed, the shared e-mail, the disabled owner
// and the read-only session id.
struct Inputs {
    Q_GADGET
    QML_VALUE_TYPE(formsInputs)
    Q_PROPERTY(ormsel::forms::InputRow workspace MEMBER workspace CONSTANT)
    Q_PROPERTY(ormsel::forms::InputRow release MEMBER release CONSTANT)
    Q_PROPERTY(ormsel::forms::InputRow email MEMBER email CONSTANT)
    Q_PROPERTY(ormsel::forms::InputRow owner MEMBER owner CONSTANT)
    Q_PROPERTY(ormsel::forms::InputRow session MEMBER session CONSTANT)

public:
    InputRow workspace;
    InputRow release;
    InputRow email;
    InputRow owner;
    InputRow session;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};
const Inputs& inputs();

// ---- section 02 and the invite form: choices ----------------------------------------

// The frame of one demonstration field: its label and help (empty for none).
struct FieldText {
    Q_GADGET
    QML_VALUE_TYPE(formsFieldText)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString help MEMBER help CONSTANT)

public:
    QString label;
    QString help;

    friend bool operator==(const FieldText&, const FieldText&) = default;
};

// One radio, checkbox or toggle row. A radio is on while the role is its
// value; a disabled row is never on and takes no click. A checkbox or a
// toggle is `on` while its cell of the visit is.
struct ChoiceRow {
    Q_GADGET
    QML_VALUE_TYPE(formsChoice)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool disabled MEMBER disabled CONSTANT)
    Q_PROPERTY(bool on MEMBER on CONSTANT)

public:
    QString title;
    QString detail;
    QString value;
    bool disabled = false;
    bool on = false;

    friend bool operator==(const ChoiceRow&, const ChoiceRow&) = default;
};

// The four fields of section 02, by the control each shows.
struct ChoiceFields {
    Q_GADGET
    QML_VALUE_TYPE(formsChoiceFields)
    Q_PROPERTY(ormsel::forms::FieldText radio MEMBER radio CONSTANT)
    Q_PROPERTY(ormsel::forms::FieldText checkbox MEMBER checkbox CONSTANT)
    Q_PROPERTY(ormsel::forms::FieldText toggle MEMBER toggle CONSTANT)
    Q_PROPERTY(ormsel::forms::FieldText select MEMBER select CONSTANT)

public:
    FieldText radio;
    FieldText checkbox;
    FieldText toggle;
    FieldText select;

    friend bool operator==(const ChoiceFields&, const ChoiceFields&) = default;
};
const ChoiceFields& choiceFields();

const std::array<ChoiceRow, 3>& plans();

// The three notifications, in the order both sections show them; only
// section 02 shows the digest's time.
const std::array<ChoiceRow, 3>& notifications();

// Section 02's own switches; the last one is disabled and so never flips.
enum class Switch { agentsMerge, quiet, autoDeploy };
const std::array<ChoiceRow, 3>& switches();

// Every team the select of section 02 offers; the invite form offers the first four.
const QStringList& teams();
inline constexpr qsizetype kInviteTeams = 4;

const std::array<ChoiceRow, 3>& roles();

// The words of the invite form and its sent view.
struct InviteText {
    Q_GADGET
    QML_VALUE_TYPE(formsInviteText)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString team MEMBER team CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString notify MEMBER notify CONSTANT)
    Q_PROPERTY(QString admin MEMBER admin CONSTANT)
    Q_PROPERTY(QString adminDetail MEMBER adminDetail CONSTANT)
    Q_PROPERTY(QString send MEMBER send CONSTANT)
    Q_PROPERTY(QString sending MEMBER sending CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString another MEMBER another CONSTANT)
    Q_PROPERTY(QString art MEMBER art CONSTANT)

public:
    QString email;
    QString team;
    QString role;
    QString notify;
    QString admin;
    QString adminDetail;
    QString send;
    QString sending;
    QString note;
    QString another;
    QString art;

    friend bool operator==(const InviteText&, const InviteText&) = default;
};
const InviteText& inviteText();

// ---- section 04 -------------------------------------------------------------------

// The seven rules, the second one quoting the e-mail message.
QList<Rule> rules();

// ---- for QML -------------------------------------------------------------------------

// The state of one visit: one cell for each thing the reader sets, read and
// written by sections 01 and 02 and by the invite form alike. The page makes
// one when it opens, so coming back starts afresh; the lines it says stay in
// the store.
class Chapter : public ormsel::StoreChapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormsChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::forms::Sections sections READ sections CONSTANT)
    Q_PROPERTY(ormsel::forms::Inputs inputs READ inputsForQml CONSTANT)
    Q_PROPERTY(ormsel::forms::ChoiceFields fields READ fields CONSTANT)
    Q_PROPERTY(QVariantList plans READ plansForQml CONSTANT)
    // The notifications of either section and section 02's switches, as
    // `choice` rows, each on while its cell is.
    Q_PROPERTY(ormsel::RowModel* notifications READ notificationsForQml CONSTANT)
    Q_PROPERTY(ormsel::RowModel* inviteNotifications READ inviteNotifications CONSTANT)
    Q_PROPERTY(ormsel::RowModel* switches READ switchesForQml CONSTANT)
    Q_PROPERTY(QStringList teams READ teamsForQml CONSTANT)
    Q_PROPERTY(QStringList inviteTeams READ inviteTeams CONSTANT)
    Q_PROPERTY(QVariantList roles READ rolesForQml CONSTANT)
    Q_PROPERTY(ormsel::forms::InviteText invite READ invite CONSTANT)
    Q_PROPERTY(QVariantList rules READ rulesForQml CONSTANT)

    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY touchedChanged)
    // The message both e-mail fields show: a text, or undefined for none.
    Q_PROPERTY(QVariant emailError READ emailErrorForQml NOTIFY emailErrorChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(bool admin READ admin WRITE setAdmin NOTIFY adminChanged)
    Q_PROPERTY(QString team READ team WRITE setTeam NOTIFY teamChanged)
    Q_PROPERTY(bool sent READ sent NOTIFY sentChanged)
    // How the latest change of `sent` animates.
    Q_PROPERTY(ormsel::Curve sentChange READ sentChange NOTIFY sentChanged)
    // The sent view's sentence, markup for a styled text in which what the
    // reader typed shows as typed: the invite as it was sent.
    Q_PROPERTY(QString sentLine READ sentLine NOTIFY sentLineChanged)

public:
    explicit Chapter(QObject* parent = nullptr);


    static ChapterText text();
    static Sections sections();
    static Inputs inputsForQml() { return inputs(); }
    static ChoiceFields fields() { return choiceFields(); }
    static QVariantList plansForQml() { return rowsForQml(plans()); }
    RowModel* notificationsForQml() const { return m_notifications; }
    RowModel* inviteNotifications() const { return m_inviteNotifications; }
    RowModel* switchesForQml() const { return m_switches; }
    static QStringList teamsForQml() { return teams(); }
    static QStringList inviteTeams();
    static QVariantList rolesForQml() { return rowsForQml(roles()); }
    static InviteText invite() { return inviteText(); }
    static QVariantList rulesForQml() { return rowsForQml(forms::rules()); }

    const QString& email() const { return m_email; }
    void setEmail(const QString& email);
    bool touched() const { return m_touched; }
    std::optional<QString> emailError() const { return forms::emailError(m_email, m_touched); }
    QVariant emailErrorForQml() const;
    const QString& role() const { return m_role; }
    void setRole(const QString& role);
    bool releases() const { return m_releases; }
    bool incidents() const { return m_incidents; }
    bool digest() const { return m_digest; }
    // In the order of `notifications`.
    QList<bool> notified() const { return {m_releases, m_incidents, m_digest}; }
    int notificationCount() const { return int(m_releases) + int(m_incidents) + int(m_digest); }
    bool admin() const { return m_admin; }
    // A change says so in the corner.
    void setAdmin(bool admin);
    const QString& team() const { return m_team; }
    void setTeam(const QString& team);
    bool sent() const { return m_sent; }
    Curve sentChange() const { return m_sentChange; }
    const QString& sentLine() const { return m_sentLine; }
    // In the order of `switches`.
    QList<bool> switched() const { return {m_agentsMerge, m_quiet, m_autoDeploy}; }

    // Return in the e-mail field of section 01: the address counts as given.
    Q_INVOKABLE void submitEmail();
    // A checkbox of either section: the notification at `which` flips.
    Q_INVOKABLE void flipNotification(int which);
    // A switch of section 02; a disabled one keeps its value.
    Q_INVOKABLE void setSwitch(int which, bool on);
    // Says what is wrong with the address, or sends the invite and says so;
    // once sent, nothing until the next invite.
    Q_INVOKABLE void sendInvite();
    // From the sent view, back to an empty, untouched form; everything else
    // stays as it was.
    Q_INVOKABLE void inviteAnother();

signals:
    void emailChanged();
    void touchedChanged();
    void emailErrorChanged();
    void roleChanged();
    void notifiedChanged();
    void adminChanged();
    void teamChanged();
    void sentChanged();
    void sentLineChanged();
    void switchedChanged();

private:
    void say(const QString& line, Stakes stakes);
    void setTouched(bool touched);
    void setSent(bool sent, Curve change);
    // Brings the checkbox and toggle rows to the cells.
    void showChoices();

    QString m_email;
    bool m_touched = false;
    QString m_role = QStringLiteral("member");
    bool m_releases = true;
    bool m_incidents = true;
    bool m_digest = false;
    bool m_admin = false;
    QString m_team = QStringLiteral("Tibbet");
    bool m_sent = false;
    Curve m_sentChange = Curve::instant();
    QString m_sentLine;
    bool m_agentsMerge = true;
    bool m_quiet = false;
    bool m_autoDeploy = false;
    RowModel* m_notifications;
    RowModel* m_inviteNotifications;
    RowModel* m_switches;
};

} // namespace ormsel::forms
