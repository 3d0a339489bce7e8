#include "Guidemark/chapters/agents/agents.h"

#include "Guidemark/shell/kit/cast.h"
#include "Guidemark/shell/kit/speakercode.h"
#include "OrmselCore/text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::agents {

QString shownCode(QStringView code)
{
    return code.isEmpty() ? u"\u00B7\u00B7"_s : text::upperLeft(code, kCodeLength);
}

QString namingLine(QStringView code)
{
    const QString upper = text::upperLeft(code, kCodeLength);
    return u"session/"_s + upper + u"-\u2026 \u00B7 ["_s + upper + u"] in the PR title"_s;
}

VendorRow vendorRow(Vendor vendor)
{
    return {vendor, rawValue(vendor), name(vendor), treatment(vendor)};
}

const std::array<Beside, 2>& allowed()
{
    static const std::array<Beside, 2> rows{
        Beside{cast::claude(), u"\u2733"_s, u"AZ \u00B7 09:14"_s},
        Beside{cast::codex(), u"\u25CE"_s, u"KN \u00B7 09:17"_s},
    };
    return rows;
}

const std::array<Costume, 2>& costumes()
{
    static const std::array<Costume, 2> faces{
        Costume{u"\U0001F916"_s, u"Claudia the Helper Bot"_s},
        Costume{u"\U0001F60A"_s, u"\u201CI\u2019m so happy to help!\u201D"_s},
    };
    return faces;
}

const Actor& sessionAgent()
{
    static const Actor agent{u"QV"_s, Vendor::Claude, u"Claude"_s};
    return agent;
}

namespace {

Turn said(Who who, QString time, QString trace, QString text)
{
    Turn turn(who, std::move(time), std::move(trace));
    if (who != Who::You)
        turn.actor = sessionAgent();
    turn.text = std::move(text);
    return turn;
}

Turn ran(QString time, QString trace, ToolCall call)
{
    Turn turn(Who::Tool, std::move(time), std::move(trace));
    turn.tool = std::move(call);
    return turn;
}

Turn decided(QString time, QString trace, QString text, QString more, QStringList actions)
{
    Turn turn = said(Who::Decision, std::move(time), std::move(trace), std::move(text));
    turn.more = std::move(more);
    turn.actions = std::move(actions);
    return turn;
}

const Turn* find(QStringView trace)
{
    const QList<Turn>& turns = session();
    const auto it = std::find_if(turns.begin(), turns.end(), [trace](const Turn& t) { return t.trace() == trace; });
    return it == turns.end() ? nullptr : &*it;
}

} // namespace

const QList<Turn>& session()
{
    static const QList<Turn> turns{
        said(Who::You, u"01:21"_s, u"tr_s01"_s,
             u"can you build this book again in c++ (keep what matters and do not repeat yourself)"_s),
        ran(u"01:22"_s, u"tr_s02"_s,
            {u"cat src/app/book/*/*.ts"_s, u"read all twelve chapters"_s,
             u"9,300 lines \u00B7 12 chapters \u00B7 5 components \u00B7 35 illustrations"_s}),
        ran(u"01:30"_s, u"tr_s03"_s,
            {u"dev start ormsel-personality"_s, u"a worktree off origin/main"_s,
             u"not-in-hq/ormsel-personality/QV-native-version-brand"_s}),
        said(Who::Agent, u"01:31"_s, u"tr_s04"_s,
             u"The bare repo had no origin/main tracking ref. Added the fetch refspec, fetched, and the session "
             u"opened."_s),
        decided(u"01:33"_s, u"tr_s05"_s,
                u"Google Sans is served as WOFF only and Core Text can\u2019t load WOFF. Fetch-and-convert at build "
                u"time, gitignored, or commit converted files?"_s,
                u"The face is Google\u2019s, not ours. A script that fetches the four weights and converts them with "
                u"fontTools keeps the repo clean and the licence honest. Without the files the app falls back to "
                u"the system font and says so in the Type chapter."_s,
                {u"Fetch At Build"_s, u"Commit The Files"_s}),
        said(Who::You, u"01:35"_s, u"tr_s06"_s, u"this would eventually be release 0.2.0 okay?"_s),
        said(Who::Agent, u"01:35"_s, u"tr_s07"_s,
             u"Noted. release/0.1.0 already exists on the remote, so 0.2.0 is the next cut."_s),
    };
    return turns;
}

const SessionFrame& sessionFrame()
{
    static const SessionFrame frame{
        u"QV-native-version-brand"_s,
        u"session/QV-native-version-brand \u00B7 ormsel-personality \u00B7 2026-09-09"_s,
        u"working"_s,
        u"To QV"_s,
        u"autosaves \u00B7 enter sends"_s,
        u"Tell QV what you saw."_s,
        u"Send To QV"_s,
    };
    return frame;
}

QString restTitle(QStringView more)
{
    return u"The rest \u00B7 "_s + QString::number(text::graphemeLength(more)) + u" chars"_s;
}

std::optional<QString> toggled(const std::optional<QString>& open, const QString& trace)
{
    if (open == trace)
        return std::nullopt;
    return trace;
}

Chapter::Chapter(QObject* parent) : QObject(parent) {}

QVariantList Chapter::vendors()
{
    QList<VendorRow> rows;
    for (Vendor vendor : allCases<Vendor>())
        rows << vendorRow(vendor);
    return rowsForQml(rows);
}

QVariantList Chapter::sessionForQml()
{
    QList<TurnView> views;
    for (const Turn& turn : session())
        views << TurnView(turn);
    return rowsForQml(views);
}

ActorView Chapter::you()
{
    return cast::claude();
}

int Chapter::codeLength()
{
    return int(kCodeLength);
}

void Chapter::setCode(const QString& code)
{
    const QString cut = cutCode(code);
    if (cut == m_code)
        return;
    m_code = cut;
    emit codeChanged();
}

void Chapter::chooseVendor(Vendor vendor)
{
    if (vendor == m_vendor)
        return;
    m_vendor = vendor;
    emit vendorChanged();
}

void Chapter::toggleTool(const QString& trace)
{
    const Turn* turn = find(trace);
    if (!turn || !turn->tool)
        return;
    m_openTool = toggled(m_openTool, trace);
    emit openToolChanged();
}

void Chapter::toggleMore(const QString& trace)
{
    const Turn* turn = find(trace);
    if (!turn || !turn->more)
        return;
    m_openMore = toggled(m_openMore, trace);
    emit openMoreChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Presence,"_s,
        u"not costumes."_s,
        u"Claude and Codex may speak in their own voice, explain decisions, disagree, and hand work over. They get a "
        u"name, two letters, and a tile. They do not get faces, feelings, or lunch breaks. Ormsel has a character. "
        u"It\u2019s a mushroom. The agents don\u2019t."_s,
        u"34-better-together"_s,
        u"Same team."_s,
        u"If Claude decided it, say Claude. If Codex fixed it, say Codex. If the system inferred it, say so. If GitHub "
        u"told us, say GitHub."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"The tag. Two letters do the identifying."_s,
                u"Many agents write to Talo. Each session has a two-letter code, so the code is the identity and it is "
                u"the same in the branch name, the PR title, the message and the log. The vendor sets the tile. Try "
                u"one."_s},
        SectionHead{u"02"_s, u"Who says \u201CI\u201D."_s,
                u"The pronoun is a fact about who did the work. Getting it wrong is a lie about accountability."_s},
        SectionHead{u"03"_s, u"Logos next to the name. Never a face."_s,
                u"A vendor logo may sit beside the name in a header. It never goes inside the tile, and it is never a "
                u"character. The tile and the letters are the identity."_s},
        // The turns are written for the book, not lifted from a transcript, so
        // the second sentence says so.
        SectionHead{u"04"_s, u"A session, in our clothes."_s,
                u"What a Claude session looks like when Ormsel renders it: your turns on the right, the agent\u2019s in "
                u"first person with its tag, tool calls folded into wire lines, a decision as a bubble with its "
                u"attachment, and provenance on every turn. The turns are fixed, written in the shape of a session "
                u"that builds this book in C++."_s},
    };
    return sections;
}

const std::array<Rule, 4>& pronouns()
{
    static const std::array<Rule, 4> rows{{
        Rule{u"\u201CI merged #317.\u201D"_s, u"One agent did it. First person, its code on the line."_s},
        Rule{u"\u201CWe scoped v1.14 to six.\u201D"_s, u"The team owns it: agents plus Talo, or two agents together."_s},
        Rule{u"\u201CThe system noticed CI went red.\u201D"_s, u"Automation observed it. Nobody decided anything."_s},
        Rule{u"\u201CGitHub says #317 merged.\u201D"_s, u"A signal from outside. Relayed with its source, not vouched for."_s},
    }};
    return rows;
}

const std::array<Rule, 5>& sessionRules()
{
    static const std::array<Rule, 5> rows{{
        Rule{u"Your turns sit right, plain, with an T."_s, u"No avatar of you. You know who you are."_s},
        Rule{u"Agent turns sit left with the tag."_s, u"First person. Time in mono."_s},
        Rule{u"Tool calls are wire lines."_s,
             u"Folded. One click opens the result. Never a wall of JSON in the conversation."_s},
        Rule{u"A decision is a bubble."_s, u"Tweet-length, attachment for the rest, the verbs right there."_s},
        Rule{u"The composer autosaves."_s, u"Enter sends. There is no send button with a paper plane."_s},
    }};
    return rows;
}

} // namespace ormsel::agents
