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

} // namespace ormsel::products
