#pragma once

// The card that stands in for content in one of five states. QML's
// OStateBlock draws it; StateBlockLook decides what a state shows (its dot,
// its label, its border, the illustration at the corner) and when the
// loading dot pulses.

#include "OrmselCore/vocabulary.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

namespace ormsel {

// A state's dot, and the illustration peeking in at its corner (none for an error).
struct StateLook {
    QRgb dot;
    QStringView art;
};

class StateBlockLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // The state's word, which the card shows as its label.
    Q_PROPERTY(QString label READ label NOTIFY kindChanged)
    Q_PROPERTY(QColor dot READ dot NOTIFY kindChanged)
    Q_PROPERTY(QColor border READ border NOTIFY kindChanged)
    // The illustration's name, "" for none.
    Q_PROPERTY(QString art READ art NOTIFY kindChanged)
    // Absent while undefined or null.
    Q_PROPERTY(QVariant detail READ detail WRITE setDetail NOTIFY detailChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    // Whether the dot follows the pulse: the block is loading now, and was
    // loading when it was shown.
    Q_PROPERTY(bool pulses READ pulses NOTIFY pulsesChanged)

public:
    enum class Kind { Empty, Loading, Success, Error, Maintenance };
    Q_ENUM(Kind)

    using QObject::QObject;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QString label() const;
    QColor dot() const;
    QColor border() const;
    QString art() const;

    QVariant detail() const { return m_detail ? QVariant(*m_detail) : QVariant(); }
    void setDetail(const QVariant& detail);
    bool hasDetail() const { return m_detail.has_value(); }

    bool pulses() const { return m_pulse && m_kind == Kind::Loading; }

    // The block is shown: the first time, a loading block starts its pulse.
    // A kind that turns to loading afterwards does not, whether the block was
    // on screen or hidden meanwhile.
    Q_INVOKABLE void appeared();

signals:
    void kindChanged();
    void detailChanged();
    void pulsesChanged();

private:
    Kind m_kind = Kind::Empty;
    std::optional<QString> m_detail;
    bool m_pulse = false;
    bool m_appeared = false;
};

using StateKind = StateBlockLook::Kind;

template <> struct Cases<StateKind> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 5> raw{u"empty", u"loading", u"success", u"error", u"maintenance"};
};

StateLook stateLook(StateKind kind);

} // namespace ormsel
