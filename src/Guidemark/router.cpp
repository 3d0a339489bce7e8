#include "router.h"

using namespace Qt::StringLiterals;

namespace ormsel {

const QList<Route>& writtenChapters()
{
    static const QList<Route> routes{
    };
    return routes;
}

QUrl Router::view(QStringView slug) const
{
    for (const Route& route : m_routes) {
        if (route.slug == slug)
            return file(route.view);
    }
    return home();
}

QUrl Router::file(QStringView name)
{
    return QUrl(u"qrc:/qt/qml/Guidemark/qml/"_s + name.toString() + u".qml"_s);
}

} // namespace ormsel
