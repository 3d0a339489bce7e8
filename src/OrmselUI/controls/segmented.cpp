#include "OrmselUI/controls/segmented.h"

using namespace Qt::StringLiterals;

namespace ormsel {

template <class Change>
void SegmentedGlide::changeGlide(Change&& change)
{
    const bool reporting = m_reporting;
    const bool glided = glides();
    change();
    if (m_reporting != reporting || glides() != glided)
        emit glideChanged();
}

QVariant optionValue(const QVariant& option)
{
    if (option.metaType() == QMetaType::fromType<SegmentOption>())
        return option.value<SegmentOption>().value;
    return option.toMap().value(u"value"_s);
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    const auto enumeration = [](const QVariant& v) { return v.metaType().flags().testFlag(QMetaType::IsEnumeration); };
    if (!enumeration(a) && !enumeration(b))
        return a == b;
    bool numberA = false, numberB = false;
    const int caseA = a.toInt(&numberA), caseB = b.toInt(&numberB);
    return numberA && numberB && caseA == caseB;
}

void SegmentedGlide::setOptions(const QVariantList& options)
{
    if (options == m_options)
        return;
    m_options = options;
    emit optionsChanged();
    locate();
}

void SegmentedGlide::setSelection(const QVariant& selection)
{
    // Whatever writes the selection while no tap reports, writes it from outside.
    if (!m_reporting)
        changeGlide([this] { m_tapped = false; });
    if (selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
    locate();
}

void SegmentedGlide::setSettling(bool settling)
{
    if (settling == m_settling)
        return;
    changeGlide([&] { m_settling = settling; });
    emit settlingChanged();
}

void SegmentedGlide::choose(const QVariant& value)
{
    // From no pill at all there is nothing to glide from: the pill just appears.
    changeGlide([this] { m_reporting = m_tapped = m_current >= 0; });
    emit chosen(value);
    changeGlide([this] { m_reporting = false; });
}

void SegmentedGlide::locate()
{
    int current = -1;
    for (int i = 0; i < m_options.size(); ++i) {
        if (sameValue(optionValue(m_options.at(i)), m_selection)) {
            current = i;
            break;
        }
    }
    if (current == m_current)
        return;
    m_current = current;
    emit currentChanged();
}

} // namespace ormsel
