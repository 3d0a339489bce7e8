#include "OrmselCore/vocabulary.h"

namespace ormsel {

namespace {

// Each row: the display label and the one-line meaning, in case order.
struct Said {
    QStringView label;
    QStringView means;
};

constexpr std::array<Said, 6> kSubjects{{
    {u"Release", u"Customers see it. Tagged, announced, hard to walk back."},
    {u"Pull request", u"Code wants in. Someone reviewed it, someone merges it, CI judges it."},
    {u"Deploy", u"Code goes live somewhere. Time-boxed. Usually reversible."},
    {u"CI", u"The machine judging the machines. Green or red, no feelings."},
    {u"Issue", u"One unit of work. Cheap to open, cheap to close."},
    {u"Workspace", u"A seat on this Mac. Disposable. The work lives on the remote."},
}};
constexpr std::array<int, 6> kSubjectWeights{3, 2, 2, 1, 1, 1};

constexpr std::array<Said, 4> kSources{{
    {u"You", u"Talo did something. The system says it back, then gets out of the way."},
    {u"Agent", u"Claude or Codex speaking, first person, with their name on it."},
    {u"System", u"Ormsel observed something. Nobody gets interrupted for an FYI."},
    {u"Signal", u"Something outside told us: GitHub, CI, WhatsApp, a webhook. Relayed, not vouched for."},
}};

constexpr std::array<Said, 4> kAsks{{
    {u"Nothing", u"For the record."},
    {u"A glance", u"Worth a look. Not worth a stop."},
    {u"A decision", u"Stops here until Talo answers."},
    {u"Everything", u"Customers are affected. Drop what you are doing."},
}};

constexpr std::array<Said, 6> kChannels{{
    {u"The pop", u"A handwritten word out of the button. Gone in a second."},
    {u"The corner", u"A bubble, upper right. The only place the system speaks up."},
    {u"The feed", u"Messages with a name on them. Persistent. Scrollable."},
    {u"Needs you", u"The short list of things waiting on Talo."},
    {u"The log", u"Everything that happened, one line each, mono."},
    {u"The panel", u"Slides in from the edge with a tab. Black. Stays until a human closes it."},
}};

// Each row: the maker's display name and how its tile is drawn.
struct Maker {
    QStringView name;
    QStringView treatment;
};

constexpr std::array<Maker, 4> kVendors{{
    {u"Claude", u"Ink tile, white letters."},
    {u"Codex", u"White tile, ink ring."},
    {u"Ormsel", u"Magma tile. The system itself, and only the system."},
    {u"Other", u"Soft tile, slate letters. Gemini, a cron, a script."},
}};

} // namespace

QString label(Subject s) { return kSubjects[std::size_t(s)].label.toString(); }
QString label(Source s) { return kSources[std::size_t(s)].label.toString(); }
QString label(Ask a) { return kAsks[std::size_t(a)].label.toString(); }
QString label(Channel c) { return kChannels[std::size_t(c)].label.toString(); }
QString means(Subject s) { return kSubjects[std::size_t(s)].means.toString(); }
QString means(Source s) { return kSources[std::size_t(s)].means.toString(); }
QString means(Ask a) { return kAsks[std::size_t(a)].means.toString(); }
QString means(Channel c) { return kChannels[std::size_t(c)].means.toString(); }
int weight(Subject s) { return kSubjectWeights[std::size_t(s)]; }
QString name(Vendor v) { return kVendors[std::size_t(v)].name.toString(); }
QString treatment(Vendor v) { return kVendors[std::size_t(v)].treatment.toString(); }

const Actor& Actor::hq()
{
    static const Actor house{QStringLiteral("HQ"), Vendor::Ormsel, QStringLiteral("Ormsel")};
    return house;
}

size_t qHash(const Actor& actor, size_t seed) noexcept
{
    return qHashMulti(seed, actor.code, rawValue(actor.vendor), actor.name);
}

QJsonObject encode(const Actor& actor)
{
    return {{QStringLiteral("code"), actor.code}, {QStringLiteral("vendor"), rawValue(actor.vendor)}, {QStringLiteral("name"), actor.name}};
}

std::optional<Actor> decodeActor(const QJsonObject& record)
{
    const auto code = record.value(u"code");
    const auto vendor = record.value(u"vendor");
    const auto name = record.value(u"name");
    if (!code.isString() || !vendor.isString() || !name.isString())
        return std::nullopt;
    const auto maker = fromRaw<Vendor>(vendor.toString());
    if (!maker)
        return std::nullopt;
    return Actor{code.toString(), *maker, name.toString()};
}

} // namespace ormsel
