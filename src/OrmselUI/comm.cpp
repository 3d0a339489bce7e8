/*
 * Keeps the notices the screen shows: bubbles and at most one incident, a feed, a list of needs
 * and a log, with ids drawn from one shared sequence. send plans an event, writes and trims its
 * text, and routes it to the channels of the plan. say builds the bubble or incident for it.
 * Incidents go through setItems, which resyncs AckModel from bubbles(); plain bubbles are appended
 * straight to it. The QML entry points turn maps and JS values into events and actions, and turn
 * plans back into maps.
 */
#include "comm.h"

#include "text.h"
#include "voice.h"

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

// An empty string stands for no overflow; otherwise the label reads like "The rest · 42 chars",
// counted with text::graphemeLength.
QString Ack::moreLabel() const
{
    if (!more)
        return {};
    return u"The rest \u00B7 "_s + QString::number(text::graphemeLength(*more)) + u" chars"_s;
}

QString LogLine::time() const { return text::timeWithSeconds(at); }

// ---- the bubble model --------------------------------------------------------

AckModel::AckModel(Comm* comm)
    : QAbstractListModel(comm), m_comm(comm)
{
}

// A flat list: only the invisible root has rows.
int AckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AckModel::data(const QModelIndex& index, int role) const
{
    // Out-of-range rows and unknown roles give an invalid QVariant.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case AckRole: return QVariant::fromValue(row.ack);
    case IdRole: return row.ack.id;
    case ChangeRole: return QVariant::fromValue(row.change);
    default: return {};
    }
}

QHash<int, QByteArray> AckModel::roleNames() const
{
    return {{AckRole, "ack"}, {IdRole, "ackId"}, {ChangeRole, "change"}};
}

// Lets QML fetch a row directly; an index out of range gives an invalid QVariant.
QVariant AckModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? QVariant::fromValue(m_rows[row].ack) : QVariant();
}

// Only for a fresh bubble that belongs at the end; sync handles every other change, and
// countChanged follows the insert.
void AckModel::append(const Ack& ack, Curve change)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append({ack, change});
    endInsertRows();
    emit countChanged();
}

void AckModel::sync()
{
    // Example: rows [1,2,3] and bubbles [2,4] remove 3, then 1, update 2 in row 0 and insert 4 at
    // row 1.
    const QList<Ack> now = m_comm->bubbles();
    const Curve change = m_comm->change();
    const int before = int(m_rows.size());

    // Rows go and come one by one so that a view animates exactly those;
    // rows that stay only report that their content changed. A row that
    // goes first takes the curve it leaves on, which its view still reads
    // while it leaves.
    QSet<int> staying;
    for (const Ack& ack : now)
        staying.insert(ack.id);
    // Walks backwards, so removing a row does not shift the rows still to visit.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (staying.contains(m_rows[row].ack.id))
            continue;
        if (m_rows[row].change != change) {
            m_rows[row].change = change;
            emit dataChanged(index(row), index(row), {ChangeRole});
        }
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // After removal, m_rows holds only ids that are also in now, in their old order, so row walks
    // both lists in step.
    int row = 0;
    for (const Ack& ack : now) {
        if (row < m_rows.size() && m_rows[row].ack.id == ack.id) {
            // It keeps the curve it came in on, which may still be running.
            m_rows[row].ack = ack;
            emit dataChanged(index(row), index(row), {AckRole});
        } else if (const auto at = std::find_if(m_rows.begin() + row, m_rows.end(),
                                                [&](const Row& r) { return r.ack.id == ack.id; });
                   at != m_rows.end()) {
            // Someone reordered the items by hand: start over rather than guess.
            beginResetModel();
            m_rows.clear();
            // After a reset, every row starts again on the current curve.
            for (const Ack& each : now)
                m_rows << Row{each, change};
            endResetModel();
            break;
        } else {
            // An id not yet shown goes in at this position, ahead of any kept rows that follow it.
            beginInsertRows({}, row, row);
            m_rows.insert(row, {ack, change});
            endInsertRows();
        }
        ++row;
    }
    // Pure updates and a reset to the same length stay silent about the count.
    if (before != m_rows.size())
        emit countChanged();
}

// ---- the store ---------------------------------------------------------------

namespace {

// How a bubble leaves, whether its time is up or it was dismissed.
Curve leaving()
{
    return Curve::easeOut(0.25);
}

} // namespace

// The bubble model is parented to this store, and its sync reads bubbles() and change() back from
// it.
Comm::Comm(Services services, QObject* parent)
    : QObject(parent), m_services(services), m_bubbles(new AckModel(this)), m_needsModel(new NeedModel(this)),
      m_logModel(new LogModel(this))
{
}

Comm::~Comm() = default;

// Example: with m_seq at the int maximum, the call sets it to 0, marks the sequence as wrapped and
// returns 1. If 1 is held by an item, feed entry, need or log line, it returns 2 instead, and so
// on.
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

// Example: with m_seq at 7, id 40 makes the next id 41; id 3 leaves it at 7.
void Comm::goPast(int id)
{
    // Once the numbers have started again, the ids in use are skipped instead.
    if (!m_wrapped)
        m_seq = std::max(m_seq, id);
}

// A linear scan over all four record lists; next calls it only once the numbering has wrapped.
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
    // Example: ids [5, 6 (incident), 5, 7 (incident)] keep [5, 6]. The second 5 is a repeat and 7
    // is an extra incident.
    items.removeIf([&](const Ack& ack) {
        const bool extraIncident = ack.stakes == Stakes::incident && std::exchange(incident, true);
        const bool repeated = seen.contains(ack.id);
        seen.insert(ack.id);
        return extraIncident || repeated;
    });
    for (const Ack& ack : std::as_const(items))
        goPast(ack.id);
    m_items = std::move(items);
    const auto first = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [](const Ack& a) { return a.stakes == Stakes::incident; });
    // The row of the surviving incident, or -1. serious() and incident() read it, so it must be
    // recomputed whenever m_items is replaced.
    m_incidentRow = first == m_items.cend() ? -1 : first - m_items.cbegin();
    m_change = change;
    emit changeChanged();
    // sync reads bubbles() and change() back, so m_items and m_change must be set before it runs.
    m_bubbles->sync();
    emit itemsChanged();
}

void Comm::setLog(QList<LogLine> log)
{
    // Supplied log ids push the sequence past them, so later ids do not reuse them.
    for (const LogLine& line : std::as_const(log))
        goPast(line.id);
    m_log = std::move(log);
    m_logModel->update(m_log);
    emit logChanged();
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

// Everything but the incident, in order; this is the list AckModel mirrors.
QList<Ack> Comm::bubbles() const
{
    QList<Ack> list;
    for (const Ack& ack : m_items) {
        if (ack.stakes != Stakes::incident)
            list << ack;
    }
    return list;
}

Ack Comm::say(const QString& text, Stakes stakes, const Actor& by, QList<Action> actions,
              std::optional<QString> nextUpdate, std::optional<Source> origin, std::optional<QString> via,
              std::optional<QString> trace, std::optional<QString> more)
{
    Ack ack;
    ack.id = next();
    // Only a low-stakes bubble gets an aside (when random.unit() is under 0.6) and a tilt in
    // [-2.5, 1.5], and only while no incident is up.
    const bool playful = stakes == Stakes::low && !serious();
    if (playful) {
        Random& random = *m_services.random;
        if (random.unit() < 0.6)
            ack.aside = Voice::say(u"aside"_s, random);
        ack.tilt = random.closed(-2.5, 1.5);
    }
    ack.at = m_services.clock->now();
    ack.stakes = stakes;
    ack.text = text;
    ack.by = by;
    ack.actions = std::move(actions);
    ack.nextUpdate = std::move(nextUpdate);
    ack.origin = origin;
    ack.via = std::move(via);
    ack.trace = std::move(trace);
    ack.more = std::move(more);

    // Every new bubble or incident comes in on this spring.
    const Curve change = Curve::spring(0.4, 0.65);
    if (stakes == Stakes::incident) {
        // A new incident takes the place of the old one, and the bubbles calm down.
        QList<Ack> items;
        // Each record is a copy, so clearing aside and tilt changes the list being built, not
        // m_items.
        for (Ack kept : std::as_const(m_items)) {
            if (kept.stakes == Stakes::incident)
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
        // Appending matches bubbles() order because the new non-incident record is last in
        // m_items.
        m_bubbles->append(ack, change);
        emit itemsChanged();
    }

    if (stakes == Stakes::low) {
        const int id = ack.id;
        // The timer captures only the id, so a bubble dismissed earlier makes removeId return with
        // no effect.
        m_services.scheduler->after(kLowLifetime, this, [this, id] { removeId(id, leaving()); });
    }
    return ack;
}

void Comm::removeId(int id, Curve change)
{
    QList<Ack> items = m_items;
    // An unknown id changes nothing and emits nothing, so a late timer or a second dismissal has
    // no effect.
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
    // An instant curve, so removed rows leave without a leaving animation.
    setItems({}, Curve::instant());
}

namespace {

QString effectPhrase(Channel channel)
{
    switch (channel) {
    case Channel::corner: return u"a bubble"_s;
    case Channel::feed: return u"a feed message"_s;
    case Channel::needs: return u"a line on the note"_s;
    case Channel::bar: return u"the incident panel"_s;
    case Channel::pop:
    // Pop and log have no phrase; send leaves them out of the effects before calling this.
    case Channel::log: break;
    }
    return {};
}

} // namespace

Plan Comm::send(const CommEvent& e, QList<Action> actions)
{
    const Plan p = plan(e);
    const Actor by = e.by.value_or(Actor::hq());
    // The event's own text wins; otherwise Voice composes one.
    QString text = e.text ? *e.text : Voice::compose(e, *m_services.random);

    std::optional<QString> rest;
    // Any stakes other than low are cut with budget(text, TWEET), and the cut-off tail becomes
    // overflow.
    if (p.stakes != Stakes::low) {
        Budgeted cut = budget(text, TWEET);
        text = std::move(cut.kept);
        rest = std::move(cut.rest);
    }

    // The event's own extra text comes before the cut-off tail, joined by a blank line; with
    // neither, more stays unset rather than holding an empty string.
    QStringList extra;
    if (e.more)
        extra << *e.more;
    if (rest)
        extra << *rest;
    std::optional<QString> more;
    if (QString joined = extra.join(u"\n\n"_s); !joined.isEmpty())
        more = joined;

    // Each send draws a fresh number from the shared id sequence for its trace.
    const QString trace = u"tr_"_s + text::base36(quint64(next()), 4);

    std::optional<QString> via = e.via;
    // Without an explicit via, an agent is named by its name and code, system and you get fixed
    // labels, and a signal has none.
    if (!via) {
        switch (e.source) {
        case Source::agent: via = by.name + u' ' + by.code; break;
        case Source::system: via = u"ormsel"_s; break;
        case Source::you: via = u"talo"_s; break;
        case Source::signal: break;
        }
    }

    const QDateTime now = m_services.clock->now();
    // The incident panel wins over a corner bubble: a plan with both shows only the incident,
    // which promises a next update 900 seconds on.
    if (p.has(Channel::bar)) {
        say(text, Stakes::incident, by, std::move(actions), text::shortTime(now.addSecs(900)), e.source, via, trace,
            more);
    } else if (p.has(Channel::corner)) {
        say(text, p.stakes, by, std::move(actions), std::nullopt, e.source, via, trace, more);
    }

    if (p.has(Channel::feed)) {
        m_feed << FeedItem{next(), by, m_services.clock->now(), text, more, p.stakes, e.source, trace};
        emit feedChanged();
    }
    if (p.has(Channel::needs))
        addNeed(Need{next(), text, false});
    // The log line lists every planned channel but counts only on-screen ones as effects. Example:
    // corner and log give "a bubble"; log alone gives "nothing on screen".
    if (p.has(Channel::log)) {
        QStringList effects;
        QStringList channels;
        for (Channel channel : p.channels) {
            channels << rawValue(channel);
            if (channel != Channel::log && channel != Channel::pop)
                effects << effectPhrase(channel);
        }
        LogLine line;
        line.id = next();
        line.at = m_services.clock->now();
        line.text = text;
        line.channels = channels.join(u" \u00B7 "_s);
        line.origin = e.source;
        line.via = via;
        line.trace = trace;
        line.effect = effects.isEmpty() ? u"nothing on screen"_s : effects.join(u", "_s);
        // Newest first and trimmed to kLogLines; the log model gets the same limit, so both keep
        // the same lines.
        m_log.prepend(line);
        while (m_log.size() > kLogLines)
            m_log.removeLast();
        m_logModel->addNewest(line, kLogLines);
        emit logChanged();
    }

    m_last = Last{e, p, text};
    emit lastChanged();
    return p;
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
    // An added need shows at once; settling it animates with the standard curve.
    m_needsChange = Curve::instant();
    emit needsChanged();
}

void Comm::settle(int id)
{
    const auto found = m_needRows.constFind(id);
    // Unknown ids are ignored.
    if (found == m_needRows.cend())
        return;
    Need& need = m_needs[*found];
    need.done = true;
    m_needsModel->replace(*found, need);
    m_needsChange = Curve::standard();
    emit needsChanged();
}

std::optional<Action> Comm::actionOf(int ackId, int actionIndex) const
{
    // Searches everything on screen, incident included; a missing id or an index out of range
    // gives nullopt.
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
    // Marked before queueing, so a second press in the same event-loop turn finds the mark.
    m_pressed.insert(ackId);
    // Resolved now rather than when the queued call runs, so it is the action pressed even if the
    // bubble changes meanwhile.
    const std::optional<Action> action = actionOf(ackId, actionIndex);
    // Queued, so the action runs after the current input handling returns; the bubble is dismissed
    // after it, and the mark is cleared only then.
    QMetaObject::invokeMethod(this, [this, ackId, action] {
        if (action && action->run)
            action->run();
        dismiss(ackId);
        m_pressed.remove(ackId);
    }, Qt::QueuedConnection);
}

void Comm::run(int ackId, int actionIndex)
{
    // Unlike press, this neither dismisses the bubble nor guards against repeats; nothing is
    // queued without a runnable action.
    const std::optional<Action> action = actionOf(ackId, actionIndex);
    if (!action || !action->run)
        return;
    QMetaObject::invokeMethod(this, [action] { action->run(); }, Qt::QueuedConnection);
}

// ---- QML -------------------------------------------------------------------

QVariantList Comm::itemsForQml() const
{
    // The incident is included here, unlike bubbles().
    QVariantList list;
    for (const Ack& ack : m_items)
        list << QVariant::fromValue(ack);
    return list;
}

QVariant Comm::incidentForQml() const
{
    const auto found = incident();
    // An invalid QVariant when no incident is up.
    return found ? QVariant::fromValue(*found) : QVariant();
}

QVariantList Comm::needsForQml() const
{
    QVariantList list;
    for (const Need& need : m_needs)
        list << QVariant::fromValue(need);
    return list;
}

QVariantList Comm::logForQml() const
{
    QVariantList list;
    for (const LogLine& line : m_log)
        list << QVariant::fromValue(line);
    return list;
}

std::optional<CommEvent> Comm::eventFromMap(const QVariantMap& map)
{
    const auto subject = fromRaw<Subject>(map.value(u"subject"_s).toString());
    const auto source = fromRaw<Source>(map.value(u"source"_s).toString());
    const auto ask = fromRaw<Ask>(map.value(u"ask"_s).toString());
    const auto outcome = fromRaw<Outcome>(map.value(u"outcome"_s).toString());
    // If any of the four required strings is not accepted by fromRaw, the whole event is rejected;
    // a missing verb or ref becomes an empty string.
    if (!subject || !source || !ask || !outcome)
        return std::nullopt;
    CommEvent e{*subject, map.value(u"verb"_s).toString(), *source, *ask, *outcome, map.value(u"ref"_s).toString()};
    // A present, non-null by must carry a known vendor or the event is rejected; without by, send
    // falls back to Actor::hq().
    if (const QVariant by = map.value(u"by"_s); by.isValid() && !by.isNull()) {
        const QVariantMap actor = by.toMap();
        const auto vendor = fromRaw<Vendor>(actor.value(u"vendor"_s).toString());
        if (!vendor)
            return std::nullopt;
        e.by = Actor{actor.value(u"code"_s).toString(), *vendor, actor.value(u"name"_s).toString()};
    }
    // Separates absent or null from an empty string: only absent or null gives nullopt.
    auto optionalText = [&](const QString& key) -> std::optional<QString> {
        const QVariant value = map.value(key);
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.toString();
    };
    e.detail = optionalText(u"detail"_s);
    e.text = optionalText(u"text"_s);
    e.via = optionalText(u"via"_s);
    e.more = optionalText(u"more"_s);
    return e;
}

QVariantMap Comm::planToMap(const Plan& p)
{
    QStringList channels;
    for (Channel channel : p.channels)
        channels << rawValue(channel);
    return {{u"channels"_s, channels}, {u"stakes"_s, rawValue(p.stakes)}, {u"persist"_s, p.persist},
            {u"reason"_s, p.reason}};
}

QList<Action> Comm::actionsFromJs(const QJSValue& actions)
{
    QList<Action> list;
    // A non-array gives no actions.
    if (!actions.isArray())
        return list;
    const int length = actions.property(u"length"_s).toInt();
    for (int i = 0; i < length; ++i) {
        const QJSValue entry = actions.property(quint32(i));
        QJSValue fn = entry.property(u"run"_s);
        // The run of each action calls the JS function if it is callable; an error it returns is
        // logged, not passed on.
        list << Action{entry.property(u"label"_s).toString(), [fn]() mutable {
                           if (fn.isCallable()) {
                               const QJSValue result = fn.call();
                               if (result.isError())
                                   qWarning("action failed: %s", qPrintable(result.toString()));
                           }
                       }};
    }
    return list;
}

QVariant Comm::post(const QVariantMap& map, const QJSValue& actions)
{
    const auto event = eventFromMap(map);
    // An invalid QVariant when the map does not parse; otherwise the plan as a map.
    if (!event)
        return {};
    return planToMap(send(*event, actionsFromJs(actions)));
}

} // namespace ormsel
