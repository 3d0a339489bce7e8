#pragma once

// The four faces of the book by family name, and whether the brand sans is
// there; QML reads them as the singleton `OFonts`.

#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace ormsel {

class Fonts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OFonts)
    QML_SINGLETON
    Q_PROPERTY(QString sans READ sans CONSTANT)
    Q_PROPERTY(QString hand READ hand CONSTANT)
    Q_PROPERTY(QString mono READ mono CONSTANT)
    Q_PROPERTY(QString wordmark READ wordmark CONSTANT)
    Q_PROPERTY(bool hasSans READ hasSans CONSTANT)
    Q_PROPERTY(QString sansFamily READ sansFamily CONSTANT)

public:
    using QObject::QObject;

    static QString sans() { return QStringLiteral("Google Sans"); }
    static QString hand() { return QStringLiteral("Square Peg"); }
    static QString mono() { return QStringLiteral("JetBrains Mono"); }
    static QString wordmark() { return QStringLiteral("Ormsel Wordmark"); }

    static bool hasSans() { return s_hasSans; }
    // The family every sans text asks for: the brand sans, or the system face without it.
    static QString sansFamily();
    static void setHasSans(bool has) { s_hasSans = has; }

private:
    static inline bool s_hasSans = false;
};

} // namespace ormsel
