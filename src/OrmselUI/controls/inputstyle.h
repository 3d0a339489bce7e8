#pragma once

// The look of a single-line text field: a white box whose ring shows, first
// match wins, an error, keyboard focus, then the pointer; a rose halo while
// focused; a soft fill and a dashed ring when it only shows a value.
// QML's OTextField feeds its state in and binds its drawing to what comes out.

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

// The pale ring of a field under the pointer and of a choice that cannot be
// pressed: a grey those two views keep for themselves, outside the tokens.
inline constexpr quint32 kPaleRing = 0xC9CCD3;

struct InputState {
    bool readOnly = false;
    bool enabled = true; // where the field is placed; a read-only field is not disabled by it
    bool invalid = false;
    bool focused = false;
    bool hover = false;
};

QColor inputRing(const InputState& state);
QColor inputFill(const InputState& state);
QColor inputText(const InputState& state);

class InputStyle : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OInputStyle)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool invalid READ invalid WRITE setInvalid NOTIFY changed)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY changed)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY changed)
    Q_PROPERTY(QColor ring READ ring NOTIFY changed)
    Q_PROPERTY(QColor fill READ fill NOTIFY changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY changed)
    Q_PROPERTY(bool dashed READ readOnly NOTIFY changed)
    // The halo's line width: 6 centred on the outline, so 3 points show outside.
    Q_PROPERTY(double halo READ halo NOTIFY changed)
    // Whether the latest change was focus arriving or leaving, the one change
    // the ring animates; the pointer or an error changes it at once.
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged)

public:
    using QObject::QObject;

    bool readOnly() const { return m_state.readOnly; }
    void setReadOnly(bool v) { set(m_state.readOnly, v, false); }
    bool enabled() const { return m_state.enabled; }
    void setEnabled(bool v) { set(m_state.enabled, v, false); }
    bool invalid() const { return m_state.invalid; }
    void setInvalid(bool v) { set(m_state.invalid, v, false); }
    bool focused() const { return m_state.focused; }
    void setFocused(bool v) { set(m_state.focused, v, true); }
    bool hover() const { return m_state.hover; }
    void setHover(bool v) { set(m_state.hover, v, false); }

    QColor ring() const { return inputRing(m_state); }
    QColor fill() const { return inputFill(m_state); }
    QColor foreground() const { return inputText(m_state); }
    double halo() const { return m_state.focused ? 6 : 0; }
    bool animated() const { return m_animated; }

signals:
    // animatedChanged comes first, so a Behavior bound to `animated` knows before the ring changes.
    void animatedChanged();
    void changed();

private:
    void set(bool& field, bool value, bool animated)
    {
        if (field == value)
            return;
        field = value;
        if (animated != m_animated) {
            m_animated = animated;
            emit animatedChanged();
        }
        emit changed();
    }

    InputState m_state;
    bool m_animated = false;
};

} // namespace ormsel
