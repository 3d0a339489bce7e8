/*
 * Finds the resource bundle folder and resolves files inside it. module() looks for the bundle
 * once, trying the folder beside the executable before the build tree's copy, and ends the process
 * with a message on standard error when neither is a directory. While a ScopedBundle lives,
 * module() returns that bundle through a file-level pointer instead. file() and files() build
 * paths under the root without checking whether the bundle is still there.
 */
#include "OrmselUI/platform/bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace ormsel {

namespace {

// Set and restored only by ScopedBundle, which keeps the pointer it replaced so nested scopes
// unwind in reverse order.
const Bundle* g_override = nullptr;

} // namespace

bool Bundle::isBundle(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

Bundle::Lookup Bundle::find(const QString& beside, const QString& built, const Probe& opens)
{
    if (opens(beside))
        return {beside, {}};
    if (opens(built))
        return {built, {}};
    // Both paths go into the message, so it says where the bundle was looked for.
    return {{}, QStringLiteral("could not load resource bundle: from ") + beside + QStringLiteral(" or ") + built};
}

QString Bundle::require(const QString& beside, const QString& built)
{
    const Lookup found = find(beside, built);
    if (!found.found()) {
        // Output already written to stdout is flushed first, so it appears before the error.
        std::fflush(stdout);
        const QByteArray message = found.error.toUtf8() + '\n';
        std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
        std::fflush(stderr);
        std::exit(EXIT_FAILURE);
    }
    return found.path;
}

QString Bundle::besidePath()
{
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(ORMSEL_BUNDLE_NAME);
}

QString Bundle::buildPath()
{
    return QStringLiteral(ORMSEL_BUILD_BUNDLE);
}

const Bundle& Bundle::module()
{
    if (g_override)
        return *g_override;
    // The lookup runs on the first call made without an override; calls made while a ScopedBundle
    // is active never start it.
    static const Bundle bundle(require(besidePath(), buildPath()));
    return bundle;
}

QString Bundle::file(QStringView folder, QStringView name, QStringView ext) const
{
    // Refusing separators and a leading dot keeps the name inside `folder`: "../x", "a/b" and
    // ".hidden" find nothing.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return {};
    QString path = m_root;
    path.append(u'/').append(folder).append(u'/').append(name).append(u'.').append(ext);
    // Empty also when the path names a directory.
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList Bundle::files(QStringView folder, QStringView ext) const
{
    const QDir dir(QString(m_root).append(u'/').append(folder));
    QStringList paths;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // suffix() is the text after the last dot, compared case-sensitively: "a.tar.gz" matches
        // "gz", and "A.PNG" does not match "png".
        if (info.suffix() == ext)
            paths << info.absoluteFilePath();
    }
    return paths;
}

ScopedBundle::ScopedBundle(const QString& root) : m_previous(g_override), m_bundle(root)
{
    g_override = &m_bundle;
}

ScopedBundle::~ScopedBundle()
{
    g_override = m_previous;
}

} // namespace ormsel
