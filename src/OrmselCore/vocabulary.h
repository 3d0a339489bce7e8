#pragma once

// The words every part of the book uses to talk about a message: who speaks,
// what happened, who reports it, what it asks of Talo, how heavy it is, where
// it may land. Plain values; the enumerations keep their lower-case raw values.

#include <QHashFunctions>
#include <QJsonObject>
#include <QMetaType>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <concepts>
#include <optional>
#include <utility>

namespace ormsel {

enum class Vendor { claude, codex, ormsel, other };
enum class Subject { release, pr, deploy, ci, issue, workspace };
enum class Source { you, agent, system, signal };
enum class Ask { none, optional, required, blocking };
enum class Outcome { ok, failed };
enum class Stakes { low, decision, failure, incident };
enum class Channel { pop, corner, feed, needs, log, bar };

// The raw values of each enumeration, in case order. `listed` says whether the
// enumeration offers `allCases` and `id`; stakes and outcomes are not listed.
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
    Vendor vendor = Vendor::other;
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
    Subject subject = Subject::issue;
    QString verb;
    Source source = Source::system;
    Ask ask = Ask::none;
    Outcome outcome = Outcome::ok;
    QString ref;
    std::optional<Actor> by = {};
    std::optional<QString> detail = {};
    std::optional<QString> text = {};
    std::optional<QString> via = {};
    std::optional<QString> more = {};
};

struct Plan {
    QList<Channel> channels;
    Stakes stakes = Stakes::low;
    bool persist = false;
    QString reason;

    bool has(Channel channel) const { return channels.contains(channel); }
};

} // namespace ormsel

// So the words travel in a QVariant, and so in signals and test tables.
Q_DECLARE_METATYPE(ormsel::Vendor)
Q_DECLARE_METATYPE(ormsel::Subject)
Q_DECLARE_METATYPE(ormsel::Source)
Q_DECLARE_METATYPE(ormsel::Ask)
Q_DECLARE_METATYPE(ormsel::Outcome)
Q_DECLARE_METATYPE(ormsel::Stakes)
Q_DECLARE_METATYPE(ormsel::Channel)
