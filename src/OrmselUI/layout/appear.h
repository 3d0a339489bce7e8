#pragma once

// What a view does when it appears (an entrance, a counter, a pop, the focus
// drop) starts from here, never from Component.onCompleted: `appeared` comes
// once the item it sits in is complete and shown (as soon as the events
// queued while it was built have run, before its first frame), and again
// whenever that item is shown anew after it was hidden. A view built before it is shown
// therefore starts its motion when the reader first sees it: an animation
// started then takes its first step with the frame that first draws it.
//
//   Item {
//       OAppear { onAppeared: entrance.start() }
//   }
//
// It watches the nearest item among its parents, so it may sit in a QtObject
// that lives inside an item (as `Reveal` does).

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class QQuickItem;

namespace ormsel {

class FoldPage;

class Appear : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(OAppear)
    // Whether the item is shown now.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit Appear(QObject* parent = nullptr);

    bool shown() const { return m_shown; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void appeared();
    void shownChanged();

private:
    void update();
    void stopListening();

    QPointer<QQuickItem> m_item;
    // The page it stands on: once that goes, nothing on it is to start.
    QPointer<FoldPage> m_page;
    bool m_shown = false;
};

} // namespace ormsel
