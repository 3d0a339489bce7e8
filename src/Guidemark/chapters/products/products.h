#pragma once

// Chapter 12, Products: the company is not its products. Three layers, what
// every product inherits and what it owns, a panel that dresses one picked
// product in its own accent while the parent chrome stays magma, and two
// open questions. The tables and the pick of one visit live here.

#include "Guidemark/shell/kit/chapters.h"
#include "OrmselUI/design/curve.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::products {

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead layers MEMBER layers CONSTANT)
    Q_PROPERTY(ormsel::SectionHead inherit MEMBER inherit CONSTANT)
    Q_PROPERTY(ormsel::SectionHead panel MEMBER panel CONSTANT)
    Q_PROPERTY(ormsel::SectionHead questions MEMBER questions CONSTANT)

public:
    SectionHead layers;
    SectionHead inherit;
    SectionHead panel;
    SectionHead questions;
};

// ---- section 01: three layers -------------------------------------------------------

// One box of the diagram; the root box is drawn on ink.
struct Node {
    Q_GADGET
    QML_VALUE_TYPE(productsNode)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool root MEMBER root CONSTANT)

public:
    QString title;
    QString text;
    bool root = false;

    friend bool operator==(const Node&, const Node&) = default;
};

// The diagram: the company over the two layers side by side.
struct Layers {
    Q_GADGET
    QML_VALUE_TYPE(productsLayers)
    Q_PROPERTY(ormsel::products::Node company MEMBER company CONSTANT)
    Q_PROPERTY(ormsel::products::Node products MEMBER products CONSTANT)
    Q_PROPERTY(ormsel::products::Node characters MEMBER characters CONSTANT)

public:
    Node company;
    Node products;
    Node characters;

    friend bool operator==(const Layers&, const Layers&) = default;
};
const Layers& layers();

// ---- section 02: inherited and owned --------------------------------------------------

const std::array<Rule, 7>& inherit();

// ---- section 03: the product panel ------------------------------------------------------

// A product has both colours or neither: its accent, and a darker variant
// of it that is safe for text. Both 0xRRGGBB.
struct Product {
    QString key;
    QString name;
    QString what;
    std::optional<quint32> accent;
    std::optional<quint32> textSafe;
};

// Tibbet and Outvox share one pair, and Covrin's two colours are one.
const std::array<Product, 8>& everyProduct();

// The product each visit opens on.
inline constexpr QStringView kFirstPick = u"tibbet";

// The first product whose key is `key`, in table order, or none.
const Product* find(QStringView key);

// The colours the panel dresses a product in; magma for a product without an accent.
QColor accentColor(const Product& product);
QColor textSafeColor(const Product& product);
// The line beside the product's name: its two codes, or why it has none.
QString codeLine(const Product& product);

// A product as the picker and the panel draw it.
struct ProductView {
    Q_GADGET
    QML_VALUE_TYPE(productsView)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString what MEMBER what CONSTANT)
    Q_PROPERTY(bool hasAccent MEMBER hasAccent CONSTANT)
    // The chip's dot: the product's own accent, clear without one.
    Q_PROPERTY(QColor dot MEMBER dot CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor textSafe MEMBER textSafe CONSTANT)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString open MEMBER open CONSTANT)

public:
    QString key;
    QString name;
    QString what;
    bool hasAccent = false;
    QColor dot;
    QColor accent;
    QColor textSafe;
    QString code;
    QString open; // the Open button's label

    friend bool operator==(const ProductView&, const ProductView&) = default;
};
ProductView view(const Product& product);

// The words of the panel's mock product and of the note under it.
struct Words {
    Q_GADGET
    QML_VALUE_TYPE(productsWords)
    Q_PROPERTY(QString parent MEMBER parent CONSTANT)
    Q_PROPERTY(QString home MEMBER home CONSTANT)
    Q_PROPERTY(QString account MEMBER account CONSTANT)
    Q_PROPERTY(QString needsYou MEMBER needsYou CONSTANT)
    Q_PROPERTY(QString today MEMBER today CONSTANT)
    Q_PROPERTY(QString end MEMBER end CONSTANT)
    Q_PROPERTY(QString feedback MEMBER feedback CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)

public:
    QString parent;
    QString home;
    QString account;
    QString needsYou; // before the word in the product's colour
    QString today;
    QString end;
    QString feedback;
    QString note;

    friend bool operator==(const Words&, const Words&) = default;
};
const Words& words();

// ---- section 04: open questions ------------------------------------------------------------

const std::array<Rule, 2>& questions();

// ---- for QML ----------------------------------------------------------------------------------

// One visit to the chapter: which product is picked. Every visit opens on Tibbet.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductsChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::products::Sections sections READ sections CONSTANT)
    Q_PROPERTY(ormsel::products::Layers layers READ layersForQml CONSTANT)
    Q_PROPERTY(QVariantList inherit READ inherit CONSTANT)
    Q_PROPERTY(QVariantList questions READ questions CONSTANT)
    // Every product in table order, for the picker's chips.
    Q_PROPERTY(QVariantList products READ products CONSTANT)
    Q_PROPERTY(ormsel::products::Words words READ wordsForQml CONSTANT)

    Q_PROPERTY(QString pick READ pick NOTIFY pickChanged)
    Q_PROPERTY(ormsel::products::ProductView picked READ picked NOTIFY pickChanged)
    // How the chips and the panel follow a new pick.
    Q_PROPERTY(ormsel::Curve pickChange READ pickChange CONSTANT)

public:
    using QObject::QObject;

    static ChapterText text();
    static Sections sections();
    static Layers layersForQml() { return layers(); }
    static QVariantList inherit() { return rowsForQml(products::inherit()); }
    static QVariantList questions() { return rowsForQml(products::questions()); }
    static QVariantList products();
    static Words wordsForQml() { return words(); }

    QString pick() const { return m_pick; }
    ProductView picked() const;
    static Curve pickChange() { return Curve::house(); }

    // A chip: picks the product of `key`. The product already picked, or a
    // key of no product, changes nothing.
    Q_INVOKABLE void choose(const QString& key);

signals:
    void pickChanged();

private:
    QString m_pick = kFirstPick.toString();
};

} // namespace ormsel::products
