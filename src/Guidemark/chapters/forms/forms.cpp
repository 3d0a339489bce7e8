#include "Guidemark/chapters/forms/forms.h"

#include "OrmselCore/text.h"
#include "OrmselCore/vocabulary.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ormsel::forms {

bool isAddress(QStringView address)
{
    // Without Unicode properties `\s` is ASCII only, and an address with a
    // no-break space inside would pass.
    static const QRegularExpression rule(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    return rule.match(address.toString()).hasMatch();
}

QString malformedEmail()
{
    return u"Enter an email like "_s + kSampleAddress.toString() + u'.';
}

std::optional<QString> emailError(QStringView email, bool touched)
{
    if (!touched)
        return std::nullopt;
    const QString trimmed = text::trimHorizontal(email);
    if (trimmed.isEmpty())
        return kEmptyEmail.toString();
    if (!isAddress(trimmed))
        return malformedEmail();
    return std::nullopt;
}

QString adminLine(bool on)
{
    return on ? u"Admin on. They can invite others now."_s : u"Admin off. Invites go through you again."_s;
}

QString invitedLine(QStringView email, QStringView role, bool admin, int notifications)
{
    QString line = u"Invite sent to "_s;
    line.append(email).append(u" as ").append(role);
    if (admin)
        line.append(u", admin");
    line.append(u". ").append(QString::number(notifications)).append(u" notification");
    if (notifications != 1)
        line.append(u's');
    return line.append(u" on.");
}

QList<Run> sentRuns(QStringView email, QStringView role, bool admin, QStringView team)
{
    QString rest = u" as "_s;
    rest.append(role);
    if (admin)
        rest.append(u", admin");
    rest.append(u", on the ").append(team).append(u" team.");
    return {Run{u"Invite sent to "_s, false}, Run{email.toString(), true}, Run{rest, false}};
}

const Inputs& inputs()
{
    static const Inputs rows{
        InputRow{u"Workspace name"_s, {}, u"Two letters, a dash, one to three words."_s,
                 u"e.g. QV-native-version-brand"_s, u""_s},
        InputRow{u"Release name"_s, {}, u"The tag and the changelog header follow this."_s, u""_s, u"v0.2.0"_s},
        InputRow{u"Email"_s, u"validated on blur"_s, u"Type something wrong and leave the field."_s,
                 kSampleAddress.toString(), u""_s},
        InputRow{u"Owner"_s, {}, u"Disabled because the owner is you. Disabled always says why."_s, u""_s,
                 u"Talo"_s, true},
        InputRow{u"Session id"_s, {}, u"Read-only. Dashed border, no cursor drama."_s, u""_s,
                 u"QV-native-version-brand"_s},
    };
    return rows;
}

const ChoiceFields& choiceFields()
{
    static const ChoiceFields fields{
        FieldText{u"Radio \u00B7 one of"_s},
        FieldText{u"Checkbox \u00B7 independent"_s},
        FieldText{u"Toggle \u00B7 takes effect now"_s},
        FieldText{u"Select \u00B7 too many to show"_s, u"Native. Keyboard works because we didn\u2019t rebuild it."_s},
    };
    return fields;
}

const std::array<ChoiceRow, 3>& plans()
{
    static const std::array<ChoiceRow, 3> rows{
        ChoiceRow{u"Per card"_s, u"one document per card"_s, u"card"_s},
        ChoiceRow{u"Per person"_s, u"cards nested inside"_s, u"person"_s},
        ChoiceRow{u"Per merchant"_s, u"not yet. needs the billing model."_s, {}, true},
    };
    return rows;
}

const std::array<ChoiceRow, 3>& notifications()
{
    static const std::array<ChoiceRow, 3> rows{
        ChoiceRow{u"Releases"_s},
        ChoiceRow{u"Incidents"_s},
        ChoiceRow{u"Daily digest"_s, u"07:00, Israel time"_s},
    };
    return rows;
}

const std::array<ChoiceRow, 3>& switches()
{
    static const std::array<ChoiceRow, 3> rows{
        ChoiceRow{u"Agents may merge"_s, u"without asking, when CI is green"_s},
        ChoiceRow{u"Quiet hours"_s, u"22:00 to 07:00"_s},
        ChoiceRow{u"Auto-deploy"_s, u"needs a staging env first"_s, {}, true},
    };
    return rows;
}

const QStringList& teams()
{
    static const QStringList names{
        u"Tibbet"_s, u"Cantrel"_s, u"Plaqo"_s, u"Kinnet"_s, u"Ormsel IXO"_s, u"Gleamor"_s, u"Covrin"_s, u"Outvox"_s,
    };
    return names;
}

const std::array<ChoiceRow, 3>& roles()
{
    static const std::array<ChoiceRow, 3> rows{
        ChoiceRow{u"Member"_s, u"can open issues and PRs"_s, u"member"_s},
        ChoiceRow{u"Lead"_s, u"can approve releases"_s, u"lead"_s},
        ChoiceRow{u"Viewer"_s, u"reads the wire, touches nothing"_s, u"viewer"_s},
    };
    return rows;
}

const InviteText& inviteText()
{
    static const InviteText words{
        u"Their email"_s,
        u"Team"_s,
        u"Role"_s,
        u"Notify them about"_s,
        u"Make them an admin"_s,
        u"takes effect now, before the invite is sent. The corner says so."_s,
        u"Send Invite"_s,
        u"Sending."_s,
        u"verb + noun. never \u201Csubmit\u201D."_s,
        u"Invite Another"_s,
        u"18-envelope"_s,
    };
    return words;
}

QList<Rule> rules()
{
    return {
        {u"Labels above, always."_s, u"Placeholder is an example, never the label."_s},
        {u"Validate on blur, at the field, as an instruction."_s,
         u"\u201C"_s + malformedEmail() + u"\u201D Never \u201CInvalid input\u201D."_s},
        {u"Disabled explains itself."_s, u"A greyed control with no reason is a locked door with no sign."_s},
        {u"Radios for one-of. Checkboxes for independent booleans."_s, u"Never a select for three options."_s},
        {u"A toggle acts now."_s, u"If it needs a save button, it is a checkbox."_s},
        {u"The submit label is the outcome."_s, u"Send Invite. Approve Release. Delete Workspace."_s},
        {u"Spacing is the grouping tool."_s, u"Tight, looser, loosest. Read the form with your eyes closed."_s},
    };
}

// ---- Chapter -------------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : StoreChapter(parent),
      m_notifications(new RowModel("choice", this)),
      m_inviteNotifications(new RowModel("choice", this)),
      m_switches(new RowModel("choice", this))
{
    showChoices();
}

QStringList Chapter::inviteTeams()
{
    return teams().first(kInviteTeams);
}

void Chapter::showChoices()
{
    const QList<bool> notifiedNow = notified();
    QList<ChoiceRow> rows(notifications().begin(), notifications().end());
    QList<ChoiceRow> inviteRows = rows;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rows[i].on = inviteRows[i].on = notifiedNow[i];
        inviteRows[i].detail = {};
    }
    m_notifications->setRows(rows);
    m_inviteNotifications->setRows(inviteRows);

    const QList<bool> switchedNow = switched();
    QList<ChoiceRow> toggles(switches().begin(), switches().end());
    for (qsizetype i = 0; i < toggles.size(); ++i)
        toggles[i].on = switchedNow[i];
    m_switches->setRows(toggles);
}

void Chapter::setEmail(const QString& email)
{
    if (email == m_email)
        return;
    const auto before = emailError();
    m_email = email;
    emit emailChanged();
    if (emailError() != before)
        emit emailErrorChanged();
}

QVariant Chapter::emailErrorForQml() const
{
    const auto error = emailError();
    return error ? QVariant(*error) : QVariant();
}

void Chapter::setTouched(bool touched)
{
    if (touched == m_touched)
        return;
    const auto before = emailError();
    m_touched = touched;
    emit touchedChanged();
    if (emailError() != before)
        emit emailErrorChanged();
}

void Chapter::setRole(const QString& role)
{
    if (role == m_role)
        return;
    m_role = role;
    emit roleChanged();
}

void Chapter::setAdmin(bool admin)
{
    if (admin == m_admin)
        return;
    m_admin = admin;
    emit adminChanged();
    say(adminLine(admin), Stakes::Low);
}

void Chapter::setTeam(const QString& team)
{
    if (team == m_team)
        return;
    m_team = team;
    emit teamChanged();
}

void Chapter::submitEmail()
{
    setTouched(true);
}

void Chapter::flipNotification(int which)
{
    bool* cells[] = {&m_releases, &m_incidents, &m_digest};
    if (which < 0 || which >= int(std::size(cells)))
        return;
    *cells[which] = !*cells[which];
    showChoices();
    emit notifiedChanged();
}

void Chapter::setSwitch(int which, bool on)
{
    bool* cells[] = {&m_agentsMerge, &m_quiet, &m_autoDeploy};
    if (which < 0 || which >= int(std::size(cells)) || switches()[std::size_t(which)].disabled || *cells[which] == on)
        return;
    *cells[which] = on;
    showChoices();
    emit switchedChanged();
}

void Chapter::sendInvite()
{
    // The form stays under the pointer while it fades out: a second click
    // there must not send the invite twice.
    if (m_sent)
        return;
    setTouched(true);
    if (emailError()) {
        say(kAskingLine.toString(), Stakes::Failure);
        return;
    }
    // What the sent view reports is what went out: the sections above still
    // change the cells while it shows.
    m_sentLine = styledRuns(sentRuns(m_email, m_role, m_admin, m_team));
    emit sentLineChanged();
    setSent(true, Curve::house());
    say(invitedLine(m_email, m_role, m_admin, notificationCount()), Stakes::Low);
}

void Chapter::inviteAnother()
{
    if (!m_sent)
        return;
    setSent(false, Curve::standard());
    setEmail(QString());
    setTouched(false);
}

void Chapter::say(const QString& line, Stakes stakes)
{
    if (comm())
        comm()->say({.text = line, .stakes = stakes, .by = Actor::hq()});
}

void Chapter::setSent(bool sent, Curve change)
{
    if (sent == m_sent)
        return;
    m_sent = sent;
    m_sentChange = change;
    emit sentChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Every field"_s,
        u"tells you what to do."_s,
        u"Real labels above. Help below. Validation on blur, at the field, phrased as an instruction. Radios for "
        u"one-of, checkboxes for independent booleans, a toggle only when it takes effect right now. The submit label "
        u"is the outcome."_s,
        u"11-checklist"_s,
        u"Tick. Tick. Send."_s,
        u"A form is a conversation where the other side already knows the answers it needs. Ask like that."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Inputs, in every state."_s,
                    u"Default, focused, filled, invalid, disabled with a reason, read-only. The error never says what "
                    u"failed. It says what to do."_s},
        SectionHead{u"02"_s, u"Choice controls. Each one means something."_s,
                    u"A radio is one of these. A checkbox is a yes or no that stands alone. A toggle changes the world "
                    u"the moment you flip it. A select is a radio with too many options to show."_s},
        SectionHead{u"03"_s, u"One real form."_s,
                    u"Invite a teammate. Proximity does the grouping: label to field tight, field to field looser, group "
                    u"to group loosest. The button says what happens."_s},
        SectionHead{u"04"_s, u"The rules, short."_s},
    };
    return sections;
}

} // namespace ormsel::forms
