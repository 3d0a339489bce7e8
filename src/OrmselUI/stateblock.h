#pragma once

// The card that stands in for content in one of five states. QML's
// OStateBlock draws it; StateBlockLook decides what a state shows (its dot,
// its label, its border, the illustration at the corner) and when the
// loading dot pulses.

#include "vocabulary.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

namespace ormsel {

enum class StateKind { empty, loading, success, error, maintenance };

template <> struct Cases<StateKind> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 5> raw{u"empty", u"loading", u"success", u"error", u"maintenance"};
};

// A state's dot, and the illustration peeking in at its corner (none for an error).
struct StateLook {
    QRgb dot;
    QStringView art;
};
StateLook stateLook(StateKind kind);

class StateBlockLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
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
    using QObject::QObject;

    QString kind() const { return rawValue(m_kind); }
    void setKind(const QString& kind);
    QColor dot() const { return QColor::fromRgb(stateLook(m_kind).dot); }
    QColor border() const;
    QString art() const { return stateLook(m_kind).art.toString(); }

    QVariant detail() const { return m_detail ? QVariant(*m_detail) : QVariant(); }
    void setDetail(const QVariant& detail);
    bool hasDetail() const { return m_detail.has_value(); }

    bool pulses() const { return m_pulse && m_kind == StateKind::loading; }

    // The block is shown: the first time, a loading block starts its pulse.
    // A kind that turns to loading afterwards does not, whether the block was
    // on screen or hidden meanwhile.
    Q_INVOKABLE void appeared();

signals:
    void kindChanged();
    void detailChanged();
    void pulsesChanged();

private:
    StateKind m_kind = StateKind::empty;
    std::optional<QString> m_detail;
    bool m_pulse = false;
    bool m_appeared = false;
};

} // namespace ormsel
