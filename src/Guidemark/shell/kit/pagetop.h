#pragma once

// Every page opens at its top with nothing focused: 0.3 s after a chapter
// appears, the key window's keyboard focus is dropped and the page is told to
// scroll to its top. The step is dropped with the page that armed it.
//
//   PageTop { id: top; onDue: flick.contentY = flick.originY }
//   Component.onCompleted: top.arm()

#include <QObject>
#include <QQmlEngine>

namespace ormsel {

class PageTop : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double kDelay = 0.3;

    using QObject::QObject;

    // Runs on the book's scheduler, once per call.
    Q_INVOKABLE void arm();

signals:
    void due();
};

} // namespace ormsel
