#pragma once

// Chapter 09, Layout: where a thing lives on screen. Three questions decide
// whether it is a route, a panel, a dialog or inline; tabs change the facet
// of one object; a title is edited where it stands; a record says what kind
// of missing each missing value is; and a table lists what flips between a
// web page and this window. The chapter keeps to itself: it reads neither the
// book nor the store. Its tables and the state of one visit live here;
// Layout.qml lays them out.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "OrmselUI/design/curve.h"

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

// One reference tile: a title, struck through in magma when `struck`, over a lede.
struct Tile {
    Q_GADGET
    QML_VALUE_TYPE(layoutTile)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString lede MEMBER lede CONSTANT)
    Q_PROPERTY(bool struck MEMBER struck CONSTANT)

public:
    QString title;
    QString lede;
    bool struck = false;

    friend bool operator==(const Tile&, const Tile&) = default;
};

// The words the page sets around its demonstrations: hand notes, column
// heads, chips and buttons.
struct Words {
    Q_GADGET
    QML_VALUE_TYPE(layoutWords)
    Q_PROPERTY(QString yes MEMBER yes CONSTANT)
    Q_PROPERTY(QString no MEMBER no CONSTANT)
    Q_PROPERTY(QString noVerdict MEMBER noVerdict CONSTANT)
    Q_PROPERTY(QString verdict MEMBER verdict CONSTANT)
    Q_PROPERTY(QString askAgain MEMBER askAgain CONSTANT)
    Q_PROPERTY(QString tabsNote MEMBER tabsNote CONSTANT)
    Q_PROPERTY(QString titlePlaceholder MEMBER titlePlaceholder CONSTANT)
    Q_PROPERTY(QString saveTitle MEMBER saveTitle CONSTANT)
    Q_PROPERTY(QString cancel MEMBER cancel CONSTANT)
    Q_PROPERTY(QString editHint MEMBER editHint CONSTANT)
    Q_PROPERTY(QString web MEMBER web CONSTANT)
    Q_PROPERTY(QString mac MEMBER mac CONSTANT)

public:
    QString yes;
    QString no;
    QString noVerdict;
    QString verdict;
    QString askAgain;
    QString tabsNote;
    QString titlePlaceholder;
    QString saveTitle;
    QString cancel;
    QString editHint;
    QString web;
    QString mac;

    friend bool operator==(const Words&, const Words&) = default;
};
const Words& words();

// ---- section 01: the questionnaire -------------------------------------------

const std::array<QString, 3>& questions();

// The answers in question order: none until answered, then yes or no.
using Answers = std::array<std::optional<bool>, 3>;

// One question as its row shows it: answered yes, answered no or neither,
// and open to an answer or closed.
struct Question {
    Q_GADGET
    QML_VALUE_TYPE(layoutQuestion)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool yes MEMBER yes CONSTANT)
    Q_PROPERTY(bool no MEMBER no CONSTANT)
    Q_PROPERTY(bool open MEMBER open CONSTANT)

public:
    QString text;
    bool yes = false;
    bool no = false;
    bool open = false;

    friend bool operator==(const Question&, const Question&) = default;
};

struct Verdict {
    Q_GADGET
    QML_VALUE_TYPE(layoutVerdict)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString lede MEMBER lede CONSTANT)
    // Whether the verdict box shows this one now.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)

public:
    QString title;
    QString lede;
    bool shown = false;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// The four verdicts in the order the questions reach them.
const std::array<Verdict, 4>& verdicts();

// The first yes on the path decides; three noes make it inline. An answer
// behind the deciding one is never read, and an empty answer on the path
// leaves nothing decided.
std::optional<Verdict> verdict(const Answers& answers);

// A question is open once every question before it is answered no.
bool questionEnabled(const Answers& answers, int index);

const std::array<Tile, 3>& kinds();

// ---- section 02: the tabs ------------------------------------------------------

// One tab of the object card: its label, its count (a null string for none),
// the facet's text, and whether it is the tab selected.
struct Facet {
    Q_GADGET
    QML_VALUE_TYPE(layoutFacet)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    Q_PROPERTY(bool counted READ counted CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    QString label;
    QString count;
    QString body;
    bool selected = false;

    bool counted() const { return !count.isNull(); }
    friend bool operator==(const Facet&, const Facet&) = default;
};

const std::array<Facet, 3>& facets();

// The card's header, which stays whatever the title of section 03 becomes.
struct CardHeader {
    Q_GADGET
    QML_VALUE_TYPE(layoutCardHeader)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString state MEMBER state CONSTANT)

public:
    QString number;
    QString name;
    QString state;

    friend bool operator==(const CardHeader&, const CardHeader&) = default;
};
const CardHeader& card();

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
    QML_VALUE_TYPE(layoutField)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool missing MEMBER missing CONSTANT)
    Q_PROPERTY(QString second MEMBER second CONSTANT)
    Q_PROPERTY(bool verb MEMBER verb CONSTANT)

public:
    QString label;
    QString value;
    bool missing = false;
    QString second = {};
    bool verb = false;

    friend bool operator==(const Field&, const Field&) = default;
};

const std::array<Field, 6>& record();
const std::array<Tile, 3>& missingKinds();

// ---- section 05: web and Mac ---------------------------------------------------

struct Flip {
    Q_GADGET
    QML_VALUE_TYPE(layoutFlip)
    Q_PROPERTY(QString topic MEMBER topic CONSTANT)
    Q_PROPERTY(QString web MEMBER web CONSTANT)
    Q_PROPERTY(QString mac MEMBER mac CONSTANT)

public:
    QString topic;
    QString web;
    QString mac;

    friend bool operator==(const Flip&, const Flip&) = default;
};

const std::array<Flip, 8>& flips();

// ---- for QML -------------------------------------------------------------------

// The state of one visit: the three answers, the selected tab, and the title
// with its editor. The page makes one when it opens, so coming back starts
// afresh.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayoutChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::layout::Sections sections READ sections CONSTANT)
    Q_PROPERTY(ormsel::layout::Words words READ wordsForQml CONSTANT)

    // The questions with their answers, as `question` rows.
    Q_PROPERTY(ormsel::RowModel* questions READ questionsForQml CONSTANT)
    // How the latest change of the answers animates: a chip answers inside a
    // spring, "Ask Again" inside the default animation.
    Q_PROPERTY(ormsel::Curve answersChange READ answersChange NOTIFY answersChangeChanged)
    // Every verdict, as `verdict` rows, the one reached shown.
    Q_PROPERTY(ormsel::RowModel* verdicts READ verdictsForQml CONSTANT)
    Q_PROPERTY(bool hasVerdict READ hasVerdict NOTIFY answersChanged)
    Q_PROPERTY(QVariantList kinds READ kindsForQml CONSTANT)

    Q_PROPERTY(ormsel::layout::CardHeader card READ cardForQml CONSTANT)
    // The tabs, as `facet` rows, the selected one marked.
    Q_PROPERTY(ormsel::RowModel* facets READ facetsForQml CONSTANT)

    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)

    Q_PROPERTY(QVariantList record READ recordForQml CONSTANT)
    Q_PROPERTY(QVariantList missingKinds READ missingKindsForQml CONSTANT)
    Q_PROPERTY(QVariantList flips READ flipsForQml CONSTANT)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();
    static Words wordsForQml() { return words(); }

    const Answers& answers() const { return m_answers; }
    // A chip: sets one answer of an open question and leaves the others as
    // they are, also the answers of questions that close because of it.
    Q_INVOKABLE void answer(int index, bool yes);
    // "Ask Again": all three answers back to none.
    Q_INVOKABLE void askAgain();
    RowModel* questionsForQml() const { return m_questions; }
    QList<bool> enabledQuestions() const;
    Curve answersChange() const { return m_answersChange; }
    RowModel* verdictsForQml() const { return m_verdicts; }
    bool hasVerdict() const { return verdict(m_answers).has_value(); }
    QString verdictTitle() const;
    static QVariantList kindsForQml() { return rowsForQml(kinds()); }

    static CardHeader cardForQml() { return card(); }
    RowModel* facetsForQml() const { return m_facets; }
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

    static QVariantList recordForQml() { return rowsForQml(record()); }
    static QVariantList missingKindsForQml() { return rowsForQml(missingKinds()); }
    static QVariantList flipsForQml() { return rowsForQml(flips()); }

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
    // Brings the question, verdict and tab rows to the state of the visit.
    void showAnswers();
    void showFacet();

    Answers m_answers{};
    Curve m_answersChange;
    QString m_facet = facets().front().label;
    QString m_title = kStartTitle.toString();
    bool m_editing = false;
    QString m_draft;
    RowModel* m_questions;
    RowModel* m_verdicts;
    RowModel* m_facets;
};

} // namespace ormsel::layout
