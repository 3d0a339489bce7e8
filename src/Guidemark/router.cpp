#include "router.h"

using namespace Qt::StringLiterals;

namespace ormsel {

const QList<Route>& writtenChapters()
{
    static const QList<Route> routes{
        {u"communication"_s, u"Communication"_s},
    };
    return routes;
}

Route::Route(QString slug, const QString& file) : slug(std::move(slug)), view(Router::file(file)) {}

QUrl Router::view(QStringView slug) const
{
    for (const Route& route : m_routes) {
        if (route.slug == slug)
            return route.view;
    }
    return home();
}

QUrl Router::file(QStringView name)
{
    return QUrl(u"qrc:/qt/qml/Guidemark/qml/"_s + name.toString() + u".qml"_s);
}

} // namespace ormsel
