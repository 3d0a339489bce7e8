#pragma once

// Handwritten reactions: a word that jumps out of whatever the user just
// tapped and is gone in about a second. ReactState keeps the words in flight
// for one control; ReactLayer is the window's overlay they are drawn in, above
// the page (so no scroll view or card clips them) and below the corner stack.
//
// The root window provides the layer, once, between the page and the stack:
//
//   Item { id: page }                 // the page router
//   ReactLayer { anchors.fill: parent }
//   OAckStack { anchors.fill: parent; comm: book.comm }
//
// and any control takes an OReact as a child (see OReact.qml), which finds the
// layer of its window through the attached property ReactLayer.layer.

#include "OrmselUI/store/comm.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>

namespace ormsel {

// How long a word flies, and so how long it stays in the list.
inline constexpr double kReactFlight = 1.1;
// A word's tilt is drawn from this closed range, in degrees.
inline constexpr double kReactTilt = 8;

class ReactState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(ormsel::Comm* comm READ comm WRITE setComm NOTIFY commChanged)
    Q_PROPERTY(int seq READ seq NOTIFY seqChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Pop {
        int id;
        QString text;
        double rot;
    };
    // `flight` is how long the word rises, in seconds: the time it stays in the list.
    enum Role { IdRole = Qt::UserRole + 1, TextRole, RotRole, FlightRole };

    explicit ReactState(QObject* parent = nullptr);

    // A fixed word for every tap, or none (undefined) for a random reaction each time.
    QVariant line() const { return m_line ? QVariant(*m_line) : QVariant(); }
    void setLine(const QVariant& line);
    // The store whose seriousness silences the words; none means never silenced.
    // Its clock, scheduler and chance are the ones the words use.
    Comm* comm() const { return m_comm; }
    void setComm(Comm* comm);
    int seq() const { return m_seq; }
    int count() const { return int(m_pops.size()); }
    const QList<Pop>& pops() const { return m_pops; }

    // A tap seen on the control: launches a word unless the store is
    // serious. Returns whether it did.
    Q_INVOKABLE bool tap();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lineChanged();
    void commChanged();
    void seqChanged();
    void countChanged();

private:
    Services services() const;
    void land(int id);

    std::optional<QString> m_line;
    QPointer<Comm> m_comm;
    int m_seq = 0;
    QList<Pop> m_pops;
};

class ReactLayer;

class ReactLayerAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The layer of the window the item is in, or null when that window has none.
    Q_PROPERTY(QQuickItem* layer READ layer NOTIFY layerChanged)

public:
    explicit ReactLayerAttached(QObject* attachee);
    QQuickItem* layer() const;

signals:
    void layerChanged();

private:
    QPointer<QQuickItem> m_item;
};

class ReactLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ormsel::ReactLayerAttached)

public:
    explicit ReactLayer(QQuickItem* parent = nullptr);
    ~ReactLayer() override;

    // The layer shown in `window`, or null.
    static ReactLayer* of(const QQuickWindow* window);
    static ReactLayerAttached* qmlAttachedProperties(QObject* object);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void enter(QQuickWindow* window);
    QQuickWindow* m_window = nullptr;
};

} // namespace ormsel
