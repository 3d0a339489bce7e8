#pragma once

// The words every part of the book uses to talk about a message: who speaks,
// what happened, who reports it, what it asks of Talo, how heavy it is, where
// it may land. Plain values; each enumeration keeps its lower-case raw values,
// which are the words the book stores and shows.

#include <QHashFunctions>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <concepts>
#include <optional>
#include <utility>

namespace ormsel {

// Each enumeration sits in a namespace of its own, so that its cases carry
// their names and QML writes a case by its enumeration's name (`Source.You`);
// the core stays Qt Core only, and OrmselUI registers the namespaces for QML.
// The namespaces are inline, so C++ says `ormsel::Source`; QML's tools know a
// type only by its full name, so a Q_PROPERTY spells it out:
// `Q_PROPERTY(ormsel::SourceWords::Source source …)`.
inline namespace VendorWords {
Q_NAMESPACE
enum class Vendor { Claude, Codex, Ormsel, Other };
Q_ENUM_NS(Vendor)
}
inline namespace SubjectWords {
Q_NAMESPACE
enum class Subject { Release, Pr, Deploy, Ci, Issue, Workspace };
Q_ENUM_NS(Subject)
}
inline namespace SourceWords {
Q_NAMESPACE
enum class Source { You, Agent, System, Signal };
Q_ENUM_NS(Source)
}
inline namespace AskWords {
Q_NAMESPACE
enum class Ask { None, Optional, Required, Blocking };
Q_ENUM_NS(Ask)
}
inline namespace OutcomeWords {
Q_NAMESPACE
enum class Outcome { Ok, Failed };
Q_ENUM_NS(Outcome)
}
inline namespace StakesWords {
Q_NAMESPACE
enum class Stakes { Low, Decision, Failure, Incident };
Q_ENUM_NS(Stakes)
}
inline namespace ChannelWords {
Q_NAMESPACE
enum class Channel { Pop, Corner, Feed, Needs, Log, Bar };
Q_ENUM_NS(Channel)
}

// The raw values of each enumeration, in case order. `listed` says whether the
// enumeration offers `allCases` and `id`; only the stakes are not listed.
template <class E> struct Cases;

template <> struct Cases<Vendor> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 4> raw{u"claude", u"codex", u"ormsel", u"other"};
};
template <> struct Cases<Subject> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 6> raw{u"release", u"pr", u"deploy", u"ci", u"issue", u"workspace"};
};
template <> struct Cases<Source> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 4> raw{u"you", u"agent", u"system", u"signal"};
};
template <> struct Cases<Ask> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 4> raw{u"none", u"optional", u"required", u"blocking"};
};
template <> struct Cases<Outcome> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 2> raw{u"ok", u"failed"};
};
template <> struct Cases<Stakes> {
    static constexpr bool listed = false;
    static constexpr std::array<QStringView, 4> raw{u"low", u"decision", u"failure", u"incident"};
};
template <> struct Cases<Channel> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 6> raw{u"pop", u"corner", u"feed", u"needs", u"log", u"bar"};
};

template <class E>
concept Vocabulary = std::is_enum_v<E> && requires { Cases<E>::raw; };

template <class E>
concept Listed = Vocabulary<E> && Cases<E>::listed;

template <Vocabulary E>
QString rawValue(E value)
{
    return Cases<E>::raw[std::size_t(value)].toString();
}

// Case-sensitive: "Blocking" names no case.
template <Vocabulary E>
std::optional<E> fromRaw(QStringView raw)
{
    const auto& names = Cases<E>::raw;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == raw)
            return E(i);
    }
    return std::nullopt;
}

template <Listed E>
constexpr auto allCases()
{
    std::array<E, Cases<E>::raw.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = E(i);
    return cases;
}

template <Listed E>
QString id(E value)
{
    return rawValue(value);
}

template <Vocabulary E>
size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(int(value), seed);
}

QString label(Subject);
QString label(Source);
QString label(Ask);
QString label(Channel);
QString means(Subject);
QString means(Source);
QString means(Ask);
QString means(Channel);
int weight(Subject);
QString name(Vendor);
QString treatment(Vendor);

// One speaker. The code is shown on the speaker's tile and is not checked here.
struct Actor {
    QString code;
    Vendor vendor = Vendor::Other;
    QString name;

    static const Actor& hq();

    friend bool operator==(const Actor&, const Actor&) = default;
};

size_t qHash(const Actor& actor, size_t seed = 0) noexcept;

// A keyed record with exactly "code", "vendor" and "name"; decoding fails on a
// missing key or a vendor that names no case.
QJsonObject encode(const Actor& actor);
std::optional<Actor> decodeActor(const QJsonObject& record);

// The one input of the planner and the store.
struct CommEvent {
    Subject subject = Subject::Issue;
    QString verb;
    Source source = Source::System;
    Ask ask = Ask::None;
    Outcome outcome = Outcome::Ok;
    QString ref;
    std::optional<Actor> by = {};
    std::optional<QString> detail = {};
    std::optional<QString> text = {};
    std::optional<QString> via = {};
    std::optional<QString> more = {};
};

struct Plan {
    QList<Channel> channels;
    Stakes stakes = Stakes::Low;
    bool persist = false;
    QString reason;

    bool has(Channel channel) const { return channels.contains(channel); }
};

} // namespace ormsel
