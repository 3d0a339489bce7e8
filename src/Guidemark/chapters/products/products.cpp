#include "Guidemark/chapters/products/products.h"

#include "OrmselCore/text.h"
#include "OrmselUI/tokens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::products {

const Product* find(QStringView key)
{
    const auto found = std::find_if(kProducts.begin(), kProducts.end(), [&](const Product& p) { return p.key == key; });
    return found != kProducts.end() ? &*found : nullptr;
}

QColor accentColor(const Product& product)
{
    return product.accent ? colorHex(*product.accent) : Tokens::magma();
}

QColor textSafeColor(const Product& product)
{
    return product.textSafe ? colorHex(*product.textSafe) : Tokens::magma();
}

QString codeLine(const Product& product)
{
    if (!product.accent || !product.textSafe)
        return u"no accent decided \u00b7 using Magma until Talo picks"_s;
    return u"#"_s + text::hex6(*product.accent) + u" \u00b7 text-safe #"_s + text::hex6(*product.textSafe);
}

ProductView view(const Product& product)
{
    const bool accent = product.accent.has_value();
    return {product.key.toString(),
            product.name.toString(),
            product.what.toString(),
            accent,
            accent ? colorHex(*product.accent) : QColor(Qt::transparent),
            accentColor(product),
            textSafeColor(product),
            codeLine(product),
            u"Open "_s + product.name.toString()};
}

QVariantList Chapter::products()
{
    QVariantList rows;
    for (const Product& product : kProducts)
        rows << QVariant::fromValue(view(product));
    return rows;
}

ProductView Chapter::picked() const
{
    // Only `choose` writes the pick, always with a key of the table.
    const Product* product = find(m_pick);
    return view(product ? *product : kProducts.front());
}

void Chapter::choose(const QString& key)
{
    if (key == m_pick || !find(key))
        return;
    m_pick = key;
    emit pickChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Same roots."_s,
        u"Different directions."_s,
        u"Ormsel the company is not Ormsel the products, and neither is the people or characters inside them. The "
        u"parent has a strong personality. Each product inherits most of it and owns a little of its own."_s,
        u"35-signpost-impact"_s,
        u"Same roots."_s,
        u"Everything a product inherits, it inherits fully. Everything it owns, it owns inside its own walls. Magma and "
        u"the mushroom stay home."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Three layers."_s},
        SectionHead{u"02"_s, u"What is inherited, what is owned."_s},
        SectionHead{u"03"_s, u"A product wears its accent inside its own section."_s,
                    u"Pick one. The parent chrome stays Magma. Inside the product\u2019s own panel, the primary button and "
                    u"one word take the product\u2019s colour. Two products have no accent yet, and the page says so "
                    u"instead of inventing one."_s},
        SectionHead{u"04"_s, u"Talo, this chapter needs you for two things."_s},
    };
    return sections;
}

const std::array<Rule, 7>& inherit()
{
    static const std::array<Rule, 7> rows{{
        Rule{u"Voice"_s, u"Inherited. Direct, dry, written to a person. A product may be warmer. It may not be corporate."_s},
        Rule{u"Type"_s, u"Inherited. Google Sans, Square Peg, JetBrains Mono. No product gets its own face."_s},
        Rule{u"Buttons, forms, tables, panels"_s,
             u"Inherited. One system. A product accent may colour the primary button inside its own section."_s},
        Rule{u"The communication model"_s, u"Inherited. Four facts, one door, the tweet rule. Non-negotiable."_s},
        Rule{u"Magma"_s,
             u"Ormsel\u2019s. Parent chrome, the mark, the book. A product wears its own accent inside its own section "
             u"only."_s},
        Rule{u"The mushroom"_s,
             u"Ormsel\u2019s. Products may have a character of their own. It is never a mushroom, and it is never an "
             u"agent."_s},
        Rule{u"The name"_s, u"Owned. A product is \u201cTibbet\u201d, not \u201cOrmsel Tibbet\u201d, except in the lockup."_s},
    }};
    return rows;
}

const std::array<Rule, 2>& questions()
{
    static const std::array<Rule, 2> rows{{
        Rule{u"Cantrel and Kinnet have no accent."_s,
             u"The other six came from the old token file. Pick two, or tell me the rule that picks them."_s},
        Rule{u"Do products get characters?"_s,
             u"The brief says agents get presence not costumes. It says nothing about a product\u2019s own voice on its "
             u"own surfaces. Tibbet talking to a shop owner is not Claude talking to you."_s},
    }};
    return rows;
}

} // namespace ormsel::products
