#pragma once

// Which view the page area shows for a slug: a written chapter's own QML file,
// or the home page for every other slug ("home", a chapter not written yet, a
// slug outside the chapter table).
//
// A chapter joins the book with one row in `writtenChapters()` (router.cpp):
//
//     {u"colour"_s, u"Colour"_s},
//
// its slug from the chapter table and the name of its QML file in
// src/Guidemark/qml/ without ".qml". tst_shell checks every row against the
// table and the compiled files.

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace ormsel {

struct Route {
    // A QML file of the Guidemark module by name, without ".qml".
    Route(QString slug, const QString& file);
    // Any QML file.
    Route(QString slug, QUrl view) : slug(std::move(slug)), view(std::move(view)) {}

    QString slug;
    QUrl view;
};

// The chapters of the book that are written, in book order.
const QList<Route>& writtenChapters();

class Router {
public:
    Router() : Router(writtenChapters()) {}
    explicit Router(QList<Route> routes) : m_routes(std::move(routes)) {}

    // The view for `slug`: its route's file, else the home page.
    QUrl view(QStringView slug) const;
    const QList<Route>& routes() const { return m_routes; }

    // A QML file of the Guidemark module by name, as the engine loads it.
    static QUrl file(QStringView name);
    static QUrl home() { return file(u"Home"); }

private:
    QList<Route> m_routes;
};

} // namespace ormsel
