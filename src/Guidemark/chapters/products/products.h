#pragma once

// Chapter 12, Products: the company is not its products. Three layers, what
// every product inherits and what it owns, a panel that dresses one picked
// product in its own accent while the parent chrome stays magma, and two
// open questions. The tables and the pick of one visit live here.

#include "Guidemark/shell/chapters.h"
#include "OrmselUI/curve.h"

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
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString text READ textText CONSTANT)
    Q_PROPERTY(bool root MEMBER root CONSTANT)

public:
    QStringView title;
    QStringView text;
    bool root;

    QString titleText() const { return title.toString(); }
    QString textText() const { return text.toString(); }
};
inline constexpr Node kCompany{u"Ormsel", u"the company. This book. Magma. The mushroom. The voice.", true};
// The second row, side by side.
inline constexpr std::array kBranches{
    Node{u"Products",
         u"Tibbet, Cantrel, Plaqo, Kinnet, IXO, Gleamor, Covrin, Outvox. Inherit the system. Own an accent and a "
         u"name.",
         false},
    Node{u"Characters",
         u"Whatever lives inside a product and talks to its users. Owned by the product. Never a mushroom. Never an "
         u"agent.",
         false},
};

// ---- section 02: inherited and owned --------------------------------------------------

const std::array<Rule, 7>& inherit();

// ---- section 03: the product panel ------------------------------------------------------

// A product has both colours or neither: its accent, and a darker variant
// of it that is safe for text. Both 0xRRGGBB.
struct Product {
    QStringView key;
    QStringView name;
    QStringView what;
    std::optional<quint32> accent;
    std::optional<quint32> textSafe;
};

// Tibbet and Outvox share one pair, and Covrin's two colours are one.
inline constexpr std::array<Product, 8> kProducts{{
    {u"tibbet", u"Tibbet", u"Customer relationships on WhatsApp. Campaigns, consent, loyalty, one story.", 0x22C55F,
     0x15803D},
    {u"cantrel", u"Cantrel", u"Voice AI infrastructure. Calls in, summaries out.", std::nullopt, std::nullopt},
    {u"plaqo", u"Plaqo", u"Wallet cards. Absorbed into Tibbet loyalty, later.", 0xFD8763, 0xB8452F},
    {u"kinnet", u"Kinnet", u"Shared knowledge, finally.", std::nullopt, std::nullopt},
    {u"ixo", u"Ormsel IXO", u"Performing arts, the heart. Proof first.", 0xE87461, 0xC0492F},
    {u"gleamor", u"Gleamor", u"Stage lighting, done properly.", 0x2563EB, 0x1D4ED8},
    {u"covrin", u"Covrin", u"Agreements that read like agreements.", 0x0F4C8A, 0x0F4C8A},
    {u"outvox", u"Outvox", u"The AI WhatsApp agent. Outbound, measured.", 0x22C55F, 0x15803D},
}};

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
    QML_ANONYMOUS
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
};
ProductView view(const Product& product);

// ---- section 04: open questions ------------------------------------------------------------

const std::array<Rule, 2>& questions();

// ---- for QML ----------------------------------------------------------------------------------

// One visit to the chapter: which product is picked. Every visit opens on Tibbet.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductsChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::products::Sections sections READ sections CONSTANT)
    Q_PROPERTY(ormsel::products::Node company READ company CONSTANT)
    Q_PROPERTY(QVariantList branches READ branches CONSTANT)
    Q_PROPERTY(QVariantList inherit READ inherit CONSTANT)
    Q_PROPERTY(QVariantList questions READ questions CONSTANT)
    // Every product in table order, for the picker's chips.
    Q_PROPERTY(QVariantList products READ products CONSTANT)

    Q_PROPERTY(QString pick READ pick NOTIFY pickChanged)
    Q_PROPERTY(ormsel::products::ProductView picked READ picked NOTIFY pickChanged)
    // How the chips and the panel follow a new pick.
    Q_PROPERTY(ormsel::Curve pickChange READ pickChange CONSTANT)

public:
    using QObject::QObject;

    static ChapterText text();
    static Sections sections();
    static Node company() { return kCompany; }
    static QVariantList branches() { return rowsForQml(kBranches); }
    static QVariantList inherit() { return rowsForQml(products::inherit()); }
    static QVariantList questions() { return rowsForQml(products::questions()); }
    static QVariantList products();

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
