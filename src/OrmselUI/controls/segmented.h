#pragma once

// What OSegmented's pill does: which cell the selection is in, and whether the
// pill glides there or stands there at once. A tap glides it to the tapped
// cell; a selection changed from outside moves it at once, even in the middle
// of a glide; and from no pill at all a tap just shows it, with nothing to
// glide from.
//
//   SegmentedGlide {
//       id: glide
//       options: segmented.options; selection: segmented.selection
//       settling: pillX.running || pillWidth.running
//       onChosen: value => segmented.selected(value)
//   }
//   OSpringValue { id: pillX; enabled: glide.glides; target: … }

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace ormsel {

// One cell of a segmented control: the value it stands for (a case of an
// enumeration, or a text) and its label. QML may also give plain objects with
// the same two properties.
struct SegmentOption {
    Q_GADGET
    QML_VALUE_TYPE(segmentOption)
    Q_PROPERTY(QVariant value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)

public:
    QVariant value;
    QString label;

    friend bool operator==(const SegmentOption&, const SegmentOption&) = default;
};

// The value an option stands for, whether it came as a SegmentOption or as a
// plain object from QML.
QVariant optionValue(const QVariant& option);

// Whether a selection is an option's value. QML hands a case of an
// enumeration over as its number, which names the same case.
bool sameValue(const QVariant& a, const QVariant& b);

class SegmentedGlide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{value, label}, …] in display order.
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)
    // The pill is still on its way to its cell.
    Q_PROPERTY(bool settling READ settling WRITE setSettling NOTIFY settlingChanged)
    // The cell of the selection, or -1 when no option has that value.
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    // A tap is reporting its value: what the caller writes back now came from the tap.
    Q_PROPERTY(bool reporting READ reporting NOTIFY glideChanged)
    // The pill follows its cell with the spring; otherwise it stands there at once.
    Q_PROPERTY(bool glides READ glides NOTIFY glideChanged)

public:
    using QObject::QObject;

    const QVariantList& options() const { return m_options; }
    void setOptions(const QVariantList& options);
    const QVariant& selection() const { return m_selection; }
    void setSelection(const QVariant& selection);
    bool settling() const { return m_settling; }
    void setSettling(bool settling);

    int current() const { return m_current; }
    bool reporting() const { return m_reporting; }
    bool glides() const { return m_reporting || (m_tapped && m_settling); }

    // A tap on the cell of `value`: reports it through `chosen`, for the
    // caller to write back into the selection.
    Q_INVOKABLE void choose(const QVariant& value);

signals:
    void optionsChanged();
    void selectionChanged();
    void currentChanged();
    void settlingChanged();
    // Only when `reporting` or `glides` really change: the pill's springs
    // stop when they are told not to glide, and that stop comes back here as
    // `settling`.
    void glideChanged();
    void chosen(const QVariant& value);

private:
    void locate();
    template <class Change>
    void changeGlide(Change&& change);

    QVariantList m_options;
    QVariant m_selection;
    int m_current = -1;
    bool m_settling = false;
    bool m_reporting = false;
    // The pill's motion came from a tap; a change from outside ends that.
    bool m_tapped = false;
};

} // namespace ormsel
