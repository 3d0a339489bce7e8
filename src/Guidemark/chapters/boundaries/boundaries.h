#pragma once

// Chapter 05, Boundaries: what the voice will not do. Eight things the brand
// must never sound like, each revealing its replacement under the pointer; a
// translator that turns six corporate sentences into plain ones, one click
// each, and clouds them all again; eight things the company refuses to
// build; four situations in which the humour stays home. The content and the
// state of one visit live here; Boundaries.qml lays them out. Nothing in this
// chapter talks to the store.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/controls/hoverrule.h"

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

// ---- section 01: not this ------------------------------------------------------

// A temptation, struck through, and what the brand is instead.
struct NotThis {
    Q_GADGET
    QML_VALUE_TYPE(notThisWord)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString instead MEMBER instead CONSTANT)

public:
    QString label;
    QString instead;

    friend bool operator==(const NotThis&, const NotThis&) = default;
};
const std::array<NotThis, 8>& notThis();

// ---- section 02: the translator --------------------------------------------------

// A sentence of corporate speak, and what it means.
const std::array<PlainWords, 6>& translations();

// A row of the translator: its sentence, what it means, and whether it has
// turned plain.
struct Translation {
    Q_GADGET
    QML_VALUE_TYPE(boundariesTranslation)
    Q_PROPERTY(QString corporate MEMBER corporate CONSTANT)
    Q_PROPERTY(QString plain MEMBER plain CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)

public:
    QString corporate;
    QString plain;
    bool done = false;

    friend bool operator==(const Translation&, const Translation&) = default;
};

// How a row turns plain (a spring) and how "Fog It Up Again" clouds them all
// (the toolkit's default curve).
Curve translateChange();
Curve fogChange();

// ---- section 03: refusals ----------------------------------------------------------

const std::array<Rule, 8>& refusals();

// ---- section 04: where the humour stays home ------------------------------------

// Drawn as ink panels: a name over its line.
const std::array<Rule, 4>& humourStaysHome();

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
    // The translator's rows as `translation` rows, each done once it is translated.
    Q_PROPERTY(ormsel::RowModel* translations READ translationsForQml CONSTANT)
    Q_PROPERTY(QVariantList refusals READ refusals CONSTANT)
    Q_PROPERTY(QVariantList humour READ humour CONSTANT)
    // The label of the button that clouds every row again.
    Q_PROPERTY(QString fogLabel READ fogLabel CONSTANT)

    // The not-this cell under the pointer, by position.
    Q_PROPERTY(ormsel::HoverRule* hover READ hover CONSTANT)
    // How the latest change of a translator row animates.
    Q_PROPERTY(ormsel::Curve change READ change NOTIFY changeChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();
    static QVariantList notThis() { return rowsForQml(boundaries::notThis()); }
    RowModel* translationsForQml() const { return m_translations; }
    static QVariantList refusals() { return rowsForQml(boundaries::refusals()); }
    static QVariantList humour() { return rowsForQml(boundaries::humourStaysHome()); }
    static QString fogLabel();

    HoverRule* hover() const { return m_hover; }

    const QSet<int>& done() const { return m_done; }
    // Per row of the translator, whether it is translated.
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
    void showTranslations();

    HoverRule* m_hover;
    RowModel* m_translations;
    QSet<int> m_done;
    Curve m_change = translateChange();
};

} // namespace ormsel::boundaries
