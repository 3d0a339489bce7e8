#pragma once

// Where a message came from: the chip's tooltip, and the look QML's OOrigin
// binds to. `via` and `trace` are absent when undefined; an empty text is
// given and shows as such ("a signal from outside: ").

#include "OrmselCore/vocabulary.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

namespace ormsel {

// "a signal from outside: CI · trace tr_0004": the source's own words, then
// the trace, joined with " · ".
QString originTooltip(Source source, QStringView code, const std::optional<QString>& via,
                      const std::optional<QString>& trace);

class OriginLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ormsel::SourceWords::Source source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QVariant via READ via WRITE setVia NOTIFY changed)
    Q_PROPERTY(QVariant trace READ trace WRITE setTrace NOTIFY changed)
    Q_PROPERTY(bool hasTrace READ hasTrace NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

public:
    using QObject::QObject;

    Source source() const { return m_source; }
    void setSource(Source source);
    QString code() const { return m_code; }
    void setCode(const QString& code);
    QVariant via() const { return m_via ? QVariant(*m_via) : QVariant(); }
    void setVia(const QVariant& via);
    QVariant trace() const { return m_trace ? QVariant(*m_trace) : QVariant(); }
    void setTrace(const QVariant& trace);
    bool hasTrace() const { return m_trace.has_value(); }
    QString tooltip() const { return originTooltip(m_source, m_code, m_via, m_trace); }

signals:
    void changed();

private:
    Source m_source = Source::System;
    QString m_code;
    std::optional<QString> m_via;
    std::optional<QString> m_trace;
};

// undefined and null are absent; anything else is its text.
std::optional<QString> optionalText(const QVariant& value);

} // namespace ormsel
