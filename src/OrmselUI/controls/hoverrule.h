#pragma once

// Which of several neighbouring cells is lit by the pointer. Moving straight
// from one cell to the next may deliver the new cell's enter before the old
// cell's leave, so a leave clears only the highlight it still holds.
//
//   Q_PROPERTY(ormsel::HoverRule* hover READ hover CONSTANT)   // held by the chapter
//   … HoverHandler { onHoveredChanged: hovered ? chapter.hover.enter(key) : chapter.hover.leave(key) }
//   … color: chapter.hover.hot === key ? O.soft : …      // `lit`: whether any key is lit
//
// A key is whatever tells the cells apart: a slug, a position.

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace ormsel {

class HoverRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The lit key, undefined while none is.
    Q_PROPERTY(QVariant hot READ hot NOTIFY hotChanged)
    Q_PROPERTY(bool lit READ lit NOTIFY hotChanged)

public:
    using QObject::QObject;

    const QVariant& hot() const { return m_hot; }
    bool lit() const { return m_hot.isValid(); }

    Q_INVOKABLE void enter(const QVariant& key);
    Q_INVOKABLE void leave(const QVariant& key);

signals:
    void hotChanged();

private:
    QVariant m_hot;
};

} // namespace ormsel
