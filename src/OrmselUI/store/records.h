#pragma once

// What the store keeps: the messages on screen, the feed, the needs-you list
// and the log. Plain values with an id from the store's one sequence; only the
// store makes them, views read them (QML through the gadgets' properties).

#include "OrmselCore/vocabulary.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

namespace ormsel {

// A labelled procedure: a button of a bubble or of the incident panel.
struct Action {
    QString label;
    std::function<void()> run;
};

// One speaker as QML sees it.
class ActorView {
    Q_GADGET
    QML_VALUE_TYPE(actor)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(ormsel::VendorWords::Vendor vendor READ vendor CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    ActorView() = default;
    ActorView(const Actor& actor) : m_actor(actor) {}
    QString code() const { return m_actor.code; }
    Vendor vendor() const { return m_actor.vendor; }
    QString name() const { return m_actor.name; }
    const Actor& actor() const { return m_actor; }

private:
    Actor m_actor = Actor::hq();
};

// One message on screen: a corner bubble, or the incident panel when its
// stakes is incident.
struct Ack {
    Q_GADGET
    QML_VALUE_TYPE(ack)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(ormsel::StakesWords::Stakes stakes MEMBER stakes CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(ormsel::ActorView by READ byView CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(QString time READ time CONSTANT)
    Q_PROPERTY(QStringList actions READ actionLabels CONSTANT)
    Q_PROPERTY(QString nextUpdate READ nextUpdateText CONSTANT)
    Q_PROPERTY(bool hasNextUpdate READ hasNextUpdate CONSTANT)
    Q_PROPERTY(QString aside READ asideText CONSTANT)
    Q_PROPERTY(double tilt MEMBER tilt CONSTANT)
    // Who reported it, when someone did; System while hasOrigin is false.
    Q_PROPERTY(bool hasOrigin READ hasOrigin CONSTANT)
    Q_PROPERTY(ormsel::SourceWords::Source origin READ originCase CONSTANT)
    // The origin's own word, which the provenance chip shows; "" for none.
    Q_PROPERTY(QString originWord READ originWord CONSTANT)
    Q_PROPERTY(QString via READ viaText CONSTANT)
    Q_PROPERTY(bool hasVia READ hasVia CONSTANT)
    Q_PROPERTY(QString trace READ traceText CONSTANT)
    Q_PROPERTY(bool hasTrace READ hasTrace CONSTANT)
    Q_PROPERTY(QString more READ moreText CONSTANT)
    Q_PROPERTY(QString moreLabel READ moreLabel CONSTANT)

public:
    int id = 0;
    Stakes stakes = Stakes::Low;
    QString text;
    Actor by = Actor::hq();
    QDateTime at;
    QList<Action> actions;
    std::optional<QString> nextUpdate;
    std::optional<QString> aside;
    double tilt = 0;
    std::optional<Source> origin;
    std::optional<QString> via;
    std::optional<QString> trace;
    std::optional<QString> more;

    ActorView byView() const { return by; }
    // The time of day with seconds, in the reader's locale.
    QString time() const;
    QStringList actionLabels() const;
    QString nextUpdateText() const { return nextUpdate.value_or(QString()); }
    bool hasNextUpdate() const { return nextUpdate.has_value(); }
    QString asideText() const { return aside.value_or(QString()); }
    bool hasOrigin() const { return origin.has_value(); }
    Source originCase() const { return origin.value_or(Source::System); }
    QString originWord() const { return origin ? rawValue(*origin) : QString(); }
    QString viaText() const { return via.value_or(QString()); }
    bool hasVia() const { return via.has_value(); }
    QString traceText() const { return trace.value_or(QString()); }
    bool hasTrace() const { return trace.has_value(); }
    QString moreText() const { return more.value_or(QString()); }
    // "The rest · N chars", N in user-perceived characters; empty without more.
    QString moreLabel() const;
};

struct FeedItem {
    int id = 0;
    Actor by;
    QDateTime at;
    QString text;
    std::optional<QString> more;
    Stakes stakes = Stakes::Low;
    Source origin = Source::System;
    QString trace;
};

struct Need {
    Q_GADGET
    QML_VALUE_TYPE(need)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
public:
    int id = 0;
    QString label;
    bool done = false;
};

struct LogLine {
    Q_GADGET
    QML_VALUE_TYPE(logLine)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(QString time READ time CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString channels MEMBER channels CONSTANT)
    Q_PROPERTY(ormsel::SourceWords::Source origin MEMBER origin CONSTANT)
    Q_PROPERTY(QString via READ viaText CONSTANT)
    Q_PROPERTY(bool hasVia READ hasVia CONSTANT)
    Q_PROPERTY(QString trace MEMBER trace CONSTANT)
    Q_PROPERTY(QString effect MEMBER effect CONSTANT)
public:
    int id = 0;
    QDateTime at;
    QString text;
    QString channels;
    Source origin = Source::System;
    std::optional<QString> via;
    QString trace;
    QString effect;

    QString time() const;
    QString viaText() const { return via.value_or(QString()); }
    bool hasVia() const { return via.has_value(); }
};

} // namespace ormsel
