#pragma once

// Chapter 05, Boundaries: what the voice will not do. Eight things the brand
// must never sound like, each revealing its replacement under the pointer; a
// translator that turns six corporate sentences into plain ones, one click
// each, and clouds them all again; eight things the company refuses to
// build; four situations in which the humour stays home. The content and the
// state of one visit live here; Boundaries.qml lays them out. Nothing in this
// chapter talks to the store.

#include "Guidemark/shell/chapters.h"
#include "OrmselUI/curve.h"
#include "OrmselUI/hoverrule.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>

namespace ormsel::boundaries {

// ---- the page ---------------------------------------------------------------

inline constexpr ChapterText kText{
    u"What it",
    u"refuses.",
    u"A personality is mostly what it won\u2019t do. What Ormsel will never sound like, what it will never build, and "
    u"the days the humour stays home.",
    u"04-umbrella",
    u"Not today.",
    u"Candid about failures. Candid about pricing. Candid about what a product can\u2019t do. That\u2019s the "
    u"boundary, and it\u2019s also the brand.",
};

// The four sections, by what each shows.
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead notThis MEMBER notThis CONSTANT)
    Q_PROPERTY(ormsel::SectionHead translator MEMBER translator CONSTANT)
    Q_PROPERTY(ormsel::SectionHead refusals MEMBER refusals CONSTANT)
    Q_PROPERTY(ormsel::SectionHead humour MEMBER humour CONSTANT)

public:
    SectionHead notThis;
    SectionHead translator;
    SectionHead refusals;
    SectionHead humour;
};
inline constexpr Sections kSections{
    SectionHead{u"01", u"Not this. Hover for what instead.",
               u"Each one is a real temptation. Each one has a replacement, so the rule is never just \u201Cno\u201D."},
    SectionHead{u"02", u"The translator.",
               u"Corporate in, Ormsel out. Click a line. Nothing is lost in translation except the fog."},
    SectionHead{u"03", u"What we refuse to build.",
               u"Not a values page. A list of things that get cut in review, with the reason a reviewer would give."},
    SectionHead{u"04", u"Where the humour stays home.",
               u"The smirk is not a mood, it is a permission. These four revoke it."},
};

// ---- section 01: not this ------------------------------------------------------

// A temptation, struck through, and what the brand is instead.
struct NotThis {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ labelText CONSTANT)
    Q_PROPERTY(QString instead READ insteadText CONSTANT)

public:
    QStringView label;
    QStringView instead;

    QString labelText() const { return label.toString(); }
    QString insteadText() const { return instead.toString(); }
};
inline constexpr std::array kNotThis{
    NotThis{u"Corporate SaaS", u"A company with a point of view."},
    NotThis{u"Startup-bro", u"Confident without the gym."},
    NotThis{u"Cute AI company", u"Machines with names, not faces."},
    NotThis{u"Consultancy", u"We ship. We don\u2019t deck."},
    NotThis{u"Generic", u"Specific, every time."},
    NotThis{u"Forced funny", u"Dry, and only when it lands."},
    NotThis{u"Vague", u"Say the number."},
    NotThis{u"Overly formal", u"Formal enough to be trusted."},
};

// ---- section 02: the translator --------------------------------------------------

// A sentence of corporate speak, and what it means.
inline constexpr std::array kTranslations{
    PlainWords{u"We leverage AI-powered insights to optimise your software development lifecycle.",
               u"It writes the boring parts. You keep the judgement."},
    PlainWords{u"We are currently experiencing degraded performance.",
               u"It\u2019s broken. We know what broke. Fixing it now."},
    PlainWords{u"Simple, transparent pricing.", u"The price is right there. Revolutionary, we know."},
    PlainWords{u"Our team is passionate about delivering best-in-class solutions.",
               u"We build useful things and we\u2019re careful about it."},
    PlainWords{u"Please reach out to a member of our team for further assistance.", u"Write to us. A person answers."},
    PlainWords{u"Your request has been received and is being processed.", u"Got it. You\u2019ll hear back today."},
};

// How a row turns plain (a spring) and how "Fog It Up Again" clouds them all
// (the toolkit's default curve).
Curve translateChange();
Curve fogChange();

// ---- section 03: refusals ----------------------------------------------------------

inline constexpr std::array kRefuse{
    Rule{u"Complexity for prestige",
         u"A feature that exists to be impressive is a feature the user pays for twice."},
    Rule{u"Dark patterns",
         u"No pre-ticked boxes, no hidden cancel, no \u201Care you sure you want to miss out\u201D."},
    Rule{u"Fake urgency", u"A countdown that isn\u2019t counting anything is a lie with a clock."},
    Rule{u"Silent failure", u"If it broke, it says so. If we don\u2019t know why yet, it says that."},
    Rule{u"Faking humanity",
         u"Agents have presence and names. They don\u2019t have feelings, lunch breaks or faces."},
    Rule{u"Notifications that need nothing",
         u"If it doesn\u2019t need Talo, it goes on the wire, not in his face."},
    Rule{u"Pricing games", u"The price is on the page. The invoice matches the page."},
    Rule{u"Jokes on a bad day", u"Failure, money, security, incidents. Zero performance."},
};

// ---- section 04: where the humour stays home ------------------------------------

// Drawn as ink panels: a name over its line.
inline constexpr std::array kHumourStaysHome{
    Rule{u"Failure", u"Say what broke. Joke after it works."},
    Rule{u"Money", u"Invoices, refunds, pricing. Numbers, dates, nothing else."},
    Rule{u"Security", u"Breaches, permissions, passwords. Plain, immediate, complete."},
    Rule{u"Incidents", u"Facts, owner, timestamps, next update. Zero performance."},
};

// ---- for QML -------------------------------------------------------------------

// The state of one visit: which not-this cell the pointer reveals and which
// sentences are translated. The page makes one when it opens, so every visit
// starts with nothing revealed and everything in corporate.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundariesChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::boundaries::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList notThis READ notThis CONSTANT)
    Q_PROPERTY(QVariantList translations READ translations CONSTANT)
    Q_PROPERTY(QVariantList refusals READ refusals CONSTANT)
    Q_PROPERTY(QVariantList humour READ humour CONSTANT)

    // The not-this cell under the pointer, by position.
    Q_PROPERTY(ormsel::HoverRule* hover READ hover CONSTANT)
    // Per row of the translator, whether it is translated; and how the
    // latest change of that animates.
    Q_PROPERTY(QList<bool> translated READ translated NOTIFY doneChanged)
    Q_PROPERTY(ormsel::Curve change READ change NOTIFY changeChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text() { return kText; }
    static Sections sections() { return kSections; }
    static QVariantList notThis() { return rowsForQml(kNotThis); }
    static QVariantList translations() { return rowsForQml(kTranslations); }
    static QVariantList refusals() { return rowsForQml(kRefuse); }
    static QVariantList humour() { return rowsForQml(kHumourStaysHome); }

    HoverRule* hover() const { return m_hover; }

    const QSet<int>& done() const { return m_done; }
    QList<bool> translated() const;
    const Curve& change() const { return m_change; }

    // A click on a row: it turns plain, once; a translated row ignores it.
    Q_INVOKABLE void translate(int row);
    // "Fog It Up Again": every row back in corporate.
    Q_INVOKABLE void fog();

signals:
    void doneChanged();
    void changeChanged();

private:
    void setChange(const Curve& change);

    HoverRule* m_hover;
    QSet<int> m_done;
    Curve m_change = translateChange();
};

} // namespace ormsel::boundaries
