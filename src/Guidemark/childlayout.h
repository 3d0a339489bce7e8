#pragma once

// An item that places its own children, for layouts written in C++: it lays
// them out again whenever one comes, goes, shows, hides or changes size, and
// whenever its own width changes, once per frame at the most.
//
//   class FlowLayout : public ormsel::ChildLayout { … void relayout() override; };
//
// Name the base in full, namespace and all: QML's type registrar does not
// look it up in the namespace, and would leave QML without the base's
// properties (and without knowing the layout is an item).

#include <QList>
#include <QQmlEngine>
#include <QQuickItem>

namespace ormsel {

class ChildLayout : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // The room between two neighbouring children.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit ChildLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    // The children to place, in order. A Repeater stands among the items it
    // makes but is none of them; a hidden child is left out, as the
    // positioners do.
    QList<QQuickItem*> placed() const;
    // Places the children and sets the implicit size.
    virtual void relayout() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    qreal m_spacing = 0;
};

} // namespace ormsel
