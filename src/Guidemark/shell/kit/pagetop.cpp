#include "Guidemark/shell/kit/pagetop.h"

#include "Guidemark/shell/app/book.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace ormsel {

void PageTop::arm()
{
    Book::servicesOf(this).scheduler->after(kDelay, this, [this] {
        // Without a key window there is no focus to drop; the page still goes to its top.
        if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow())) {
            // Every focus scope on the way up lets go too, so no field keeps
            // its ring through a scope that still holds it.
            for (QQuickItem* item = window->activeFocusItem(); item && item != window->contentItem();
                 item = item->parentItem()) {
                if (item->hasFocus())
                    item->setFocus(false);
            }
        }
        emit due();
    });
}

} // namespace ormsel
