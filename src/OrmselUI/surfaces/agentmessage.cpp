/*
 * Turns the action entries QML hands in into a list of unique, labelled buttons, and keeps the
 * state of one message card. `messageActions` does the conversion and reports what it dropped.
 * `AgentMessageLook` stores the raw entries, rebuilds its buttons from them and warns about each
 * refusal. `press` and `land` answer the view's events.
 */
#include "OrmselUI/surfaces/agentmessage.h"

#include "OrmselUI/controls/origin.h"
#include "OrmselUI/design/tokens.h"

#include <QQmlInfo>

namespace ormsel {

QList<MessageAction> messageActions(const QVariantList& entries, QStringList* refused)
{
    QList<MessageAction> actions;
    QStringList labels;
    for (const QVariant& entry : entries) {
        MessageAction action;
        // An entry that is already a MessageAction gadget is taken whole, flags included. Anything
        // else is read as a map, and a missing flag reads as false.
        if (entry.metaType() == QMetaType::fromType<MessageAction>()) {
            action = entry.value<MessageAction>();
        } else {
            const QVariantMap fields = entry.toMap();
            const QVariant label = fields.value(QStringLiteral("label"));
            if (!label.isValid() || label.isNull()) {
                // A null QString stands for "no label", so `setActions` can tell this case apart
                // from a repeated label.
                if (refused)
                    *refused << QString();
                continue;
            }
            action = {label.toString(), fields.value(QStringLiteral("primary")).toBool(),
                      fields.value(QStringLiteral("disabled")).toBool()};
        }
        // A second action of the same label would share the first one's
        // identity: a press could not say which of the two it meant.
        if (labels.contains(action.label)) {
            if (refused)
                *refused << action.label;
            continue;
        }
        labels << action.label;
        actions << action;
    }
    return actions;
}

QColor messageGround(Vendor vendor)
{
    return vendor == Vendor::Ormsel ? Tokens::rose() : Tokens::soft();
}

void AgentMessageLook::setVendor(Vendor vendor)
{
    if (vendor == m_vendor)
        return;
    m_vendor = vendor;
    emit vendorChanged();
}

void AgentMessageLook::setActions(const QVariantList& entries)
{
    // An equal list returns early, so QML re-assigning the same entries neither warns again nor
    // emits `actionsChanged`.
    if (entries == m_entries)
        return;
    m_entries = entries;
    QStringList refused;
    m_actions = messageActions(entries, &refused);
    // For example, entries [{label:"Yes"}, {label:"Yes"}, {}] give a single "Yes" button.
    // `refused` is then ["Yes", null], which produces two warnings in that order.
    for (const QString& label : std::as_const(refused)) {
        if (label.isNull())
            qmlWarning(this) << "an action without a label is left out";
        else
            qmlWarning(this) << "a second action labelled \"" << label << "\" is left out: labels must differ";
    }
    emit actionsChanged();
}

QVariantList AgentMessageLook::buttons() const
{
    QVariantList list;
    list.reserve(m_actions.size());
    for (const MessageAction& action : m_actions)
        list << QVariant::fromValue(action);
    return list;
}

void AgentMessageLook::setAside(const QVariant& aside)
{
    const auto text = optionalText(aside);
    if (text == m_aside)
        return;
    m_aside = text;
    emit asideChanged();
}

void AgentMessageLook::setStamp(const QVariant& stamp)
{
    const auto text = optionalText(stamp);
    if (text == m_stamp)
        return;
    m_stamp = text;
    emit stampChanged();
}

void AgentMessageLook::press(const QString& label)
{
    // Labels are unique after `messageActions`, so the first match is the only one. A disabled
    // match swallows the press, and an unknown label does nothing.
    for (const MessageAction& action : std::as_const(m_actions)) {
        if (action.label == label) {
            if (!action.disabled)
                emit acted(label);
            return;
        }
    }
}

void AgentMessageLook::land()
{
    // Once set, `m_stamped` is never cleared here, so `stampedChanged` fires at most once per
    // card.
    if (m_stamped)
        return;
    m_stamped = true;
    emit stampedChanged();
}

} // namespace ormsel
