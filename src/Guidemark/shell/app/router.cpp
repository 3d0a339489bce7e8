#include "Guidemark/shell/app/router.h"

using namespace Qt::StringLiterals;

namespace ormsel {

QString pageName(QStringView slug)
{
    return slug.left(1).toString().toUpper() + slug.mid(1).toString();
}

const QList<Route>& writtenChapters()
{
    static const QList<Route> routes = [] {
        QList<Route> list;
        for (const ChapterMeta& row : chapters())
            list.append(Route(row.slug, u"chapters/"_s + row.slug + u"/"_s + pageName(row.slug)));
        return list;
    }();
    return routes;
}

Route::Route(QString slug, const QString& file) : slug(std::move(slug)), view(Router::file(file)) {}

const Route* Router::route(QStringView slug) const
{
    for (const Route& route : m_routes) {
        if (route.slug == slug)
            return &route;
    }
    return nullptr;
}

QUrl Router::view(QStringView slug) const
{
    const Route* found = route(slug);
    return found ? found->view : home();
}

QVariantMap Router::properties(QStringView slug) const
{
    const ChapterMeta* row = route(slug) ? chapter(slug) : nullptr;
    return row ? QVariantMap{{u"meta"_s, QVariant::fromValue(*row)}} : QVariantMap();
}

QUrl Router::file(QStringView name)
{
    return QUrl(u"qrc:/qt/qml/Guidemark/"_s + name.toString() + u".qml"_s);
}

} // namespace ormsel
