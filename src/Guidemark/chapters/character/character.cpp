#include "Guidemark/chapters/character/character.h"

#include "OrmselCore/room.h"
#include "OrmselUI/styledruns.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::character {

QString statement()
{
    return styledRuns({Run{kPolished.toString() + u'\n'}, Run{kSmirk.toString(), false, Tokens::magma()}});
}

QColor Trait::fill() const
{
    return traitFill(name);
}

QColor traitFill(QStringView name)
{
    return name == u"Corporate" ? Tokens::error() : Tokens::ink();
}

Growth traitGrowth(Motion motion, int row)
{
    if (motion == Motion::Static)
        return {0, Curve::instant()};
    return {0.08 * row, Curve::spring(0.8, 0.85)};
}

std::optional<Room> roomFor(QStringView key)
{
    const auto found = std::find_if(kRooms.begin(), kRooms.end(), [key](const Room& room) { return room.key == key; });
    return found == kRooms.end() ? std::nullopt : std::optional(*found);
}

Curve pickChange()
{
    return Curve::house();
}

QList<qreal> ratioWidths(qreal width, const QList<qreal>& needs)
{
    QList<qreal> least;
    for (qreal need : needs)
        least << std::max(kSegmentMinimum, need);
    QList<qreal> widths;
    qreal left = finiteRoom(width) - kSegmentSpacing * qreal(std::max<qsizetype>(0, needs.size() - 1));
    for (qsizetype i = 0; i < least.size(); ++i) {
        qreal after = 0;
        for (qsizetype j = i + 1; j < least.size(); ++j)
            after += least[j];
        const qreal take = std::max(least[i], left - after);
        widths << take;
        left -= take;
    }
    return widths;
}

Chapter::Chapter(QObject* parent) : QObject(parent) {}

void Chapter::setMotion(Motion motion)
{
    if (motion == m_motion)
        return;
    m_motion = motion;
    emit motionChanged();
}

QVariantList Chapter::growth() const
{
    QVariantList rows;
    for (int row = 0; row < int(kTraits.size()); ++row)
        rows << QVariant::fromValue(traitGrowth(m_motion, row));
    return rows;
}

void Chapter::grow()
{
    if (m_grown)
        return;
    m_grown = true;
    emit grownChanged();
}

QVariantList Chapter::shown() const
{
    const std::optional<Room> room = roomFor(m_room);
    return room ? QVariantList{QVariant::fromValue(*room)} : QVariantList{};
}

void Chapter::pick(const QString& key)
{
    if (key == m_room)
        return;
    m_room = key;
    m_change = pickChange();
    emit roomChanged();
}

} // namespace ormsel::character
