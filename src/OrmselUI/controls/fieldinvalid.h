#pragma once

// Whether the form field around an item shows an error. OField sets it on
// what it frames; anything below reads it (the text field draws its ring
// red), the way an inherited setting flows down the item tree:
//
//   Item { OFieldInvalid.value: true;  OTextField {} }   // the field sees true
//
// An item that sets the value itself overrides what it would inherit, for
// itself and everything below it. Unset anywhere above, the value is false.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QQuickItem;

namespace ormsel {

class FieldInvalidAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool value READ value WRITE setValue RESET reset NOTIFY valueChanged)

public:
    explicit FieldInvalidAttached(QObject* attachee);

    bool value() const { return m_value; }
    void setValue(bool value);
    // Inherit again from above.
    void reset();

signals:
    void valueChanged();

private:
    static FieldInvalidAttached* of(QObject* object);
    // Recomputes the value from its own setting or from above; tells those below when it changed.
    void resolve();
    static void propagate(QQuickItem* from);

    QPointer<QQuickItem> m_item;
    bool m_set = false;
    bool m_own = false;
    bool m_value = false;
};

class FieldInvalid : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OFieldInvalid)
    QML_UNCREATABLE("OFieldInvalid is an attached property: OFieldInvalid.value")
    QML_ATTACHED(ormsel::FieldInvalidAttached)

public:
    static FieldInvalidAttached* qmlAttachedProperties(QObject* object) { return new FieldInvalidAttached(object); }
};

} // namespace ormsel
