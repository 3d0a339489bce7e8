#pragma once

// Chapter 09, Layout: where a thing lives on screen. Three questions decide
// whether it is a route, a panel, a dialog or inline; tabs change the facet
// of one object; a title is edited where it stands; a record says what kind
// of missing each missing value is; and a table lists what flips between a
// web page and this window. The chapter keeps to itself: it reads neither the
// book nor the store. Its tables and the state of one visit live here;
// Layout.qml lays them out.

#include "Guidemark/shell/chapters.h"
#include "OrmselUI/curve.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::layout {

// ---- the page ---------------------------------------------------------------

inline constexpr ChapterText kText{
    u"A place, a task,",
    u"or a question.",
    u"Route, panel or dialog. Tabs that change facets, not views. Editing where the thing already is. Missing data "
    u"that says it is missing. And the rules that flip when the brand is a Mac window instead of a web page.",
    u"13-signpost",
    u"You are here.",
    u"If the URL didn\u2019t change, the user didn\u2019t go anywhere. On a Mac: if the title didn\u2019t change, "
    u"neither did they.",
};

// The five sections, by what each demonstrates.
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead questionnaire MEMBER questionnaire CONSTANT)
    Q_PROPERTY(ormsel::SectionHead tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(ormsel::SectionHead editInPlace MEMBER editInPlace CONSTANT)
    Q_PROPERTY(ormsel::SectionHead missing MEMBER missing CONSTANT)
    Q_PROPERTY(ormsel::SectionHead webAndMac MEMBER webAndMac CONSTANT)

public:
    SectionHead questionnaire;
    SectionHead tabs;
    SectionHead editInPlace;
    SectionHead missing;
    SectionHead webAndMac;
};
inline constexpr Sections kSections{
    SectionHead{u"01", u"Route, panel, or dialog? Three questions.",
            u"Answer them in order. The verdict is not a preference, it is what the thing is."},
    SectionHead{u"02", u"Tabs switch facets of one thing.",
            u"Details, activity, files: three faces of the same PR. The thing stays. Tabs never switch between "
            u"different things."},
    SectionHead{u"03", u"Edit where the thing is.",
            u"An object with a face is edited in place, autosaved, with its state visible. A form page is for "
            u"capturing data that doesn\u2019t exist yet. Never form-then-preview for something you can see."},
    SectionHead{u"04", u"Missing data says it is missing, and what to do.",
            u"A dash is a shrug. Empty, unknown and hidden are three different facts. Each gets a verb where a "
            u"verb helps."},
    SectionHead{u"05", u"Web and Mac. What flips.",
            u"Same brand, different job. The web book scrolls; a Mac app has a window, a sidebar and a menu bar. "
            u"This chapter was written for the web first, so the flips are listed here."},
};

// One reference tile: a title, struck through in magma when `struck`, over a lede.
struct Tile {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString lede READ ledeText CONSTANT)
    Q_PROPERTY(bool struck MEMBER struck CONSTANT)

public:
    QStringView title;
    QStringView lede;
    bool struck = false;

    QString titleText() const { return title.toString(); }
    QString ledeText() const { return lede.toString(); }
};

// ---- section 01: the questionnaire -------------------------------------------

inline constexpr std::array<QStringView, 3> kQuestions{
    u"Is it a place someone would come back to, link to, or bookmark?",
    u"Is it a task you do beside a place, while still seeing the place?",
    u"Is it one brief question with one answer, after which you carry on?",
};

// The answers in question order: none until answered, then yes or no.
using Answers = std::array<std::optional<bool>, 3>;

struct Verdict {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString lede READ ledeText CONSTANT)

public:
    QStringView title;
    QStringView lede;

    QString titleText() const { return title.toString(); }
    QString ledeText() const { return lede.toString(); }
};

// The four verdicts in the order the questions reach them.
inline constexpr std::array kVerdicts{
    Verdict{u"A route",
            u"It is a place. It gets a URL, a title, back-button behaviour and a bookmark. On a Mac: a window, or a "
            u"sidebar selection with its own title."},
    Verdict{u"A panel",
            u"It is a task beside a place. It slides in from the edge, keeps the place visible, and can be tucked "
            u"away. On a Mac: an inspector."},
    Verdict{u"A dialog",
            u"Brief, suspended, resolve-or-dismiss. Esc closes, focus returns. On a Mac: a sheet, never a floating "
            u"window."},
    Verdict{u"Inline",
            u"It is not a place, not a side task, not a question. Do it where the thing already is."},
};

// The first yes on the path decides; three noes make it inline. An answer
// behind the deciding one is never read, and an empty answer on the path
// leaves nothing decided.
std::optional<Verdict> verdict(const Answers& answers);

// A question is open once every question before it is answered no.
bool questionEnabled(const Answers& answers, int index);

inline constexpr std::array kKinds{
    Tile{u"Route", u"Issues. A release. A customer. Settings. Anything with a name and a life."},
    Tile{u"Panel", u"An incident while you work. Filters for a table. A preview of the row you clicked."},
    Tile{u"Dialog", u"\u201CDelete this workspace?\u201D One question, two verbs, gone."},
};

// ---- section 02: the tabs ------------------------------------------------------

// One tab of the object card: its label, its count (a null view for none)
// and the facet's text.
struct Facet {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ labelText CONSTANT)
    Q_PROPERTY(QString count READ countText CONSTANT)
    Q_PROPERTY(bool counted READ counted CONSTANT)
    Q_PROPERTY(QString body READ bodyText CONSTANT)

public:
    QStringView label;
    QStringView count;
    QStringView body;

    QString labelText() const { return label.toString(); }
    QString countText() const { return count.toString(); }
    bool counted() const { return !count.isNull(); }
    QString bodyText() const { return body.toString(); }
};

inline constexpr std::array kFacets{
    Facet{u"Details", {}, u"Retries on 5xx, resumes from the last good row. Six issues. Billing untouched."},
    Facet{u"Activity", u"6",
          u"Opened by AZ \u00B7 reviewed by AZ \u00B7 fixed offset \u00B7 CI red \u00B7 KN fixed the fixture \u00B7 CI "
          u"green \u00B7 merged by Talo."},
    Facet{u"Files", u"14",
          u"src/export/resume.ts \u00B7 src/export/retry.ts \u00B7 test/resume.spec.ts \u00B7 and eleven more."},
};

// The card's header, which stays whatever the title of section 03 becomes.
struct CardHeader {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString number READ numberText CONSTANT)
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString state READ stateText CONSTANT)

public:
    QStringView number;
    QStringView name;
    QStringView state;

    QString numberText() const { return number.toString(); }
    QString nameText() const { return name.toString(); }
    QString stateText() const { return state.toString(); }
};
inline constexpr CardHeader kCard{u"#317", u"Cantrel export: resumable rows", u"merged \u00B7 09:41"};

// ---- section 03: edit in place ------------------------------------------------

inline constexpr QStringView kStartTitle = u"Cantrel export: resumable rows";

// What a draft becomes when it is saved: the draft without horizontal white
// space at either end (line breaks stay), or nothing when only blanks are left.
std::optional<QString> savedTitle(QStringView draft);

// ---- section 04: missing data -------------------------------------------------

// One row of the record. A missing value is drawn in slate; its second part
// is a verb (magma, and inert: the record only shows what the verb would be)
// or a note saying why the value is missing.
struct Field {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ labelText CONSTANT)
    Q_PROPERTY(QString value READ valueText CONSTANT)
    Q_PROPERTY(bool missing MEMBER missing CONSTANT)
    Q_PROPERTY(QString second READ secondText CONSTANT)
    Q_PROPERTY(bool verb MEMBER verb CONSTANT)

public:
    QStringView label;
    QStringView value;
    bool missing = false;
    QStringView second = {};
    bool verb = false;

    QString labelText() const { return label.toString(); }
    QString valueText() const { return value.toString(); }
    QString secondText() const { return second.toString(); }
};

inline constexpr std::array kRecord{
    Field{u"Name", u"Mirel Brannick"},
    Field{u"Email", u"mirel.brannick@example.com"},
    Field{u"Phone", u"no phone yet", true, u"Add a phone", true},
    Field{u"Role", u"not set", true, u"Set a role", true},
    Field{u"Last seen", u"unknown", true, u"we started tracking this on 2026-09-01"},
    Field{u"Billing", u"hidden", true, u"you don\u2019t have the billing role"},
};

inline constexpr std::array kMissingKinds{
    Tile{u"\u2014", u"Never. It could mean any of the three.", true},
    Tile{u"empty", u"We know there is nothing. Offer the verb."},
    Tile{u"unknown", u"We don\u2019t know. Say since when."},
};

// ---- section 05: web and Mac ---------------------------------------------------

struct Flip {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString topic READ topicText CONSTANT)
    Q_PROPERTY(QString web READ webText CONSTANT)
    Q_PROPERTY(QString mac READ macText CONSTANT)

public:
    QStringView topic;
    QStringView web;
    QStringView mac;

    QString topicText() const { return topic.toString(); }
    QString webText() const { return web.toString(); }
    QString macText() const { return mac.toString(); }
};

inline constexpr std::array kFlips{
    Flip{u"Navigation", u"Top nav, next-chapter link, the URL.",
         u"Sidebar selection, window title, \u2318-shortcuts in the Book menu."},
    Flip{u"Width", u"Max-width containers, fluid type.",
         u"The window is the container. Type is fixed; the reader resizes the window, not the font."},
    Flip{u"Dark bands", u"The hero, the rule, the close.", u"Same, once per page. Never the window chrome."},
    Flip{u"Motion", u"Reveals on scroll.", u"Reveals on appear, springs on state. The motion dial still applies."},
    Flip{u"Dialogs", u"<dialog>, focus trapped.", u"A sheet. Esc closes. Never a floating NSWindow for a question."},
    Flip{u"Panels", u"Slides from the edge with a tab.", u"An inspector column, or the incident panel over the window."},
    Flip{u"Toasts", u"None. The corner, upper right.",
         u"None. The corner, upper right. Never NSUserNotification for an FYI."},
    Flip{u"Copy", u"Written to a stranger.", u"Written to Talo. This app runs on one Mac."},
};

// ---- for QML -------------------------------------------------------------------

// The state of one visit: the three answers, the selected tab, and the title
// with its editor. The page makes one when it opens, so coming back starts
// afresh.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayoutChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::layout::Sections sections READ sections CONSTANT)

    Q_PROPERTY(QStringList questions READ questions CONSTANT)
    // Per question: true for yes, false for no, undefined while unanswered.
    Q_PROPERTY(QVariantList answers READ answersForQml NOTIFY answersChanged)
    Q_PROPERTY(QList<bool> enabledQuestions READ enabledQuestions NOTIFY answersChanged)
    // How the latest change of the answers animates: a chip answers inside a
    // spring, "Ask Again" inside the default animation.
    Q_PROPERTY(ormsel::Curve answersChange READ answersChange NOTIFY answersChangeChanged)
    Q_PROPERTY(QVariantList verdicts READ verdicts CONSTANT)
    Q_PROPERTY(bool hasVerdict READ hasVerdict NOTIFY answersChanged)
    Q_PROPERTY(QString verdictTitle READ verdictTitle NOTIFY answersChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)

    Q_PROPERTY(ormsel::layout::CardHeader card READ card CONSTANT)
    Q_PROPERTY(QVariantList facets READ facets CONSTANT)
    Q_PROPERTY(QString facet READ facet NOTIFY facetChanged)

    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)

    Q_PROPERTY(QVariantList record READ record CONSTANT)
    Q_PROPERTY(QVariantList missingKinds READ missingKinds CONSTANT)
    Q_PROPERTY(QVariantList flips READ flips CONSTANT)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text() { return kText; }
    static Sections sections() { return kSections; }

    const Answers& answers() const { return m_answers; }
    // A chip: sets one answer of an open question and leaves the others as
    // they are, also the answers of questions that close because of it.
    Q_INVOKABLE void answer(int index, bool yes);
    // "Ask Again": all three answers back to none.
    Q_INVOKABLE void askAgain();
    static QStringList questions();
    QVariantList answersForQml() const;
    QList<bool> enabledQuestions() const;
    Curve answersChange() const { return m_answersChange; }
    static QVariantList verdicts() { return rowsForQml(kVerdicts); }
    bool hasVerdict() const { return verdict(m_answers).has_value(); }
    QString verdictTitle() const;
    static QVariantList kinds() { return rowsForQml(kKinds); }

    static CardHeader card() { return kCard; }
    static QVariantList facets() { return rowsForQml(kFacets); }
    QString facet() const { return m_facet; }
    // A tab: a label that names no tab, or the tab already selected, changes nothing.
    Q_INVOKABLE void select(const QString& label);

    QString title() const { return m_title; }
    bool editing() const { return m_editing; }
    QString draft() const { return m_draft; }
    void setDraft(const QString& draft);
    // A tap on the title: the editor opens on the title as it stands.
    Q_INVOKABLE void edit();
    // Return or "Save Title": the draft becomes the title unless it is blank;
    // the editor closes either way.
    Q_INVOKABLE void commit();
    // Escape or "Cancel": the editor closes and the title stays.
    Q_INVOKABLE void cancel();

    static QVariantList record() { return rowsForQml(kRecord); }
    static QVariantList missingKinds() { return rowsForQml(kMissingKinds); }
    static QVariantList flips() { return rowsForQml(kFlips); }

signals:
    void answersChanged();
    // Comes just before answersChanged, so whatever animates the change
    // already has its curve.
    void answersChangeChanged();
    void facetChanged();
    void titleChanged();
    void editingChanged();
    void draftChanged();

private:
    void setAnswers(const Answers& answers, const Curve& change);
    void setEditing(bool editing);

    Answers m_answers{};
    Curve m_answersChange;
    QString m_facet = kFacets.front().label.toString();
    QString m_title = kStartTitle.toString();
    bool m_editing = false;
    QString m_draft;
};

} // namespace ormsel::layout
