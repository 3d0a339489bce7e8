#pragma once

// The look of the book's action buttons: three kinds, on paper or on ink.
// QML's OButton feeds its state in (kind, ink ground, hover, enabled, pressed)
// and binds its fill, border, text colour and lift to what comes out.

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

// A border in the clear colour is no border.
struct ButtonColors {
    QColor foreground;
    QColor rest;
    QColor hover;
    QColor border;
};

class ButtonStyle : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OButtonStyle)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(bool ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY changed)
    Q_PROPERTY(QColor fill READ fill NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(bool lifted READ lifted NOTIFY changed)
    // Whether the latest change came from the pointer: only entering and
    // leaving animate; a press, a new kind or a new ground take effect at once.
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged)

public:
    // The ghost kind is solid: ink on paper, white on ink.
    enum class Kind { Primary, Secondary, Ghost };
    Q_ENUM(Kind)

    using QObject::QObject;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    // On an ink ground (QML reads `onInk` as a signal handler, hence the shorter name).
    bool ink() const { return m_ink; }
    void setInk(bool ink) { set(m_ink, ink, false); }
    bool hover() const { return m_hover; }
    void setHover(bool hover) { set(m_hover, hover, true); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { set(m_enabled, enabled, false); }
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed) { set(m_pressed, pressed, false); }

    QColor foreground() const;
    // The fill follows the pointer even on a disabled button; only the lift asks for enabled.
    QColor fill() const;
    QColor border() const;
    // One point up under the pointer; a press sets it back down.
    bool lifted() const { return m_hover && m_enabled && !m_pressed; }
    bool animated() const { return m_animated; }

signals:
    // animatedChanged comes first, so a Behavior bound to `animated` knows before the colours change.
    void animatedChanged();
    void changed();

private:
    void set(bool& field, bool value, bool animated);
    void setAnimated(bool animated);

    Kind m_kind = Kind::Primary;
    bool m_ink = false;
    bool m_hover = false;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_animated = false;
};

using ButtonKind = ButtonStyle::Kind;

ButtonColors buttonColors(ButtonKind kind, bool onInk);

// A row of actions leads with the one we expect: the first is primary, the
// others secondary.
ButtonKind actionKind(qsizetype position);

} // namespace ormsel
