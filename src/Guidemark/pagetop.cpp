#include "pagetop.h"

#include "book.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace ormsel {

void PageTop::arm()
{
    const Book* book = Book::of(qmlEngine(this));
    Scheduler& scheduler = book ? *book->services().scheduler : systemScheduler();
    scheduler.after(kDelay, this, [this] {
        // Without a key window there is no focus to drop; the page still goes to its top.
        if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
            window->contentItem()->forceActiveFocus();
        emit due();
    });
}

} // namespace ormsel
