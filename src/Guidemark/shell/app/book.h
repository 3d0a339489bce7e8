#pragma once

// The one shared state of the book: the communication store, the page shown
// (a slug) and the motion setting, which is remembered between runs under
// "op:motion". QML reads it as the singleton `Book`: Book.page, Book.motion,
// Book.comm, and what follows from them (the window title, the page's view,
// how entrances move).

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/app/environment.h"
#include "Guidemark/shell/app/router.h"
#include "OrmselCore/services.h"
#include "OrmselUI/store/comm.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/platform/pasteboard.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <functional>

class QSettings;

namespace ormsel {

// Writes one line to standard error, at once and whole.
void complainOnStandardError(const QString& line);

// What a book is made from. Without user defaults the motion is not
// remembered; without an environment the book starts at home; without a
// pasteboard of its own it copies to the desktop's clipboard.
struct BookSetup {
    Environment environment = fixedEnvironment({});
    QSettings* defaults = nullptr;
    Services services;
    Router router;
    Pasteboard* pasteboard = &systemPasteboard();
    // Whether the page area builds each page ahead, hidden, in idle time, so
    // that a turn only shows it; without, each turn builds its page then.
    bool buildAhead = false;
    // Where the book says what the reader must know and no page shows (a
    // setting it could not save): standard error unless a test listens.
    std::function<void(const QString& line)> complain = complainOnStandardError;
};

class Book : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ormsel::Comm* comm READ comm CONSTANT)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    // How the latest change of the page animates: the pager and the home
    // index turn the page with a spring, the sidebar and the menu at once.
    Q_PROPERTY(ormsel::Curve pageChange READ pageChange NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QUrl view READ view NOTIFY pageChanged)
    Q_PROPERTY(ormsel::MotionWords::Motion motion READ motion WRITE setMotion NOTIFY motionChanged)
    Q_PROPERTY(ormsel::Curve entrance READ entrance NOTIFY motionChanged)
    Q_PROPERTY(ormsel::Curve scrolling READ scrolling NOTIFY motionChanged)

public:
    static inline const QString kMotionKey = QStringLiteral("op:motion");

    explicit Book(BookSetup setup, QObject* parent = nullptr);
    ~Book() override;

    Comm* comm() const { return m_comm; }
    const Services& services() const { return m_services; }
    Pasteboard& pasteboard() const { return *m_pasteboard; }

    QString page() const { return m_page; }
    void setPage(const QString& page) { go(page, Curve::instant()); }
    Q_INVOKABLE void go(const QString& page, ormsel::Curve change);
    Curve pageChange() const { return m_pageChange; }
    QString title() const;
    QUrl view() const { return m_router.view(m_page); }
    Q_INVOKABLE QUrl viewOf(const QString& slug) const { return m_router.view(slug); }
    // What the view of `slug` is built with (a chapter's row of the table).
    Q_INVOKABLE QVariantMap pageProperties(const QString& slug) const { return m_router.properties(slug); }
    const Router& router() const { return m_router; }
    bool buildsAhead() const { return m_buildAhead; }

    Motion motion() const { return m_motion; }
    // Stored at once, also when it is the motion already set. When it cannot
    // be stored the choice still holds until the book closes, and the book
    // says so (once) where it complains.
    void setMotion(Motion motion);
    Curve entrance() const { return ormsel::entrance(m_motion); }
    Curve scrolling() const { return ormsel::scrolling(m_motion); }

    // QML finds the book of its engine here; a book is given to an engine
    // before the engine loads anything that reads it.
    static void attach(QQmlEngine& engine, Book& book);
    static Book* of(const QQmlEngine* engine);
    // The services of the book that `object` was made in by QML: its clock,
    // scheduler and random source, or the system's own outside a book.
    static Services servicesOf(const QObject* object);
    // The pasteboard of that book, or the desktop's own outside a book.
    static Pasteboard& pasteboardOf(const QObject* object);
    static Book* create(QQmlEngine* engine, QJSEngine*);

signals:
    void pageChanged();
    void motionChanged();

private:
    Services m_services;
    Pasteboard* m_pasteboard;
    Router m_router;
    QSettings* m_defaults;
    std::function<void(const QString&)> m_complain;
    // Said once a run: every later choice would fail the same way.
    bool m_toldUnsaved = false;
    Comm* m_comm;
    QString m_page;
    Curve m_pageChange;
    Motion m_motion = Motion::Expressive;
    bool m_buildAhead;
};

} // namespace ormsel
