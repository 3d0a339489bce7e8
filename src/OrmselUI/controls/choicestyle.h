#pragma once

// The look of a choice row's indicator: its circle or square is ringed in
// ink, and in the pale ring of the form controls when the row cannot be
// pressed. QML's OChoice feeds `disabled` in and binds its rings to `ring`.

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

QColor choiceRing(bool disabled);

class ChoiceStyle : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OChoiceStyle)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY changed)
    Q_PROPERTY(QColor ring READ ring NOTIFY changed)

public:
    enum class Kind { Radio, Checkbox };
    Q_ENUM(Kind)

    using QObject::QObject;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind)
    {
        if (kind == m_kind)
            return;
        m_kind = kind;
        emit kindChanged();
    }

    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled)
    {
        if (disabled == m_disabled)
            return;
        m_disabled = disabled;
        emit changed();
    }
    QColor ring() const { return choiceRing(m_disabled); }

signals:
    void kindChanged();
    void changed();

private:
    Kind m_kind = Kind::Radio;
    bool m_disabled = false;
};

} // namespace ormsel
