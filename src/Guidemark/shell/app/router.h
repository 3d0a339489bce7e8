#pragma once

// Which view the page area shows for a slug, and what the view is handed: a
// chapter's own QML file with its row of the chapter table, or the home page
// for every other slug ("home", a slug outside the chapter table).
//
// Every row of the chapter table is a route: its page is the QML file in the
// chapter's folder named after its slug with the first letter upper case
// ("voice" shows chapters/voice/Voice.qml), so a chapter's row of
// `chapters()` is its route: no route is written for it by hand. The router
// hands that page its row (`ChapterShell.meta`), so no page types its own slug.
// tst_routes opens every route and checks what it shows.

#include "Guidemark/shell/kit/chapters.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QVariantMap>

namespace ormsel {

struct Route {
    // A QML file of the Guidemark module by its path in the module, without ".qml".
    Route(QString slug, const QString& file);
    // Any QML file.
    Route(QString slug, QUrl view) : slug(std::move(slug)), view(std::move(view)) {}

    QString slug;
    QUrl view;
};

// The name of a chapter's page, without ".qml": "voice" gives "Voice".
QString pageName(QStringView slug);

// The route of every row of the chapter table, in book order.
const QList<Route>& writtenChapters();

class Router {
public:
    Router() : Router(writtenChapters()) {}
    explicit Router(QList<Route> routes) : m_routes(std::move(routes)) {}

    // The route for `slug`, or none: the home page.
    const Route* route(QStringView slug) const;
    // The view for `slug`: its route's file, else the home page.
    QUrl view(QStringView slug) const;
    // What the view for `slug` is made with: a chapter's page gets its row of
    // the chapter table as `meta`; the home page gets nothing. A route whose
    // slug is not in the table gets nothing either, so its page fails to build
    // instead of showing another chapter's words.
    QVariantMap properties(QStringView slug) const;
    const QList<Route>& routes() const { return m_routes; }

    // A QML file of the Guidemark module by its path in the module without
    // ".qml" ("shell/home/Home"), as the engine loads it.
    static QUrl file(QStringView name);
    static QUrl home() { return file(u"shell/home/Home"); }

private:
    QList<Route> m_routes;
};

} // namespace ormsel
