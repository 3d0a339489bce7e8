#include "Guidemark/shell/kit/sharerow.h"

#include "OrmselCore/room.h"

#include <algorithm>
#include <numeric>

namespace ormsel {

QList<qreal> shareWidth(const QList<qreal>& ideal, const QList<qreal>& least, qreal available)
{
    const qsizetype n = ideal.size();
    QList<qreal> want(n), floor(n);
    for (qsizetype i = 0; i < n; ++i) {
        floor[i] = finiteRoom(least.value(i));
        want[i] = std::max(finiteRoom(ideal[i]), floor[i]);
    }
    available = finiteRoom(available);
    auto widthsAt = [&](qreal cap) {
        QList<qreal> widths(n);
        for (qsizetype i = 0; i < n; ++i)
            widths[i] = std::min(want[i], std::max(floor[i], cap));
        return widths;
    };
    auto total = [](const QList<qreal>& widths) { return std::accumulate(widths.begin(), widths.end(), qreal(0)); };

    if (total(want) <= available)
        return want;
    if (total(floor) >= available)
        return floor;
    // The total grows with the cap, and a cap as wide as the whole row already
    // fills it, however far beyond it the widest ideal lies; so a few halvings
    // from there find the cap that fills the row to well under a hundredth of
    // a point.
    const qreal most = *std::max_element(want.begin(), want.end());
    qreal low = 0, high = std::min(most, available);
    for (int step = 0; step < 60; ++step) {
        const qreal cap = (low + high) / 2;
        (total(widthsAt(cap)) > available ? high : low) = cap;
    }
    return widthsAt(low);
}

void ShareRowAttached::setLeast(qreal least)
{
    if (least == m_least)
        return;
    m_least = least;
    emit leastChanged();
    // The attachee is an item of the row, or about to be one.
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        if (auto* row = qobject_cast<ShareRow*>(item->parentItem()))
            row->polish();
}

void ShareRow::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

void ShareRow::itemChange(ItemChange change, const ItemChangeData& data)
{
    // The row gives each item its width, so what an item wants is its implicit width.
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    ChildLayout::itemChange(change, data);
}

void ShareRow::relayout()
{
    const QList<QQuickItem*> row = subviews();
    QList<qreal> ideal, least;
    for (QQuickItem* item : row) {
        ideal << item->implicitWidth();
        const auto* attached = qobject_cast<ShareRowAttached*>(qmlAttachedPropertiesObject<ShareRow>(item, false));
        least << (attached ? attached->least() : 0);
    }
    const qreal gaps = row.isEmpty() ? 0 : m_spacing * qreal(row.size() - 1);
    const qreal wanted = std::accumulate(ideal.begin(), ideal.end(), gaps);
    const QList<qreal> widths = shareWidth(ideal, least, (widthValid() ? width() : wanted) - gaps);

    qreal x = 0, tallest = 0;
    for (qsizetype i = 0; i < row.size(); ++i) {
        row[i]->setPosition({x, 0});
        row[i]->setWidth(widths[i]);
        x += widths[i] + m_spacing;
        tallest = std::max(tallest, row[i]->height());
    }
    setImplicitSize(wanted, tallest);
}

} // namespace ormsel
