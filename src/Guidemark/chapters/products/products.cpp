#include "Guidemark/chapters/products/products.h"

#include "OrmselCore/text.h"
#include "OrmselUI/design/tokens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::products {

const Layers& layers()
{
    static const Layers layers{
        Node{u"Ormsel"_s, u"the company. This book. Magma. The mushroom. The voice."_s, true},
        // The second row, side by side.
        Node{u"Products"_s,
             u"Tibbet, Cantrel, Plaqo, Kinnet, IXO, Gleamor, Covrin, Outvox. Inherit the system. Own an accent and a "
             u"name."_s,
             false},
        Node{u"Characters"_s,
             u"Whatever lives inside a product and talks to its users. Owned by the product. Never a mushroom. Never "
             u"an agent."_s,
             false},
    };
    return layers;
}

const std::array<Product, 8>& everyProduct()
{
    static const std::array<Product, 8> products{
        Product{u"tibbet"_s, u"Tibbet"_s,
                u"Customer relationships on WhatsApp. Campaigns, consent, loyalty, one story."_s, 0x22C55F, 0x15803D},
        Product{u"cantrel"_s, u"Cantrel"_s, u"Voice AI infrastructure. Calls in, summaries out."_s, std::nullopt,
                std::nullopt},
        Product{u"plaqo"_s, u"Plaqo"_s, u"Wallet cards. Absorbed into Tibbet loyalty, later."_s, 0xFD8763, 0xB8452F},
        Product{u"kinnet"_s, u"Kinnet"_s, u"Shared knowledge, finally."_s, std::nullopt, std::nullopt},
        Product{u"ixo"_s, u"Ormsel IXO"_s, u"Performing arts, the heart. Proof first."_s, 0xE87461, 0xC0492F},
        Product{u"gleamor"_s, u"Gleamor"_s, u"Stage lighting, done properly."_s, 0x2563EB, 0x1D4ED8},
        Product{u"covrin"_s, u"Covrin"_s, u"Agreements that read like agreements."_s, 0x0F4C8A, 0x0F4C8A},
        Product{u"outvox"_s, u"Outvox"_s, u"The AI WhatsApp agent. Outbound, measured."_s, 0x22C55F, 0x15803D},
    };
    return products;
}

const Words& words()
{
    static const Words words{
        u"Ormsel"_s,
        u"Home"_s,
        u"Account"_s,
        u"Three things need you "_s,
        u"today"_s,
        u"."_s,
        u"Send Feedback"_s,
        u"magma stays in the chrome."_s,
    };
    return words;
}

const Product* find(QStringView key)
{
    const auto& products = everyProduct();
    const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.key == key; });
    return found != products.end() ? &*found : nullptr;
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
    return {product.key,
            product.name,
            product.what,
            accent,
            accent ? colorHex(*product.accent) : QColor(Qt::transparent),
            accentColor(product),
            textSafeColor(product),
            codeLine(product),
            u"Open "_s + product.name};
}

QVariantList Chapter::products()
{
    QVariantList rows;
    for (const Product& product : everyProduct())
        rows << QVariant::fromValue(view(product));
    return rows;
}

ProductView Chapter::picked() const
{
    // Only `choose` writes the pick, always with a key of the table.
    const Product* product = find(m_pick);
    return view(product ? *product : everyProduct().front());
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
