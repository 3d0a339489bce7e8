#pragma once

// The store that carries out plans: the bubbles in the corner and at most one
// incident panel (both in `items`), the feed, the needs-you list, the log, and
// the last event sent. Every change to what is on screen says how it animates
// (`change`), so a view can tell a springy insertion from an instant clear.

#include "OrmselCore/planner.h"
#include "OrmselCore/services.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/store/recordmodels.h"
#include "OrmselUI/store/records.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QVariant>

#include <optional>

namespace ormsel {

// What a bubble or the incident panel says, and everything it carries.
struct Saying {
    QString text;
    Stakes stakes = Stakes::Low;
    Actor by = Actor::hq();
    QList<Action> actions;
    std::optional<QString> nextUpdate;
    std::optional<Source> origin;
    std::optional<QString> via;
    std::optional<QString> trace;
    std::optional<QString> more;
};

// Views read the bubbles, the needs and the log through their models, which
// insert and remove one row at a time; the lists themselves are for C++.
class Comm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The book owns the one store.")
    Q_PROPERTY(ormsel::AckModel* bubbles READ bubbleModel CONSTANT)
    Q_PROPERTY(bool serious READ serious NOTIFY itemsChanged)
    Q_PROPERTY(ormsel::Curve change READ change NOTIFY changeChanged)
    Q_PROPERTY(ormsel::NeedModel* needsModel READ needsModel CONSTANT)
    Q_PROPERTY(ormsel::LogModel* logModel READ logModel CONSTANT)

public:
    struct Last {
        CommEvent event;
        Plan plan;
        QString text;
    };

    explicit Comm(Services services = {}, QObject* parent = nullptr);
    ~Comm() override;

    const QList<Ack>& items() const { return m_items; }
    void setItems(QList<Ack> items, Curve change = Curve::instant());
    const QList<FeedItem>& feed() const { return m_feed; }
    const QList<Need>& needs() const { return m_needs; }
    const QList<LogLine>& log() const { return m_log; }
    void setLog(QList<LogLine> log);
    const std::optional<Last>& last() const { return m_last; }

    bool serious() const;
    std::optional<Ack> incident() const;
    QList<Ack> bubbles() const;
    // How the latest change of `items` animates.
    Curve change() const { return m_change; }
    const Services& services() const { return m_services; }

    Ack say(Saying saying);
    Plan send(const CommEvent& event, QList<Action> actions = {});
    Need need(const QString& label);
    void settle(int id);

    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void clearLog() { setLog({}); }

    // A bubble's button: its action runs, then the bubble goes. Both happen
    // once the press has been handled, because the action may clear the store
    // and so destroy the very button that is still delivering its click.
    Q_INVOKABLE void press(int ackId, int actionIndex);
    // An incident panel's button: the action runs and nothing else.
    Q_INVOKABLE void run(int ackId, int actionIndex);

    AckModel* bubbleModel() const { return m_bubbles; }
    NeedModel* needsModel() const { return m_needsModel; }
    LogModel* logModel() const { return m_logModel; }

signals:
    // Comes just before itemsChanged, so whatever animates a change already
    // holds its curve when the rows and the incident move.
    void changeChanged();
    void itemsChanged();

private:
    int next();
    void goPast(int id);
    bool inUse(int id) const;
    void removeId(int id, Curve change);
    std::optional<Action> actionOf(int ackId, int actionIndex) const;

    // The steps of `send` after the plan and the words.
    QString nextTrace();
    void putOnScreen(const Plan& plan, Saying saying);
    void addFeed(const FeedItem& item);
    void addNeed(const Need& need);
    void addLogLine(const Plan& plan, const Saying& said);

    Services m_services;
    QList<Ack> m_items;
    // The row of the first incident in `m_items`, or -1.
    qsizetype m_incidentRow = -1;
    QList<FeedItem> m_feed;
    QList<Need> m_needs;
    // Where each need's first row is, so settling one does not search them all.
    QHash<int, qsizetype> m_needRows;
    QList<LogLine> m_log;
    std::optional<Last> m_last;
    int m_seq = 0;
    // The numbers have run out once (a record written by hand took the
    // largest): from then on they start again low, past those still in use.
    bool m_wrapped = false;
    // Bubbles whose button has been pressed and whose action has not run yet.
    QSet<int> m_pressed;
    Curve m_change;
    AckModel* m_bubbles = nullptr;
    NeedModel* m_needsModel = nullptr;
    LogModel* m_logModel = nullptr;
};

// The log keeps this many lines, newest first.
inline constexpr int kLogLines = 40;
// A low-stakes bubble's time on screen.
inline constexpr double kLowLifetime = 3.4;

} // namespace ormsel
