#include "router.h"

using namespace Qt::StringLiterals;

namespace ormsel {

const QList<Route>& writtenChapters()
{
    static const QList<Route> routes{
        {u"character"_s, u"Character"_s},
        {u"communication"_s, u"Communication"_s},
        {u"provenance"_s, u"Provenance"_s},
        {u"voice"_s, u"VoiceChapter"_s},
        {u"boundaries"_s, u"Boundaries"_s},
        {u"colour"_s, u"Colour"_s},
        {u"type"_s, u"TypeChapter"_s},
        {u"forms"_s, u"Forms"_s},
        {u"layout"_s, u"LayoutChapter"_s},
        {u"mischief"_s, u"Mischief"_s},
        {u"agents"_s, u"Agents"_s},
        {u"products"_s, u"Products"_s},
    };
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
    return QUrl(u"qrc:/qt/qml/Guidemark/qml/"_s + name.toString() + u".qml"_s);
}

} // namespace ormsel
