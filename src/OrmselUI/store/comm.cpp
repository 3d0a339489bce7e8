#include "OrmselUI/store/comm.h"

#include "OrmselCore/text.h"
#include "OrmselCore/voice.h"

#include <QMetaObject>

#include <limits>

using namespace Qt::StringLiterals;

namespace ormsel {

// ---- records ---------------------------------------------------------------

QString Ack::time() const { return text::timeWithSeconds(at); }

QStringList Ack::actionLabels() const
{
    QStringList labels;
    for (const Action& action : actions)
        labels << action.label;
    return labels;
}

QString Ack::moreLabel() const
{
    if (!more)
        return {};
    return u"The rest \u00B7 "_s + QString::number(text::graphemeLength(*more)) + u" chars"_s;
}

QString LogLine::time() const { return text::timeWithSeconds(at); }

// ---- the store ---------------------------------------------------------------

namespace {

// How a bubble leaves, whether its time is up or it was dismissed.
Curve leaving()
{
    return Curve::easeOut(0.25);
}

} // namespace

Comm::Comm(Services services, QObject* parent)
    : QObject(parent), m_services(services), m_bubbles(new AckModel(this)), m_needsModel(new NeedModel(this)),
      m_logModel(new LogModel(this))
{
}

Comm::~Comm() = default;

int Comm::next()
{
    // A record written by hand may carry any id, the largest included, and
    // the sequence goes on past every id it has seen. Where it cannot, it
    // starts again from 1 and skips the ids of the records it holds, so no
    // number overflows and no two of them share one.
    do {
        if (m_seq == std::numeric_limits<int>::max()) {
            m_seq = 0;
            m_wrapped = true;
        }
        ++m_seq;
    } while (m_wrapped && inUse(m_seq));
    return m_seq;
}

void Comm::goPast(int id)
{
    // Once the numbers have started again, the ids in use are skipped instead.
    if (!m_wrapped)
        m_seq = std::max(m_seq, id);
}

bool Comm::inUse(int id) const
{
    auto has = [id](const auto& records) {
        return std::any_of(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    };
    return has(m_items) || has(m_feed) || has(m_needs) || has(m_log);
}

void Comm::setItems(QList<Ack> items, Curve change)
{
    // Whatever a caller hands in, the screen keeps at most one incident (the
    // first) and one record per id, and later records never reuse an id.
    QSet<int> seen;
    bool incident = false;
    items.removeIf([&](const Ack& ack) {
        const bool extraIncident = ack.stakes == Stakes::Incident && std::exchange(incident, true);
        const bool repeated = seen.contains(ack.id);
        seen.insert(ack.id);
        return extraIncident || repeated;
    });
    for (const Ack& ack : std::as_const(items))
        goPast(ack.id);
    m_items = std::move(items);
    const auto first = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [](const Ack& a) { return a.stakes == Stakes::Incident; });
    m_incidentRow = first == m_items.cend() ? -1 : first - m_items.cbegin();
    m_change = change;
    emit changeChanged();
    m_bubbles->sync();
    emit itemsChanged();
}

void Comm::setLog(QList<LogLine> log)
{
    for (const LogLine& line : std::as_const(log))
        goPast(line.id);
    m_log = std::move(log);
    m_logModel->update(m_log);
}

bool Comm::serious() const
{
    return m_incidentRow >= 0;
}

std::optional<Ack> Comm::incident() const
{
    if (m_incidentRow < 0)
        return std::nullopt;
    return m_items[m_incidentRow];
}

QList<Ack> Comm::bubbles() const
{
    QList<Ack> list;
    for (const Ack& ack : m_items) {
        if (ack.stakes != Stakes::Incident)
            list << ack;
    }
    return list;
}

Ack Comm::say(Saying saying)
{
    const Stakes stakes = saying.stakes;
    Ack ack;
    ack.id = next();
    const bool playful = stakes == Stakes::Low && !serious();
    if (playful) {
        Random& random = *m_services.random;
        if (random.unit() < 0.6)
            ack.aside = Voice::say(u"aside"_s, random);
        ack.tilt = random.closed(-2.5, 1.5);
    }
    ack.at = m_services.clock->now();
    ack.stakes = stakes;
    ack.text = std::move(saying.text);
    ack.by = std::move(saying.by);
    ack.actions = std::move(saying.actions);
    ack.nextUpdate = std::move(saying.nextUpdate);
    ack.origin = saying.origin;
    ack.via = std::move(saying.via);
    ack.trace = std::move(saying.trace);
    ack.more = std::move(saying.more);

    const Curve change = Curve::spring(0.4, 0.65);
    if (stakes == Stakes::Incident) {
        // A new incident takes the place of the old one, and the bubbles calm down.
        QList<Ack> items;
        for (Ack kept : std::as_const(m_items)) {
            if (kept.stakes == Stakes::Incident)
                continue;
            kept.aside.reset();
            kept.tilt = 0;
            items << kept;
        }
        items << ack;
        setItems(std::move(items), change);
    } else {
        // A fresh id at the end: nothing to check against what is on screen
        // already, so a bubble costs the same however many stay up.
        m_items << ack;
        m_change = change;
        emit changeChanged();
        m_bubbles->append(ack, change);
        emit itemsChanged();
    }

    if (stakes == Stakes::Low) {
        const int id = ack.id;
        m_services.scheduler->after(kLowLifetime, this, [this, id] { removeId(id, leaving()); });
    }
    return ack;
}

void Comm::removeId(int id, Curve change)
{
    QList<Ack> items = m_items;
    if (items.removeIf([id](const Ack& a) { return a.id == id; }) == 0)
        return;
    setItems(std::move(items), change);
}

void Comm::dismiss(int id)
{
    removeId(id, leaving());
}

void Comm::clear()
{
    setItems({}, Curve::instant());
}

namespace {

QString effectPhrase(Channel channel)
{
    switch (channel) {
    case Channel::Corner: return u"a bubble"_s;
    case Channel::Feed: return u"a feed message"_s;
    case Channel::Needs: return u"a line on the note"_s;
    case Channel::Bar: return u"the incident panel"_s;
    case Channel::Pop:
    case Channel::Log: break;
    }
    return {};
}

// The words of a message: the text, cut to a tweet unless the stakes are
// low, and whatever did not fit after the event's own rest.
struct Words {
    QString text;
    std::optional<QString> more;
};

Words wordsOf(const CommEvent& e, const Plan& p, Random& random)
{
    QString text = e.text ? *e.text : Voice::compose(e, random);

    std::optional<QString> rest;
    if (p.stakes != Stakes::Low) {
        Budgeted cut = budget(text, TWEET);
        text = std::move(cut.kept);
        rest = std::move(cut.rest);
    }

    QStringList extra;
    if (e.more)
        extra << *e.more;
    if (rest)
        extra << *rest;
    std::optional<QString> more;
    if (QString joined = extra.join(u"\n\n"_s); !joined.isEmpty())
        more = joined;
    return {std::move(text), std::move(more)};
}

// Where a message says it came from, when the event does not say itself.
std::optional<QString> viaOf(const CommEvent& e, const Actor& by)
{
    if (e.via)
        return e.via;
    switch (e.source) {
    case Source::Agent: return by.name + u' ' + by.code;
    case Source::System: return u"ormsel"_s;
    case Source::You: return u"talo"_s;
    case Source::Signal: break;
    }
    return std::nullopt;
}

} // namespace

Plan Comm::send(const CommEvent& e, QList<Action> actions)
{
    const Plan p = plan(e);
    const Actor by = e.by.value_or(Actor::hq());
    Words words = wordsOf(e, p, *m_services.random);
    QString trace = nextTrace();

    const Saying said{.text = words.text,
                      .stakes = p.stakes,
                      .by = by,
                      .actions = std::move(actions),
                      .nextUpdate = std::nullopt,
                      .origin = e.source,
                      .via = viaOf(e, by),
                      .trace = std::move(trace),
                      .more = std::move(words.more)};
    putOnScreen(p, said);
    if (p.has(Channel::Feed))
        addFeed(FeedItem{next(), by, m_services.clock->now(), said.text, said.more, p.stakes, e.source, *said.trace});
    if (p.has(Channel::Needs))
        addNeed(Need{next(), said.text, false});
    if (p.has(Channel::Log))
        addLogLine(p, said);

    m_last = Last{e, p, said.text};
    return p;
}

QString Comm::nextTrace()
{
    return u"tr_"_s + text::base36(quint64(next()), 4);
}

void Comm::putOnScreen(const Plan& p, Saying saying)
{
    // The panel wins over the corner; a plan with neither drops its actions.
    if (p.has(Channel::Bar)) {
        saying.stakes = Stakes::Incident;
        saying.nextUpdate = text::shortTime(m_services.clock->now().addSecs(900));
        say(std::move(saying));
    } else if (p.has(Channel::Corner)) {
        say(std::move(saying));
    }
}

void Comm::addFeed(const FeedItem& item)
{
    m_feed << item;
}

void Comm::addLogLine(const Plan& p, const Saying& said)
{
    QStringList effects;
    QStringList channels;
    for (Channel channel : p.channels) {
        channels << rawValue(channel);
        if (channel != Channel::Log && channel != Channel::Pop)
            effects << effectPhrase(channel);
    }
    LogLine line;
    line.id = next();
    line.at = m_services.clock->now();
    line.text = said.text;
    line.channels = channels.join(u" \u00B7 "_s);
    line.origin = *said.origin;
    line.via = said.via;
    line.trace = *said.trace;
    line.effect = effects.isEmpty() ? u"nothing on screen"_s : effects.join(u", "_s);
    m_log.prepend(line);
    while (m_log.size() > kLogLines)
        m_log.removeLast();
    m_logModel->addNewest(line, kLogLines);
}

Need Comm::need(const QString& label)
{
    Need need{next(), label, false};
    addNeed(need);
    return need;
}

void Comm::addNeed(const Need& need)
{
    // Needs are only ever appended, so the first row of an id stays where it is.
    if (!m_needRows.contains(need.id))
        m_needRows.insert(need.id, m_needs.size());
    m_needs << need;
    m_needsModel->append(need);
}

void Comm::settle(int id)
{
    const auto found = m_needRows.constFind(id);
    if (found == m_needRows.cend())
        return;
    Need& need = m_needs[*found];
    need.done = true;
    m_needsModel->replace(*found, need);
}

std::optional<Action> Comm::actionOf(int ackId, int actionIndex) const
{
    for (const Ack& ack : m_items) {
        if (ack.id == ackId && actionIndex >= 0 && actionIndex < ack.actions.size())
            return ack.actions[actionIndex];
    }
    return std::nullopt;
}

void Comm::press(int ackId, int actionIndex)
{
    // Once per bubble: a second press before the first has run (a double
    // click), or one on a bubble already on its way out, does nothing.
    const bool shown = std::any_of(m_items.begin(), m_items.end(), [ackId](const Ack& a) { return a.id == ackId; });
    if (!shown || m_pressed.contains(ackId))
        return;
    m_pressed.insert(ackId);
    const std::optional<Action> action = actionOf(ackId, actionIndex);
    QMetaObject::invokeMethod(this, [this, ackId, action] {
        if (action && action->run)
            action->run();
        dismiss(ackId);
        m_pressed.remove(ackId);
    }, Qt::QueuedConnection);
}

void Comm::run(int ackId, int actionIndex)
{
    const std::optional<Action> action = actionOf(ackId, actionIndex);
    if (!action || !action->run)
        return;
    QMetaObject::invokeMethod(this, [action] { action->run(); }, Qt::QueuedConnection);
}

} // namespace ormsel
