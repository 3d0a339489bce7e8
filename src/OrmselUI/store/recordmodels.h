#pragma once

// The store's needs and log as list models, so a view makes a delegate for a
// row when it arrives and keeps it while the row stays:
//
//   Repeater { model: Book.comm.needsModel; Row { required property need need; … } }
//   ListView { model: Book.comm.logModel; delegate: Item { required property logLine logLine; … } }
//
// The store tells each what its own steps did (a need added or settled, a
// line logged), so a step costs the same however long the list has grown. A
// list handed in whole is brought up to row by row by id: the rows that went
// are removed, the new ones inserted where they stand, rows that moved are
// moved, and rows that stayed but differ report a change. So any way the
// store's list changes reaches a view as just that.

#include "OrmselUI/design/curve.h"
#include "OrmselUI/store/records.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

#include <algorithm>

namespace ormsel {

class Comm;

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Each row's record (a gadget), under the role `name`, and its id under `name` + "Id".
    enum Role { RecordRole = Qt::UserRole + 1, IdRole };

    KeyedListModel(QByteArray name, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    virtual int count() const = 0;
    virtual QVariant record(int row) const = 0;
    virtual int id(int row) const = 0;

    // Brings `rows` to `now`, rows keyed by their `id`; `same` tells whether
    // a row that stays still shows the same.
    template <typename Row, typename Same>
    void sync(QList<Row>& rows, const QList<Row>& now, Same same);

private:
    QByteArray m_name;
};

// The bases are named in full so the QML type tools find them.
class NeedModel : public ormsel::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The store keeps its own.")
    // How many needs are not done yet.
    Q_PROPERTY(int open READ open NOTIFY openChanged)

public:
    explicit NeedModel(QObject* parent = nullptr) : KeyedListModel("need", parent) {}
    int open() const { return m_open; }

    void update(const QList<Need>& needs);
    // The need at the end of the store's list now.
    void append(const Need& need);
    // The need at `row` now reads `need`.
    void replace(qsizetype row, const Need& need);

signals:
    void openChanged();

protected:
    int count() const override { return int(m_rows.size()); }
    QVariant record(int row) const override { return QVariant::fromValue(m_rows[row]); }
    int id(int row) const override { return m_rows[row].id; }

private:
    void setOpen(int open);

    QList<Need> m_rows;
    int m_open = 0;
};

class LogModel : public ormsel::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The store keeps its own.")

public:
    explicit LogModel(QObject* parent = nullptr) : KeyedListModel("logLine", parent) {}

    void update(const QList<LogLine>& log);
    // `line` is the newest now, and the list keeps at most `keep` lines.
    void addNewest(const LogLine& line, qsizetype keep);

protected:
    int count() const override { return int(m_rows.size()); }
    QVariant record(int row) const override { return QVariant::fromValue(m_rows[row]); }
    int id(int row) const override { return m_rows[row].id; }

private:
    QList<LogLine> m_rows;
};

// The corner bubbles (the items that are not the incident) as a list model,
// so a view can animate exactly the rows that come and go. Each row carries
// its own curve (`change`): the one it came in on and, once it goes, the one
// it leaves on. So a bubble that enters on the store's spring keeps it while
// another leaves on an ease-out in the same turn of the event loop.
class AckModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { AckRole = Qt::UserRole + 1, IdRole, ChangeRole };

    explicit AckModel(Comm* comm);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

signals:
    void countChanged();

private:
    friend class Comm;
    // After a change of the store's items: the bubbles that went leave, the
    // new ones come where they stand.
    void sync();
    // A new bubble at the end of the items.
    void append(const Ack& ack, Curve change);

    struct Row {
        Ack ack;
        Curve change;
    };
    Comm* m_comm;
    QList<Row> m_rows;
};

template <typename Row, typename Same>
void KeyedListModel::sync(QList<Row>& rows, const QList<Row>& now, Same same)
{
    const qsizetype before = rows.size();
    QSet<int> wanted;
    for (const Row& row : now)
        wanted.insert(row.id);

    // What went, from the end, a run of neighbours at a time.
    for (qsizetype last = rows.size() - 1; last >= 0; --last) {
        if (wanted.contains(rows[last].id))
            continue;
        qsizetype first = last;
        while (first > 0 && !wanted.contains(rows[first - 1].id))
            --first;
        beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }

    QSet<int> held;
    for (const Row& row : std::as_const(rows))
        held.insert(row.id);
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (i < rows.size() && rows[i].id == now[i].id) {
            if (!same(rows[i], now[i])) {
                rows[i] = now[i];
                emit dataChanged(index(int(i)), index(int(i)));
            }
            continue;
        }
        const auto later = std::find_if(rows.begin() + std::min(i, rows.size()), rows.end(),
                                        [&](const Row& row) { return row.id == now[i].id; });
        if (later != rows.end()) {
            const qsizetype from = later - rows.begin();
            beginMoveRows({}, int(from), int(from), {}, int(i));
            rows.move(from, i);
            endMoveRows();
            --i; // compare it where it now stands
            continue;
        }
        // New rows side by side arrive together.
        qsizetype end = i + 1;
        while (end < now.size() && !held.contains(now[end].id))
            ++end;
        beginInsertRows({}, int(i), int(end - 1));
        for (qsizetype k = i; k < end; ++k) {
            rows.insert(k, now[k]);
            held.insert(now[k].id);
        }
        endInsertRows();
        i = end - 1;
    }
    // A list that names one id twice leaves copies behind.
    if (rows.size() > now.size()) {
        beginRemoveRows({}, int(now.size()), int(rows.size() - 1));
        rows.resize(now.size());
        endRemoveRows();
    }
    if (rows.size() != before)
        emit countChanged();
}

} // namespace ormsel
