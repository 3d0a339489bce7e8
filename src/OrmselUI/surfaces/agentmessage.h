#pragma once

// The card of one message from an agent: the tile, a header with name, code
// and time, the body, the actions, a handwritten aside and a rubber stamp.
// QML's OAgentMessage draws it; AgentMessageLook decides what it shows: the
// ground by vendor, the buttons, whether an action may act, and when the
// stamp lands.

#include "OrmselCore/vocabulary.h"
#include "OrmselUI/controls/buttonstyle.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

namespace ormsel {

// One button under the message. A card tells its actions apart by their
// labels, so the labels of one card differ.
struct MessageAction {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool primary MEMBER primary CONSTANT)
    Q_PROPERTY(bool disabled MEMBER disabled CONSTANT)
    Q_PROPERTY(ormsel::ButtonStyle::Kind kind READ kind CONSTANT)

public:
    QString label;
    bool primary = false;
    bool disabled = false;

    // The action says which it is: primary when it asks to be, else secondary.
    ButtonKind kind() const { return primary ? ButtonKind::Primary : ButtonKind::Secondary; }

    friend bool operator==(const MessageAction&, const MessageAction&) = default;
};

// The actions as QML writes them, {label, primary, disabled} with the flags
// false unless given, in order. An entry without a label is left out, and so
// is a label that came before: both are named in `refused`.
QList<MessageAction> messageActions(const QVariantList& entries, QStringList* refused = nullptr);

// The system's own messages sit on rose, everyone else's on soft grey.
QColor messageGround(Vendor vendor);

class AgentMessageLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ormsel::VendorWords::Vendor vendor READ vendor WRITE setVendor NOTIFY vendorChanged)
    Q_PROPERTY(QColor ground READ ground NOTIFY vendorChanged)
    // What the caller hands in, and the buttons that come of it.
    Q_PROPERTY(QVariantList actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY actionsChanged)
    // Absent while undefined or null.
    Q_PROPERTY(QVariant aside READ aside WRITE setAside NOTIFY asideChanged)
    Q_PROPERTY(bool hasAside READ hasAside NOTIFY asideChanged)
    Q_PROPERTY(QVariant stamp READ stamp WRITE setStamp NOTIFY stampChanged)
    Q_PROPERTY(bool hasStamp READ hasStamp NOTIFY stampChanged)
    // Whether the stamp has landed. It belongs to the card: once true it stays
    // true, whatever word the stamp shows later.
    Q_PROPERTY(bool stamped READ stamped NOTIFY stampedChanged)

public:
    using QObject::QObject;

    Vendor vendor() const { return m_vendor; }
    void setVendor(Vendor vendor);
    QColor ground() const { return messageGround(m_vendor); }

    QVariantList actions() const { return m_entries; }
    void setActions(const QVariantList& entries);
    QVariantList buttons() const;

    QVariant aside() const { return m_aside ? QVariant(*m_aside) : QVariant(); }
    void setAside(const QVariant& aside);
    bool hasAside() const { return m_aside.has_value(); }
    QVariant stamp() const { return m_stamp ? QVariant(*m_stamp) : QVariant(); }
    void setStamp(const QVariant& stamp);
    bool hasStamp() const { return m_stamp.has_value(); }

    bool stamped() const { return m_stamped; }

    // A button was pressed: `acted` with its label, unless the action is
    // disabled or not one of the card's.
    Q_INVOKABLE void press(const QString& label);
    // The stamp is shown: it lands, the first time only.
    Q_INVOKABLE void land();

signals:
    void vendorChanged();
    void actionsChanged();
    void asideChanged();
    void stampChanged();
    void stampedChanged();
    void acted(const QString& label);

private:
    Vendor m_vendor = Vendor::Other;
    QVariantList m_entries;
    QList<MessageAction> m_actions;
    std::optional<QString> m_aside;
    std::optional<QString> m_stamp;
    bool m_stamped = false;
};

} // namespace ormsel
