/*
 * Tests the forms chapter in two ways: directly on a Chapter held by a Fixture, and as the
 * rendered page loaded through OnePage. The direct tests call the model's setters and free
 * functions (emailError, sentRuns, styledRuns, shareWidth), then read back the chapter's
 * properties and the Acks it added to the store's comm list. The page tests find controls by
 * object name and, for choice rows, by title. They click, type and advance time, then check that
 * both sections reflect one shared state, that focus moves as the form gives way, and that the
 * controls fit their column. Each slot named X_data fills QTest rows that slot X reads with
 * QFETCH.
 */
#include "Guidemark/chapters/forms/forms.h"

#include "Guidemark/shell/kit/sharerow.h"
#include "chapterfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>

using namespace ormsel;
using namespace ormsel::forms;
using namespace Qt::StringLiterals;

namespace {

// A chapter on a store whose time moves only when the test says.
struct Fixture : testing::ChapterOnAStore<Chapter> {
    // Collects the text of every Ack in the store's comm list, in order, so a test can compare a
    // whole run of messages against one QStringList.
    QStringList said() const
    {
        QStringList lines;
        for (const Ack& ack : comm.items())
            lines << ack.text;
        return lines;
    }
    // Gives a null QString when nothing was said, so a test can compare it without checking for
    // emptiness first.
    QString lastSaid() const { return comm.items().isEmpty() ? QString() : comm.items().last().text; }
    // Unlike lastSaid this has no guard: it calls last() and so needs at least one item in comm.
    Stakes lastStakes() const { return comm.items().last().stakes; }
};

// The page as the book shows it, with its own store.
struct OnePage : testing::PageOnABook {
    // Splices the width into the QML text as a decimal number, with a fixed height of 6000, and
    // returns whether the forms chapter loaded.
    bool open(int width = 1100)
    {
        return PageOnABook::open(u"forms", "Forms { width: " + QByteArray::number(width) + "; height: 6000 }");
    }
    // Reads the root item's chapter property; qvariant_cast gives null when the property holds no
    // Chapter, which the page tests check with QVERIFY before use.
    Chapter* chapter() const { return qvariant_cast<Chapter*>(ui.root()->property("chapter")); }
    // The choice or toggle row titled `title` under the item named `under`.
    QQuickItem* row(const QString& under, const QString& title) const
    {
        // A missing section name yields null here rather than a crash, so callers that read
        // properties or click must expect a null row.
        QQuickItem* from = find(under);
        return from ? titled(from, title) : nullptr;
    }
    // Depth-first search in child order that returns the first match, or null when nothing under
    // `from` matches.
    static QQuickItem* titled(QQuickItem* from, const QString& title)
    {
        // The button check means a plain label carrying the same title is passed over, and only a
        // pressable row is returned.
        if (from->property("title").toString() == title && from->inherits("QQuickAbstractButton"))
            return from;
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = titled(child, title))
                return found;
        }
        return nullptr;
    }
    // Returns one bool per title in the given order. A row that is not found counts as off, so a
    // missing control makes the comparison fail instead of crashing.
    QList<bool> on(const QString& under, const QStringList& titles) const
    {
        QList<bool> states;
        for (const QString& title : titles) {
            QQuickItem* choice = row(under, title);
            states << (choice && choice->property("on").toBool());
        }
        return states;
    }
    void click(QQuickItem* item) { ui.click(item); }
};

} // namespace

// QTest runs each private slot as a test; a slot whose name ends in _data supplies the rows for
// the slot of the same name without it.
class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void addressRule_data();
    void addressRule();
    void noMessageUntilTouched();
    void sentLine_data();
    void sentLine();
    void failingSendSaysOnEveryPress();
    void adminSaysEachChange();
    void inviteAnotherKeepsTheRest();
    void sentRunsKeepTheAddressAsTyped();
    void sharingTheRow_data();
    void sharingTheRow();

    void oneStateSeenTwice();
    void aFlippedRowKeepsItsControl();
    void selectsFollowTheTeam();
    void constantFieldsKeepTheirText();
    void returnTouchesLeavingDoesNot();
    void sendInvite();
    void theFormGivesWay_data();
    void theFormGivesWay();
    void choicesFitTheColumn_data();
    void choicesFitTheColumn();
};

void FormsTest::addressRule_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    // `none` is a null QString meaning "no message expected"; addressRule uses isNull to tell it
    // apart from a real message.
    const QString none, empty = kEmptyEmail.toString(), malformed = u"Enter an email like noa@ormsel.com."_s;

    QTest::newRow("the sample address") << kSampleAddress.toString() << none;
    QTest::newRow("empty") << u""_s << empty;
    // Blanks and a tab trim down to nothing, so this row expects the empty-address message rather
    // than the malformed one.
    QTest::newRow("blanks and a tab only") << u"  \t "_s << empty;
    QTest::newRow("blanks around are trimmed") << u"  ada@tibbet.io  "_s << none;
    // A no-break space is trimmed at the ends, but the rows below show that it, an em space or a
    // plain blank inside the address makes it malformed.
    QTest::newRow("a no-break space around is trimmed") << u"\u00A0ada@tibbet.io\u00A0"_s << none;
    QTest::newRow("a no-break space inside") << u"ada\u00A0lovelace@tibbet.io"_s << malformed;
    QTest::newRow("an em space inside") << u"ada@tib\u2003bet.io"_s << malformed;
    QTest::newRow("a blank inside") << u"ada lovelace@tibbet.io"_s << malformed;
    // A line break is not trimmed, and the end of the text may come just before a final one.
    QTest::newRow("a trailing line break") << u"ada@tibbet.io\n"_s << none;
    QTest::newRow("a line break inside") << u"ada@tibbet\n.io"_s << malformed;
    QTest::newRow("a leading line break") << u"\nada@tibbet.io"_s << malformed;
    // The rule accepts angle brackets and a slash before the at sign; escaping is the job of the
    // sent line, not of validation.
    QTest::newRow("markup") << u"<b>x</b>@y.z"_s << none;
    // These rows pin the shape the rule needs: something before a single at sign, then a dot after
    // it that is neither its first nor its last character.
    QTest::newRow("no dot after the at") << u"ada@tibbet"_s << malformed;
    QTest::newRow("a dot before the at only") << u"ada.l@tibbet"_s << malformed;
    QTest::newRow("ends in the dot") << u"ada@tibbet."_s << malformed;
    QTest::newRow("the dot right after the at") << u"ada@.io"_s << malformed;
    QTest::newRow("nothing before the at") << u"@tibbet.io"_s << malformed;
    QTest::newRow("two at signs") << u"ada@tib@bet.io"_s << malformed;
    // More than one dot after the at sign is allowed.
    QTest::newRow("two dots after the at") << u"ada@mail.tibbet.io"_s << none;
    QTest::newRow("letters beyond ASCII") << u"añu@ĝis.eo"_s << none;
}

// Once touched: nothing once it passes, else what to do, for the address trimmed of blanks and tabs.
void FormsTest::addressRule()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    // The second argument is the touched flag; passing true shows the message the address would
    // get once touched.
    const std::optional<QString> error = emailError(email, true);
    QCOMPARE(error.value_or(QString()), message);
    // value_or alone cannot tell nullopt from an empty message, so this also checks that a message
    // is present exactly when the row expects one.
    QCOMPARE(error.has_value(), !message.isNull());
}

void FormsTest::noMessageUntilTouched()
{
    // Untouched, even an empty, blank or malformed address gives no error at all.
    for (const QString& email : {u""_s, u"nope"_s, u"  "_s})
        QCOMPARE(emailError(email, false), std::nullopt);

    Fixture f;
    // No message is reported to QML as an invalid QVariant, not an empty string.
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant());
    f.chapter.setEmail(u"nope"_s);
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant());
    // submitEmail marks the field touched; from here on a malformed address shows its message.
    f.chapter.submitEmail();
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant(u"Enter an email like noa@ormsel.com."_s));
    // After that it follows every keystroke.
    f.chapter.setEmail(u"nope@ormsel.com"_s);
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant());
    f.chapter.setEmail(u""_s);
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant(kEmptyEmail.toString()));
    // None of these email steps adds anything to the comm list.
    QVERIFY(f.said().isEmpty());
}

void FormsTest::sentLine_data()
{
    // Each entry is an index passed to flipNotification in order. The start is releases and
    // incidents on, digest off: flipping 0, 1 and 2 leaves only the digest on, which counts as
    // one.
    QTest::addColumn<QList<int>>("flips");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("line");

    // The start: releases and incidents on, the digest off, a member.
    QTest::newRow("the start") << QList<int>{} << false << u"member"_s << u"x@y.zz"_s
                               << u"Invite sent to x@y.zz as member. 2 notifications on."_s;
    QTest::newRow("none on") << QList<int>{0, 1} << false << u"member"_s << u"x@y.zz"_s
                             << u"Invite sent to x@y.zz as member. 0 notifications on."_s;
    // Flipping 1 turns incidents off, leaving releases alone on, and the line uses the singular
    // "notification".
    QTest::newRow("one on") << QList<int>{1} << false << u"member"_s << u"x@y.zz"_s
                            << u"Invite sent to x@y.zz as member. 1 notification on."_s;
    QTest::newRow("all three on") << QList<int>{2} << false << u"member"_s << u"x@y.zz"_s
                                  << u"Invite sent to x@y.zz as member. 3 notifications on."_s;
    QTest::newRow("the digest alone") << QList<int>{0, 1, 2} << false << u"member"_s << u"x@y.zz"_s
                                      << u"Invite sent to x@y.zz as member. 1 notification on."_s;
    // Admin appends ", admin" after the role in the sent line.
    QTest::newRow("a lead admin") << QList<int>{} << true << u"lead"_s << u"x@y.zz"_s
                                  << u"Invite sent to x@y.zz as lead, admin. 2 notifications on."_s;
    QTest::newRow("a viewer") << QList<int>{} << false << u"viewer"_s << u"x@y.zz"_s
                              << u"Invite sent to x@y.zz as viewer. 2 notifications on."_s;
    // A role string the invite form does not list still appears as given.
    QTest::newRow("a role from section 02") << QList<int>{} << false << u"person"_s << u"x@y.zz"_s
                                            << u"Invite sent to x@y.zz as person. 2 notifications on."_s;
    // The line keeps the blanks and tab around the address exactly as typed, though validation
    // trims them.
    QTest::newRow("the address as typed") << QList<int>{} << false << u"member"_s << u"  x@y.zz\t"_s
                                          << u"Invite sent to   x@y.zz\t as member. 2 notifications on."_s;
}

void FormsTest::sentLine()
{
    QFETCH(QList<int>, flips);
    QFETCH(bool, admin);
    QFETCH(QString, role);
    QFETCH(QString, email);
    QFETCH(QString, line);

    Fixture f;
    // The order is flips, admin, role, email, then send; any of them would have to be in place
    // before sendInvite to show in the line.
    for (int which : flips)
        f.chapter.flipNotification(which);
    f.chapter.setAdmin(admin);
    f.chapter.setRole(role);
    f.chapter.setEmail(email);
    f.chapter.sendInvite();

    QVERIFY(f.chapter.sent());
    // A successful send switches sentChange to this spring curve; inviteAnother restores
    // Curve::standard.
    QCOMPARE(f.chapter.sentChange(), Curve::spring(0.5, 0.85));
    QCOMPARE(f.lastSaid(), line);
    QCOMPARE(f.lastStakes(), Stakes::Low);
    QCOMPARE(f.comm.items().last().by, Actor::hq());
    // setAdmin(true) says its own line before the invite, so admin rows expect two items;
    // setAdmin(false) from the start says nothing.
    QCOMPARE(f.said().size(), admin ? 2 : 1);
}

// Every failing press says so again; nothing else moves but the message.
void FormsTest::failingSendSaysOnEveryPress()
{
    Fixture f;
    // Sending with an empty address fails, sets touched and shows the empty-address message, all
    // in one press.
    f.chapter.sendInvite();
    QVERIFY(!f.chapter.sent());
    QVERIFY(f.chapter.touched());
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant(kEmptyEmail.toString()));
    f.chapter.setEmail(u"ada@tibbet"_s);
    f.chapter.sendInvite();
    QVERIFY(!f.chapter.sent());
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant(u"Enter an email like noa@ormsel.com."_s));

    const QString asking = u"The email field is asking you something."_s;
    // Each failing press adds its own line with Failure stakes: two presses give two identical
    // lines, and they are not merged.
    QCOMPARE(f.said(), (QStringList{asking, asking}));
    for (const Ack& ack : f.comm.items())
        QCOMPARE(ack.stakes, Stakes::Failure);
    // The failure lines stay until dismissed.
    f.time.advance(10);
    QCOMPARE(f.said().size(), 2);
}

void FormsTest::adminSaysEachChange()
{
    Fixture f;
    f.chapter.setAdmin(false); // no change, nothing to say
    QVERIFY(f.said().isEmpty());
    f.chapter.setAdmin(true);
    // The second setAdmin(true) is no change and adds nothing; only the two real changes speak.
    f.chapter.setAdmin(true);
    f.chapter.setAdmin(false);
    QCOMPARE(f.said(), (QStringList{u"Admin on. They can invite others now."_s,
                                    u"Admin off. Invites go through you again."_s}));
    QCOMPARE(f.lastStakes(), Stakes::Low);
}

void FormsTest::inviteAnotherKeepsTheRest()
{
    Fixture f;
    f.chapter.setRole(u"lead"_s);
    f.chapter.setTeam(u"Gleamor"_s);
    f.chapter.setAdmin(true);
    f.chapter.flipNotification(0);
    f.chapter.flipNotification(2);
    // setSwitch takes the switch's index as an int; the state it sets must survive inviteAnother
    // below.
    f.chapter.setSwitch(int(Switch::quiet), true);
    f.chapter.setEmail(u"ada@tibbet.io"_s);
    f.chapter.sendInvite();
    QVERIFY(f.chapter.sent());

    f.chapter.sendInvite(); // a second click as the form fades out sends nothing
    // Two items: the admin line and the one invite.
    QCOMPARE(f.said().size(), 2);

    // inviteAnother clears only the sent view, the address and touched; role, team, admin,
    // notifications and switches keep their values.
    f.chapter.inviteAnother();
    QVERIFY(!f.chapter.sent());
    QCOMPARE(f.chapter.sentChange(), Curve::standard());
    QCOMPARE(f.chapter.email(), QString());
    QVERIFY(!f.chapter.touched());
    QCOMPARE(f.chapter.emailErrorForQml(), QVariant());
    QCOMPARE(f.chapter.role(), u"lead"_s);
    QCOMPARE(f.chapter.team(), u"Gleamor"_s);
    QVERIFY(f.chapter.admin());
    // Flips 0 and 2 from the start of true, true, false give false, true, true.
    QCOMPARE(f.chapter.notified(), (QList<bool>{false, true, true}));
    QCOMPARE(f.chapter.switched(), (QList<bool>{true, true, false}));
    // Going back says nothing, and only the sent view goes back.
    QCOMPARE(f.said().size(), 2);
    f.chapter.setEmail(u"grace@tibbet.io"_s);
    f.chapter.submitEmail();
    // Called while nothing is sent, inviteAnother changes nothing, so the typed address and
    // touched remain.
    f.chapter.inviteAnother();
    QCOMPARE(f.chapter.email(), u"grace@tibbet.io"_s);
    QVERIFY(f.chapter.touched());
}

void FormsTest::sentRunsKeepTheAddressAsTyped()
{
    // Flattens runs to strings and tags the bold ones, so a whole run list can be compared as a
    // QStringList.
    auto texts = [](const QList<Run>& runs) {
        QStringList list;
        for (const Run& run : runs)
            list << run.text + (run.bold ? u" (bold)"_s : QString());
        return list;
    };
    // The address run is bold and keeps its surrounding blanks; unlike the comm line, the runs
    // also name the team.
    QCOMPARE(texts(sentRuns(u" <b>x</b>@y.z "_s, u"member"_s, false, u"Gleamor"_s)),
             (QStringList{u"Invite sent to "_s, u" <b>x</b>@y.z  (bold)"_s, u" as member, on the Gleamor team."_s}));
    QCOMPARE(texts(sentRuns(u"a@b.co"_s, u"person"_s, true, u"Tibbet"_s)),
             (QStringList{u"Invite sent to "_s, u"a@b.co (bold)"_s, u" as person, admin, on the Tibbet team."_s}));

    // The markup the view is given escapes the address, and keeps the invite
    // as it went out while the sections above go on changing the cells.
    Fixture f;
    f.chapter.setEmail(u"<b>x</b>@y.z"_s);
    f.chapter.sendInvite();
    QVERIFY(f.chapter.sent());
    // sentLine is the styledRuns markup, where the address's angle brackets become entities inside
    // the bold tags.
    QVERIFY2(!f.chapter.sentLine().contains(u"<b>x"_s), qPrintable(f.chapter.sentLine()));
    QVERIFY(f.chapter.sentLine().contains(u"<b>&lt;b&gt;x&lt;/b&gt;@y.z</b>"_s));
    // Spying starts only after the send, so any later emission would come from edits made while
    // the sent view shows.
    QSignalSpy changed(&f.chapter, &Chapter::sentLineChanged);
    f.chapter.setTeam(u"Plaqo"_s);
    f.chapter.setRole(u"person"_s);
    f.chapter.setEmail(u"z@y.z"_s);
    QCOMPARE(changed.size(), 0);
    // The line still reflects the address, role, admin flag and Tibbet team as they were when the
    // invite went out.
    QCOMPARE(f.chapter.sentLine(), styledRuns(sentRuns(u"<b>x</b>@y.z"_s, u"member"_s, false, u"Tibbet"_s)));

    f.chapter.inviteAnother();
    f.chapter.setEmail(u"a@b.co"_s);
    f.chapter.sendInvite();
    // A new send emits once and uses the role and team set during the sent view: person and Plaqo.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.chapter.sentLine(), styledRuns(sentRuns(u"a@b.co"_s, u"person"_s, false, u"Plaqo"_s)));
}

void FormsTest::sharingTheRow_data()
{
    // ideal is each item's wanted width, least its floor (an empty list means no floors),
    // available the row width, and widths the expected result.
    QTest::addColumn<QList<qreal>>("ideal");
    QTest::addColumn<QList<qreal>>("least");
    QTest::addColumn<qreal>("available");
    QTest::addColumn<QList<qreal>>("widths");

    QTest::newRow("room for all") << QList<qreal>{100, 200, 50} << QList<qreal>{} << qreal(400)
                                  << QList<qreal>{100, 200, 50};
    QTest::newRow("just enough") << QList<qreal>{100, 200} << QList<qreal>{} << qreal(300) << QList<qreal>{100, 200};
    // 600 wanted but 450 available: the 100 item keeps its width, leaving 350 shared by the two
    // wider items at 175 each.
    QTest::newRow("the widest give way") << QList<qreal>{100, 200, 300} << QList<qreal>{} << qreal(450)
                                         << QList<qreal>{100, 175, 175};
    // Each equal share is 300 / 3 = 100, below every ideal, so all three get 100.
    QTest::newRow("an equal share at most") << QList<qreal>{300, 300, 300} << QList<qreal>{} << qreal(300)
                                            << QList<qreal>{100, 100, 100};
    // The third item's floor of 200 holds, leaving 200 for the other two at 100 each.
    QTest::newRow("a floor holds") << QList<qreal>{300, 300, 300} << QList<qreal>{0, 0, 200} << qreal(400)
                                   << QList<qreal>{100, 100, 200};
    // A floor of 120 raises the first item above its ideal of 50 even when there is plenty of
    // room.
    QTest::newRow("a floor over the ideal") << QList<qreal>{50, 300} << QList<qreal>{120, 0} << qreal(1000)
                                            << QList<qreal>{120, 300};
    // Floors win even when their sum of 400 exceeds the 100 available, so the result is wider than
    // the row.
    QTest::newRow("floors beyond the room") << QList<qreal>{300, 300} << QList<qreal>{200, 200} << qreal(100)
                                            << QList<qreal>{200, 200};
    QTest::newRow("nothing") << QList<qreal>{} << QList<qreal>{} << qreal(100) << QList<qreal>{};
    // An ideal far beyond the row still gives way only as far as it fills it.
    QTest::newRow("one ideal beyond all measure") << QList<qreal>{1e21, 100} << QList<qreal>{} << qreal(500)
                                                  << QList<qreal>{400, 100};
    // Summing two maximum doubles would overflow to infinity; the expected result is still 450 -
    // 50 = 400 split evenly as 200 each.
    QTest::newRow("the largest ideal there is")
        << QList<qreal>{std::numeric_limits<qreal>::max(), 50, std::numeric_limits<qreal>::max()}
        << QList<qreal>{} << qreal(450) << QList<qreal>{200, 50, 200};
    // The 300 item keeps its ideal above its 250 floor, and the huge ideal gets the remaining 700.
    QTest::newRow("a floor beside an ideal beyond measure") << QList<qreal>{1e300, 300} << QList<qreal>{0, 250}
                                                           << qreal(1000) << QList<qreal>{700, 300};
}

void FormsTest::sharingTheRow()
{
    QFETCH(QList<qreal>, ideal);
    QFETCH(QList<qreal>, least);
    QFETCH(qreal, available);
    QFETCH(QList<qreal>, widths);

    // One width comes back per ideal; the 0.01 tolerance absorbs floating-point rounding in the
    // sharing.
    const QList<qreal> shared = shareWidth(ideal, least, available);
    QCOMPARE(shared.size(), widths.size());
    for (qsizetype i = 0; i < widths.size(); ++i)
        QVERIFY2(std::abs(shared[i] - widths[i]) < 0.01,
                 qPrintable(u"item %1: %2, not %3"_s.arg(i).arg(shared[i]).arg(widths[i])));
}

// ---- the page ------------------------------------------------------------------

// Both sections show the same cells: a pick in one is the state of the other.
void FormsTest::oneStateSeenTwice()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QVERIFY(chapter);
    const QStringList plans{u"Per card"_s, u"Per person"_s, u"Per merchant"_s};
    const QStringList roles{u"Member"_s, u"Lead"_s, u"Viewer"_s};
    const QStringList notes{u"Releases"_s, u"Incidents"_s, u"Daily digest"_s};
    // At open the role is member, which no radioField plan matches, so every plan is off while
    // Member is on in the invite.
    QCOMPARE(p.on(u"radioField"_s, plans), (QList<bool>{false, false, false}));
    QCOMPARE(p.on(u"inviteRoles"_s, roles), (QList<bool>{true, false, false}));

    // Per card writes role "card", which inviteRoles does not list, so all its rows go off.
    p.click(p.row(u"radioField"_s, u"Per card"_s));
    QCOMPARE(chapter->role(), u"card"_s);
    QCOMPARE(p.on(u"radioField"_s, plans), (QList<bool>{true, false, false}));
    QCOMPARE(p.on(u"inviteRoles"_s, roles), (QList<bool>{false, false, false}));

    p.click(p.row(u"inviteRoles"_s, u"Lead"_s));
    QCOMPARE(chapter->role(), u"lead"_s);
    QCOMPARE(p.on(u"radioField"_s, plans), (QList<bool>{false, false, false}));
    QCOMPARE(p.on(u"inviteRoles"_s, roles), (QList<bool>{false, true, false}));

    p.click(p.row(u"radioField"_s, u"Per merchant"_s)); // disabled: nothing happens
    QCOMPARE(chapter->role(), u"lead"_s);
    QCOMPARE(p.on(u"radioField"_s, plans), (QList<bool>{false, false, false}));

    // Both checkbox sections read one notified list, so a click in either section flips the shared
    // cell.
    QCOMPARE(p.on(u"checkboxField"_s, notes), (QList<bool>{true, true, false}));
    p.click(p.row(u"checkboxField"_s, u"Releases"_s));
    p.click(p.row(u"inviteChecks"_s, u"Daily digest"_s));
    QCOMPARE(chapter->notified(), (QList<bool>{false, true, true}));
    QCOMPARE(p.on(u"checkboxField"_s, notes), (QList<bool>{false, true, true}));
    QCOMPARE(p.on(u"inviteChecks"_s, notes), (QList<bool>{false, true, true}));
    // The digest's time detail is shown only in section 02's row; the invite's copy of the row has
    // none.
    QCOMPARE(p.row(u"checkboxField"_s, u"Daily digest"_s)->property("detail").toString(), u"07:00, Israel time"_s);
    QCOMPARE(p.row(u"inviteChecks"_s, u"Daily digest"_s)->property("detail").toString(), QString());

    // Text typed in section 01's field appears in the invite's field at once, and the reverse
    // holds below.
    p.click(p.find(u"emailInput"_s));
    p.ui.type(u"ada"_s);
    QCOMPARE(p.find(u"inviteEmail"_s)->property("text").toString(), u"ada"_s);
    p.click(p.find(u"inviteEmail"_s));
    p.ui.key(Qt::Key_End);
    p.ui.type(u"@tibbet.io"_s);
    QCOMPARE(chapter->email(), u"ada@tibbet.io"_s);
    QCOMPARE(p.find(u"emailInput"_s)->property("text").toString(), u"ada@tibbet.io"_s);

    // Section 02's own switches; the disabled one never flips.
    p.click(p.row(u"toggleField"_s, u"Agents may merge"_s));
    p.click(p.row(u"toggleField"_s, u"Quiet hours"_s));
    p.click(p.row(u"toggleField"_s, u"Auto-deploy"_s));
    // Merge went from on to off and quiet from off to on, while the disabled Auto-deploy stayed
    // off.
    QCOMPARE(chapter->switched(), (QList<bool>{false, true, false}));

    // None of it talks to the store.
    QVERIFY(p.book.comm()->items().isEmpty());
}

// A checkbox or toggle that flips is told so in place: the control the reader
// pressed stays (with its focus and its animation), and so do its neighbours.
void FormsTest::aFlippedRowKeepsItsControl()
{
    OnePage p;
    QVERIFY(p.open());
    const QStringList notes{u"Releases"_s, u"Incidents"_s, u"Daily digest"_s};
    const QStringList switches{u"Agents may merge"_s, u"Quiet hours"_s, u"Auto-deploy"_s};
    // Row items are collected before any flip so the pointer comparison below can show that no row
    // was rebuilt.
    QList<QQuickItem*> before;
    for (const QString& title : notes)
        before << p.row(u"checkboxField"_s, title) << p.row(u"inviteChecks"_s, title);
    for (const QString& title : switches)
        before << p.row(u"toggleField"_s, title);
    // Every lookup must succeed, or a null before would match a null after and hide a rebuilt row.
    QVERIFY(!before.contains(nullptr));

    p.click(p.row(u"toggleField"_s, u"Quiet hours"_s));
    QQuickItem* digest = p.row(u"checkboxField"_s, u"Daily digest"_s);
    // Focus is forced before the click so the test can check that the flipped row still holds it
    // afterwards.
    digest->forceActiveFocus();
    p.click(digest);
    // Turning the digest on makes all three notifications on in both sections; quiet hours is now
    // on among the switches.
    QCOMPARE(p.on(u"checkboxField"_s, notes), (QList<bool>{true, true, true}));
    QCOMPARE(p.on(u"inviteChecks"_s, notes), (QList<bool>{true, true, true}));
    QCOMPARE(p.on(u"toggleField"_s, switches), (QList<bool>{true, true, false}));

    QList<QQuickItem*> after;
    for (const QString& title : notes)
        after << p.row(u"checkboxField"_s, title) << p.row(u"inviteChecks"_s, title);
    for (const QString& title : switches)
        after << p.row(u"toggleField"_s, title);
    // The same item pointers, in the same order, mean each row was updated in place.
    QCOMPARE(after, before);
    QVERIFY(digest->hasActiveFocus());
}

// Each select shows the shared team and writes only what the reader picks;
// the invite's four-name picker shows nothing for a team it does not list.
void FormsTest::selectsFollowTheTeam()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QQuickItem* all = p.find(u"teamSelect"_s);
    QQuickItem* four = p.find(u"inviteTeam"_s);
    QVERIFY(all && four);
    // Pairs a select's currentIndex with its displayText so one comparison covers both.
    auto shows = [](QQuickItem* select) {
        return std::pair(select->property("currentIndex").toInt(), select->property("displayText").toString());
    };
    // Both selects start on Tibbet at index 0.
    QCOMPARE(shows(all), std::pair(0, u"Tibbet"_s));
    QCOMPARE(shows(four), std::pair(0, u"Tibbet"_s));

    // Qt's own keys: every step down is a pick.
    all->forceActiveFocus();
    // Five Down presses from index 0 land on Gleamor at index 5. inviteTeam does not list Gleamor,
    // so it shows index -1 and no text.
    for (int i = 0; i < 5; ++i)
        p.ui.key(Qt::Key_Down);
    QCOMPARE(chapter->team(), u"Gleamor"_s);
    QCOMPARE(shows(all), std::pair(5, u"Gleamor"_s));
    QCOMPARE(shows(four), std::pair(-1, QString()));
    QCOMPARE(chapter->team(), u"Gleamor"_s); // the empty picker wrote nothing back

    // A pick from the list with the pointer.
    p.click(four);
    QVERIFY(four->property("popup").value<QObject*>()->property("visible").toBool());
    QQuickItem* plaqo = nullptr;
    // Searches the whole window content, depth-first, for a visible ItemDelegate reading Plaqo;
    // the first match found is kept.
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!plaqo && item->inherits("QQuickItemDelegate") && item->property("text").toString() == u"Plaqo"_s &&
            item->isVisible())
            plaqo = item;
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    look(p.ui.window()->contentItem());
    QVERIFY(plaqo);
    p.ui.frame(); // the rows take their places as the list is drawn
    p.ui.click(plaqo);
    p.ui.advance(0.5);
    QCOMPARE(chapter->team(), u"Plaqo"_s);
    // Plaqo sits at index 2 in both lists, so both selects agree after a pointer pick.
    QCOMPARE(shows(four), std::pair(2, u"Plaqo"_s));
    QCOMPARE(shows(all), std::pair(2, u"Plaqo"_s));

    // After the picks, both still follow the cell.
    chapter->setTeam(u"Outvox"_s);
    // Outvox is at index 7 in the full list only; Kinnet is at index 3 in both, so the four-name
    // picker shows it again.
    QCOMPARE(shows(all), std::pair(7, u"Outvox"_s));
    QCOMPARE(shows(four), std::pair(-1, QString()));
    chapter->setTeam(u"Kinnet"_s);
    QCOMPARE(shows(all), std::pair(3, u"Kinnet"_s));
    QCOMPARE(shows(four), std::pair(3, u"Kinnet"_s));
}

void FormsTest::constantFieldsKeepTheirText()
{
    OnePage p;
    QVERIFY(p.open());
    // Names an input, whether a click should give it active focus, and the text it must still hold
    // after every edit attempt.
    struct Case {
        QString input;
        bool focusable;
        QString text;
    };
    const QList<Case> cases{
        {u"workspaceInput"_s, true, QString()},
        {u"releaseInput"_s, true, u"v0.2.0"_s},
        {u"ownerInput"_s, false, u"Talo"_s},
        {u"sessionInput"_s, false, u"QV-native-version-brand"_s},
    };
    for (const Case& c : cases) {
        QQuickItem* input = p.find(c.input);
        QVERIFY2(input, qPrintable(c.input));
        p.click(input);
        QVERIFY2(input->hasActiveFocus() == c.focusable, qPrintable(c.input));
        // The sequence tries typing, Backspace, Home then Delete, and select-all then typing over;
        // none may change the text.
        p.ui.type(u"zz"_s);
        p.ui.key(Qt::Key_Backspace);
        p.ui.key(Qt::Key_Home);
        p.ui.key(Qt::Key_Delete);
        p.ui.key(Qt::Key_A, Qt::ControlModifier);
        p.ui.type(u"q"_s);
        QVERIFY2(input->property("text").toString() == c.text, qPrintable(c.input));
    }
    QVERIFY(!p.find(u"ownerInput"_s)->isEnabled());
    QVERIFY(p.find(u"sessionInput"_s)->property("readOnly").toBool());
    // releaseInput is enabled and not read-only, yet it still keeps v0.2.0 through the edits
    // above.
    QVERIFY(p.find(u"releaseInput"_s)->isEnabled() && !p.find(u"releaseInput"_s)->property("readOnly").toBool());
    QCOMPARE(p.find(u"workspaceInput"_s)->property("placeholderText").toString(), u"e.g. QV-native-version-brand"_s);
}

// Only Return in section 01 touches the address; leaving the field, or Return
// in the invite form, does not.
void FormsTest::returnTouchesLeavingDoesNot()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QQuickItem* first = p.find(u"emailField"_s);
    QQuickItem* second = p.find(u"inviteEmailField"_s);
    // Reads the error property of both email fields, section 01's first, as one list.
    auto errors = [&] { return QList<QVariant>{first->property("error"), second->property("error")}; };
    QCOMPARE(p.find(u"emailInput"_s)->property("placeholderText").toString(), kSampleAddress.toString());
    QCOMPARE(p.find(u"inviteEmail"_s)->property("placeholderText").toString(), kSampleAddress.toString());

    p.click(p.find(u"emailInput"_s));
    p.ui.type(u"nope"_s);
    // Typing nope and then clicking away from the field leaves the address untouched.
    p.click(p.find(u"releaseInput"_s));
    QVERIFY(!p.find(u"emailInput"_s)->hasActiveFocus());
    p.click(p.find(u"inviteEmail"_s));
    // Return in the invite form's field does not touch the address either.
    p.ui.key(Qt::Key_Return);
    QVERIFY(!chapter->touched());
    QCOMPARE(errors(), (QList<QVariant>{QVariant(), QVariant()}));
    QVERIFY(!first->property("invalid").toBool() && !second->property("invalid").toBool());

    p.click(p.find(u"emailInput"_s));
    // Return in section 01's field submits it; both fields then show the malformed message because
    // they read the same chapter.
    p.ui.key(Qt::Key_Return);
    QVERIFY(chapter->touched());
    const QVariant like(u"Enter an email like noa@ormsel.com."_s);
    QCOMPARE(errors(), (QList<QVariant>{like, like}));

    p.ui.key(Qt::Key_End);
    p.ui.type(u"@ormsel.com"_s);
    QCOMPARE(errors(), (QList<QVariant>{QVariant(), QVariant()}));
    // Select-all and Delete empty the field, so both show the empty-address message instead.
    p.ui.key(Qt::Key_A, Qt::ControlModifier);
    p.ui.key(Qt::Key_Delete);
    const QVariant empty(kEmptyEmail.toString());
    QCOMPARE(errors(), (QList<QVariant>{empty, empty}));
    QVERIFY(p.book.comm()->items().isEmpty());
}

void FormsTest::sendInvite()
{
    OnePage p;
    QVERIFY(p.open());
    p.ui.advance(1);
    Chapter* chapter = p.chapter();
    Comm* comm = p.book.comm();
    QVERIFY2(comm->items().isEmpty(), "nothing is said when the page opens");

    QQuickItem* admin = p.find(u"adminToggle"_s);
    // The first click turns admin on and the second turns it off, adding two lines.
    p.click(admin);
    p.click(admin);
    QCOMPARE(comm->items().size(), 2);
    QCOMPARE(comm->items()[1].text, u"Admin off. Invites go through you again."_s);

    QQuickItem* send = p.find(u"sendInvite"_s);
    // sendReact is found by object name; its seq property rises by one per press of Send, whether
    // the send fails or not.
    QObject* react = p.ui.window()->findChild<QObject*>(u"sendReact"_s);
    QVERIFY(send && react);
    p.click(send);
    p.click(send);
    QCOMPARE(react->property("seq").toInt(), 2);
    QCOMPARE(comm->items().last().text, u"The email field is asking you something."_s);
    // Two admin lines plus two failure lines make four.
    QCOMPARE(comm->items().size(), 4);
    QCOMPARE(p.find(u"emailField"_s)->property("error"), QVariant(kEmptyEmail.toString()));
    QVERIFY(!chapter->sent());

    p.click(p.find(u"inviteEmail"_s));
    p.ui.type(u"<b>x</b>@y.z"_s);
    // Both presses of the double click count toward seq, but only the first sends; the second
    // arrives while the invite is already sent.
    p.ui.doubleClick(send);
    QCOMPARE(react->property("seq").toInt(), 4);
    QVERIFY(chapter->sent());
    // The comm line shows the address raw; only the sentLine markup escapes it.
    QCOMPARE(comm->items().last().text, u"Invite sent to <b>x</b>@y.z as member. 2 notifications on."_s);
    p.ui.advance(1.5);
    // After the advance the form has fully faded out and the sent view fully in.
    QCOMPARE(p.find(u"inviteForm"_s)->opacity(), 0.0);
    QCOMPARE(p.find(u"sentView"_s)->opacity(), 1.0);
    // The address as text: escaped in the markup of a styled line.
    QQuickItem* line = p.find(u"sentLine"_s);
    QCOMPARE(line->property("textFormat").toInt(), 4); // Text.StyledText
    const QString shown = line->property("text").toString();
    QCOMPARE(shown, styledRuns(sentRuns(u"<b>x</b>@y.z"_s, u"member"_s, false, u"Tibbet"_s)));
    QVERIFY2(shown.contains(u"<b>&lt;b&gt;x&lt;/b&gt;@y.z</b>"_s), qPrintable(shown));

    p.click(p.find(u"inviteAnother"_s));
    p.ui.advance(1.5);
    QCOMPARE(p.find(u"inviteForm"_s)->opacity(), 1.0);
    QCOMPARE(p.find(u"sentView"_s)->opacity(), 0.0);
    QCOMPARE(p.find(u"inviteEmail"_s)->property("text").toString(), QString());
    QCOMPARE(p.find(u"inviteEmailField"_s)->property("error"), QVariant());
    QCOMPARE(react->property("seq").toInt(), 4);
    // Five items: two admin lines, two failures and one invite. Invite Another changes neither seq
    // nor the list.
    QCOMPARE(comm->items().size(), 5); // one invite, however fast the clicks
}

void FormsTest::theFormGivesWay_data()
{
    // The control that holds the keyboard when the invite goes out, and what
    // the reader presses next.
    QTest::addColumn<QString>("focused");
    // A value of a single blank means one Space press; anything else is typed as text (see press
    // below).
    QTest::addColumn<QString>("keys");
    // Typing into the address after sending must not change the address that went out.
    QTest::newRow("typing on in the address") << u"inviteEmail"_s << u"EVIL"_s;
    QTest::newRow("Space on the admin toggle") << u"adminToggle"_s << u" "_s;
    QTest::newRow("Space again on Send Invite") << u"sendInvite"_s << u" "_s;
}

// Once the invite went out, the form takes no key and Tab passes it by, the
// sent view and the corner report what was sent; the way back lets go of the
// sent view the same way.
void FormsTest::theFormGivesWay()
{
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    OnePage p;
    QVERIFY(p.open());
    p.ui.advance(1);
    Chapter* chapter = p.chapter();
    Comm* comm = p.book.comm();
    // Maps the row's keys to input: a lone blank becomes a Space key press, anything else is typed
    // as text.
    auto press = [&](const QString& keys) {
        if (keys == u" ")
            p.ui.key(Qt::Key_Space);
        else
            p.ui.type(keys);
    };
    // True when the active focus item is the named item or lies inside it; false when nothing has
    // focus.
    auto holding = [&](const QString& name) {
        QQuickItem* focus = p.ui.window()->activeFocusItem();
        QQuickItem* item = p.find(name);
        return focus && (focus == item || item->isAncestorOf(focus));
    };

    p.click(p.find(u"inviteEmail"_s));
    p.ui.type(u"x@y.z"_s);
    // TabFocusReason makes the focus look as if the reader had tabbed there.
    p.find(focused)->forceActiveFocus(Qt::TabFocusReason);
    // When Send holds focus it is pressed with Space; otherwise the test clicks it.
    if (focused == u"sendInvite")
        p.ui.key(Qt::Key_Space);
    else
        p.click(p.find(u"sendInvite"_s));
    QVERIFY(chapter->sent());
    QVERIFY2(!holding(u"inviteForm"_s), "the form lets go of the keyboard as it gives way");

    // Pressing twice with time between covers both the moment of sending and a point partway
    // through the fade.
    press(keys);
    p.ui.advance(0.1);
    press(keys);
    QCOMPARE(chapter->email(), u"x@y.z"_s);
    // Space on the admin toggle did not flip it, and the count of one item below shows that
    // nothing else spoke.
    QVERIFY(!chapter->admin());
    const QString sent = styledRuns(sentRuns(u"x@y.z"_s, u"member"_s, false, u"Tibbet"_s));
    QCOMPARE(p.find(u"sentLine"_s)->property("text").toString(), sent);
    QCOMPARE(comm->items().size(), 1);
    QCOMPARE(comm->items().last().text, u"Invite sent to x@y.z as member. 2 notifications on."_s);

    // Tab walks on to Invite Another and never stops in the form that gave way.
    auto tabTo = [&](const QString& target, const QString& gone) {
        // Presses Tab up to 40 times until the target holds focus, and gives up at once if focus
        // lands inside the view that gave way.
        for (int i = 0; i < 40 && !holding(target); ++i) {
            p.ui.key(Qt::Key_Tab);
            if (holding(gone))
                return false;
        }
        return holding(target);
    };
    p.ui.advance(1.5);
    QVERIFY(tabTo(u"inviteAnother"_s, u"inviteForm"_s));
    // Space on Invite Another goes back to the form; the second Space must then reach nothing,
    // since the sent view has let go of focus.
    p.ui.key(Qt::Key_Space);
    QVERIFY(!chapter->sent());
    QVERIFY2(!holding(u"sentView"_s), "the sent view lets go of the keyboard as it gives way");
    p.ui.key(Qt::Key_Space);
    QCOMPARE(comm->items().size(), 1);
    p.ui.advance(1.5);
    // After the fade back, tabbing reaches the address field without stopping in the sent view.
    QVERIFY(tabTo(u"inviteEmail"_s, u"sentView"_s));
}

void FormsTest::choicesFitTheColumn_data()
{
    // The width given to FormsControls; per the row names, these are the content columns of those
    // two window sizes.
    QTest::addColumn<int>("width");
    QTest::newRow("the column of a 1280 window") << 969;
    QTest::newRow("the column of a 980 window") << 669;
}

// Narrower than the four fields would like, the row shares its width: every
// word inside stays within the column, and the select keeps its 200 points.
void FormsTest::choicesFitTheColumn()
{
    QFETCH(int, width);
    testing::QuickHarness ui;
    // Loads FormsControls alone with a fresh FormsChapter rather than the whole book.
    QVERIFY(ui.load("import Guidemark\nimport Guidemark.chapters.forms\nFormsControls { width: " + QByteArray::number(width) +
                    "; chapter: FormsChapter {} }"));
    QQuickItem* row = ui.root();
    // Both column widths must be narrower than the row's implicit width, or the test would never
    // exercise sharing.
    QVERIFY2(row->implicitWidth() > 969, "the row would want more than either column");

    // Walks the visible tree, skipping hidden items together with their children. Each item's
    // drawn right edge must lie within the row width, with 0.5 of slack.
    std::function<void(QQuickItem*)> within = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        // Text items are measured by their content width, capped at their own width when mapping,
        // and their content must also fit inside their own box.
        const qreal drawn = item->inherits("QQuickText") ? item->property("contentWidth").toReal() : item->width();
        const qreal right = item->mapToItem(row, QPointF(std::min(drawn, item->width()), 0)).x();
        QVERIFY2(right <= width + 0.5, qPrintable(u"%1 \"%2\" ends at %3"_s.arg(item->metaObject()->className(),
                                                                              item->property("text").toString())
                                                      .arg(right)));
        if (item->inherits("QQuickText"))
            QVERIFY2(drawn <= item->width() + 0.5, qPrintable(item->property("text").toString()));
        for (QQuickItem* child : item->childItems())
            within(child);
    };
    within(row);
    // The team select keeps exactly 200 while the fields around it give way; its field may be
    // wider.
    QCOMPARE(ui.item(u"teamSelect"_s)->width(), 200.0);
    QVERIFY(ui.item(u"selectField"_s)->width() >= 200);
}

// QTEST_MAIN supplies main(); the moc include is needed because FormsTest declares Q_OBJECT in
// this .cpp file.
QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
