#include "OrmselUI/controls/react.h"

#include "OrmselCore/voice.h"

#include <QHash>
#include <QQmlInfo>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace ormsel {

// ---- the words of one control ------------------------------------------------

ReactState::ReactState(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ReactState::setLine(const QVariant& line)
{
    std::optional<QString> text;
    if (line.isValid() && !line.isNull())
        text = line.toString();
    if (text == m_line)
        return;
    m_line = text;
    emit lineChanged();
}

void ReactState::setComm(Comm* comm)
{
    if (comm == m_comm)
        return;
    m_comm = comm;
    emit commChanged();
}

Services ReactState::services() const
{
    return m_comm ? m_comm->services() : Services{};
}

bool ReactState::tap()
{
    if (m_comm && m_comm->serious())
        return false;
    const Services s = services();
    const int id = ++m_seq;
    const QString text = m_line ? *m_line : Voice::say(u"react"_s, *s.random);
    const double rot = s.random->closed(-kReactTilt, kReactTilt);

    beginInsertRows({}, int(m_pops.size()), int(m_pops.size()));
    m_pops << Pop{id, text, rot};
    endInsertRows();
    emit seqChanged();
    emit countChanged();

    // Tied to this state, so a control that is gone takes its timers with it.
    s.scheduler->after(kReactFlight, this, [this, id] { land(id); });
    return true;
}

void ReactState::land(int id)
{
    for (int row = int(m_pops.size()) - 1; row >= 0; --row) {
        if (m_pops[row].id != id)
            continue;
        beginRemoveRows({}, row, row);
        m_pops.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
}

int ReactState::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pops.size());
}

QVariant ReactState::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pops.size())
        return {};
    const Pop& pop = m_pops[index.row()];
    switch (role) {
    case IdRole: return pop.id;
    case TextRole: return pop.text;
    case RotRole: return pop.rot;
    case FlightRole: return kReactFlight;
    default: return {};
    }
}

QHash<int, QByteArray> ReactState::roleNames() const
{
    return {{IdRole, "popId"}, {TextRole, "word"}, {RotRole, "rot"}, {FlightRole, "flight"}};
}

// ---- the window's layer --------------------------------------------------------

namespace {

// Which layer each window shows, and a signal for the attached properties
// that wait for one.
class Registry : public QObject {
    Q_OBJECT
public:
    QHash<const QQuickWindow*, QPointer<ReactLayer>> layers;

signals:
    void changed();
};

// A layer that outlives the registry (torn down at exit) has nothing to tell it.
Q_GLOBAL_STATIC(Registry, registry)

} // namespace

ReactLayer::ReactLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A layer to draw in, nothing more: the pointer goes straight through.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

ReactLayer::~ReactLayer()
{
    enter(nullptr);
}

ReactLayer* ReactLayer::of(const QQuickWindow* window)
{
    return window && registry.exists() ? registry->layers.value(window).data() : nullptr;
}

void ReactLayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        enter(data.window);
    QQuickItem::itemChange(change, data);
}

void ReactLayer::enter(QQuickWindow* window)
{
    if (registry.isDestroyed())
        return;
    QHash<const QQuickWindow*, QPointer<ReactLayer>>& layers = registry->layers;
    if (m_window && layers.value(m_window) == this)
        layers.remove(m_window);
    m_window = window;
    if (window) {
        if (ReactLayer* other = layers.value(window); other && other != this)
            qmlWarning(this) << "this window already has a reaction layer; the words now fly in this one";
        layers.insert(window, this);
    }
    emit registry->changed();
}

ReactLayerAttached* ReactLayer::qmlAttachedProperties(QObject* object)
{
    return new ReactLayerAttached(object);
}

ReactLayerAttached::ReactLayerAttached(QObject* attachee)
    : QObject(attachee), m_item(qobject_cast<QQuickItem*>(attachee))
{
    if (!m_item)
        qmlWarning(attachee) << "ReactLayer.layer is for items: only an item is in a window";
    if (!registry.isDestroyed())
        connect(registry, &Registry::changed, this, &ReactLayerAttached::layerChanged);
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &ReactLayerAttached::layerChanged);
}

QQuickItem* ReactLayerAttached::layer() const
{
    return m_item ? ReactLayer::of(m_item->window()) : nullptr;
}

} // namespace ormsel

#include "react.moc"
