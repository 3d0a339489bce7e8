#pragma once

// The design system's resource bundle: a folder of fonts, illustrations and
// the brand mark that the build places beside the executable. Without it the
// book cannot draw itself, so a missing bundle stops the program at start.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace ormsel {

class Bundle {
public:
    // The folders the readers ask for by name.
    static constexpr QStringView fonts = u"Resources/fonts";
    static constexpr QStringView art = u"Resources/art";
    static constexpr QStringView sticker = u"Resources/art/sticker";
    static constexpr QStringView brand = u"Resources/brand";

    // Where the lookup found the bundle, or why it found none.
    struct Lookup {
        QString path;
        QString error;
        bool found() const { return !path.isEmpty(); }
    };
    using Probe = std::function<bool(const QString& path)>;

    explicit Bundle(QString root) : m_root(std::move(root)) {}

    // Tries `beside`, then `built`; the second is never probed once the first opens.
    static Lookup find(const QString& beside, const QString& built, const Probe& opens = isBundle);
    // find(), or the message on standard error and a non-zero exit.
    static QString require(const QString& beside, const QString& built);
    static bool isBundle(const QString& path);

    // The bundle beside the executable, else the build tree's own copy.
    // Looked up on first use, once for the life of the process.
    static const Bundle& module();
    static QString besidePath();
    static QString buildPath();

    QString root() const { return m_root; }
    // The file `name`.`ext` in `folder`, or empty when there is none. A name
    // that would leave the folder finds nothing.
    QString file(QStringView folder, QStringView name, QStringView ext) const;
    // Every file with the extension `ext` in `folder`, in name order.
    QStringList files(QStringView folder, QStringView ext) const;

private:
    QString m_root;
};

// Points the bundle's readers at another folder while it lives, so a test can
// show a bundle with or without a file.
class ScopedBundle {
public:
    explicit ScopedBundle(const QString& root);
    ~ScopedBundle();
    ScopedBundle(const ScopedBundle&) = delete;
    ScopedBundle& operator=(const ScopedBundle&) = delete;

private:
    const Bundle* m_previous;
    Bundle m_bundle;
};

} // namespace ormsel
