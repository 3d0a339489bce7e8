#include "Guidemark/chapters/layout/layout.h"

#include "OrmselCore/text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::layout {

const Words& words()
{
    static const Words words{
        u"Yes"_s,
        u"No"_s,
        u"answer the first one."_s,
        u"Verdict"_s,
        u"Ask Again"_s,
        u"same object. three angles."_s,
        u"Title"_s,
        u"Save Title"_s,
        u"Cancel"_s,
        u"click the title \u00B7 enter saves \u00B7 esc cancels"_s,
        u"Web"_s,
        u"Mac"_s,
    };
    return words;
}

const std::array<QString, 3>& questions()
{
    static const std::array<QString, 3> questions{
        u"Is it a place someone would come back to, link to, or bookmark?"_s,
        u"Is it a task you do beside a place, while still seeing the place?"_s,
        u"Is it one brief question with one answer, after which you carry on?"_s,
    };
    return questions;
}

const std::array<Verdict, 4>& verdicts()
{
    static const std::array<Verdict, 4> verdicts{
        Verdict{u"A route"_s,
                u"It is a place. It gets a URL, a title, back-button behaviour and a bookmark. On a Mac: a window, or "
                u"a sidebar selection with its own title."_s},
        Verdict{u"A panel"_s,
                u"It is a task beside a place. It slides in from the edge, keeps the place visible, and can be tucked "
                u"away. On a Mac: an inspector."_s},
        Verdict{u"A dialog"_s,
                u"Brief, suspended, resolve-or-dismiss. Esc closes, focus returns. On a Mac: a sheet, never a floating "
                u"window."_s},
        Verdict{u"Inline"_s,
                u"It is not a place, not a side task, not a question. Do it where the thing already is."_s},
    };
    return verdicts;
}

const std::array<Tile, 3>& kinds()
{
    static const std::array<Tile, 3> kinds{
        Tile{u"Route"_s, u"Issues. A release. A customer. Settings. Anything with a name and a life."_s},
        Tile{u"Panel"_s, u"An incident while you work. Filters for a table. A preview of the row you clicked."_s},
        Tile{u"Dialog"_s, u"\u201CDelete this workspace?\u201D One question, two verbs, gone."_s},
    };
    return kinds;
}

const std::array<Facet, 3>& facets()
{
    static const std::array<Facet, 3> facets{
        Facet{u"Details"_s, {}, u"Retries on 5xx, resumes from the last good row. Six issues. Billing untouched."_s},
        Facet{u"Activity"_s, u"6"_s,
              u"Opened by AZ \u00B7 reviewed by AZ \u00B7 fixed offset \u00B7 CI red \u00B7 KN fixed the fixture "
              u"\u00B7 CI green \u00B7 merged by Talo."_s},
        Facet{u"Files"_s, u"14"_s,
              u"src/export/resume.ts \u00B7 src/export/retry.ts \u00B7 test/resume.spec.ts \u00B7 and eleven more."_s},
    };
    return facets;
}

const CardHeader& card()
{
    static const CardHeader card{u"#317"_s, u"Cantrel export: resumable rows"_s, u"merged \u00B7 09:41"_s};
    return card;
}

const std::array<Field, 6>& record()
{
    static const std::array<Field, 6> record{
        Field{u"Name"_s, u"Mirel Brannick"_s},
        Field{u"Email"_s, u"mirel.brannick@example.com"_s},
        Field{u"Phone"_s, u"no phone yet"_s, true, u"Add a phone"_s, true},
        Field{u"Role"_s, u"not set"_s, true, u"Set a role"_s, true},
        Field{u"Last seen"_s, u"unknown"_s, true, u"we started tracking this on 2026-09-01"_s},
        Field{u"Billing"_s, u"hidden"_s, true, u"you don\u2019t have the billing role"_s},
    };
    return record;
}

const std::array<Tile, 3>& missingKinds()
{
    static const std::array<Tile, 3> kinds{
        Tile{u"\u2014"_s, u"Never. It could mean any of the three."_s, true},
        Tile{u"empty"_s, u"We know there is nothing. Offer the verb."_s},
        Tile{u"unknown"_s, u"We don\u2019t know. Say since when."_s},
    };
    return kinds;
}

const std::array<Flip, 8>& flips()
{
    static const std::array<Flip, 8> flips{
        Flip{u"Navigation"_s, u"Top nav, next-chapter link, the URL."_s,
             u"Sidebar selection, window title, \u2318-shortcuts in the Book menu."_s},
        Flip{u"Width"_s, u"Max-width containers, fluid type."_s,
             u"The window is the container. Type is fixed; the reader resizes the window, not the font."_s},
        Flip{u"Dark bands"_s, u"The hero, the rule, the close."_s, u"Same, once per page. Never the window chrome."_s},
        Flip{u"Motion"_s, u"Reveals on scroll."_s,
             u"Reveals on appear, springs on state. The motion dial still applies."_s},
        Flip{u"Dialogs"_s, u"<dialog>, focus trapped."_s,
             u"A sheet. Esc closes. Never a floating NSWindow for a question."_s},
        Flip{u"Panels"_s, u"Slides from the edge with a tab."_s,
             u"An inspector column, or the incident panel over the window."_s},
        Flip{u"Toasts"_s, u"None. The corner, upper right."_s,
             u"None. The corner, upper right. Never NSUserNotification for an FYI."_s},
        Flip{u"Copy"_s, u"Written to a stranger."_s, u"Written to Talo. This app runs on one Mac."_s},
    };
    return flips;
}


std::optional<Verdict> verdict(const Answers& answers)
{
    // Walk the path: a yes decides at once, a no leads on to the next
    // question, and an empty answer stops the walk undecided.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i])
            return std::nullopt;
        if (*answers[i])
            return verdicts()[i];
    }
    return verdicts().back();
}

bool questionEnabled(const Answers& answers, int index)
{
    if (index < 0 || index >= int(answers.size()))
        return false;
    return std::all_of(answers.begin(), answers.begin() + index, [](const auto& a) { return a == false; });
}

std::optional<QString> savedTitle(QStringView draft)
{
    QString trimmed = text::trimHorizontal(draft);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// ---- Chapter -----------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : QObject(parent),
      m_questions(new RowModel("question", this)),
      m_verdicts(new RowModel("verdict", this)),
      m_facets(new RowModel("facet", this))
{
    showAnswers();
    showFacet();
}

void Chapter::answer(int index, bool yes)
{
    // A closed question takes no answer; it only shows the one it kept.
    if (!questionEnabled(m_answers, index))
        return;
    Answers next = m_answers;
    next[std::size_t(index)] = yes;
    setAnswers(next, Curve::house());
}

void Chapter::askAgain()
{
    setAnswers(Answers{}, Curve::standard());
}

void Chapter::setAnswers(const Answers& answers, const Curve& change)
{
    if (answers == m_answers)
        return;
    if (change != m_answersChange) {
        m_answersChange = change;
        emit answersChangeChanged();
    }
    m_answers = answers;
    showAnswers();
    emit answersChanged();
}

void Chapter::showAnswers()
{
    QList<Question> rows;
    for (int i = 0; i < int(m_answers.size()); ++i) {
        const auto& a = m_answers[std::size_t(i)];
        rows << Question{questions()[std::size_t(i)], a == true, a == false, questionEnabled(m_answers, i)};
    }
    m_questions->setRows(rows);

    const QString reached = verdictTitle();
    QList<Verdict> faces(verdicts().begin(), verdicts().end());
    for (Verdict& face : faces)
        face.shown = face.title == reached;
    m_verdicts->setRows(faces);
}

void Chapter::showFacet()
{
    QList<Facet> tabs(facets().begin(), facets().end());
    for (Facet& tab : tabs)
        tab.selected = tab.label == m_facet;
    m_facets->setRows(tabs);
}

QList<bool> Chapter::enabledQuestions() const
{
    QList<bool> list;
    for (int i = 0; i < int(m_answers.size()); ++i)
        list << questionEnabled(m_answers, i);
    return list;
}

QString Chapter::verdictTitle() const
{
    const auto found = verdict(m_answers);
    return found ? found->title : QString();
}

void Chapter::select(const QString& label)
{
    const bool known = std::any_of(facets().begin(), facets().end(), [&](const Facet& f) { return f.label == label; });
    if (!known || label == m_facet)
        return;
    m_facet = label;
    showFacet();
    emit facetChanged();
}

void Chapter::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

void Chapter::edit()
{
    setDraft(m_title);
    setEditing(true);
}

void Chapter::commit()
{
    if (const auto saved = savedTitle(m_draft); saved && *saved != m_title) {
        m_title = *saved;
        emit titleChanged();
    }
    setEditing(false);
}

void Chapter::cancel()
{
    setEditing(false);
}

void Chapter::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"A place, a task,"_s,
        u"or a question."_s,
        u"Route, panel or dialog. Tabs that change facets, not views. Editing where the thing already is. Missing data "
        u"that says it is missing. And the rules that flip when the brand is a Mac window instead of a web page."_s,
        u"13-signpost"_s,
        u"You are here."_s,
        u"If the URL didn\u2019t change, the user didn\u2019t go anywhere. On a Mac: if the title didn\u2019t change, "
        u"neither did they."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Route, panel, or dialog? Three questions."_s,
                u"Answer them in order. The verdict is not a preference, it is what the thing is."_s},
        SectionHead{u"02"_s, u"Tabs switch facets of one thing."_s,
                u"Details, activity, files: three faces of the same PR. The thing stays. Tabs never switch between "
                u"different things."_s},
        SectionHead{u"03"_s, u"Edit where the thing is."_s,
                u"An object with a face is edited in place, autosaved, with its state visible. A form page is for "
                u"capturing data that doesn\u2019t exist yet. Never form-then-preview for something you can see."_s},
        SectionHead{u"04"_s, u"Missing data says it is missing, and what to do."_s,
                u"A dash is a shrug. Empty, unknown and hidden are three different facts. Each gets a verb where a "
                u"verb helps."_s},
        SectionHead{u"05"_s, u"Web and Mac. What flips."_s,
                u"Same brand, different job. The web book scrolls; a Mac app has a window, a sidebar and a menu bar. "
                u"This chapter was written for the web first, so the flips are listed here."_s},
    };
    return sections;
}

} // namespace ormsel::layout
