#pragma once

// The page area: shows the page of `slug` (a written chapter, or the home
// page), and every page it shows is newly built, so a visit starts from the
// page's start values and nothing of an earlier visit reaches it.
//
// So that a turn costs no more than a frame, the host keeps one page of each
// view built ahead: made hidden (`visible: false`, so it takes no pointer,
// key, focus or Tab stop, and what starts when shown has not started), in
// slices between frames, never inside a turn. A turn shows the page built
// ahead (finishing it at once if it is not done yet, building it then and
// there when there is none) and retires the page it leaves; a fresh page for
// the view just shown is then built ahead in idle time. The book decides
// whether pages are built ahead at all (`BookSetup::buildAhead`); without it
// each turn builds its page on the spot.
//
//   PageHost {
//       slug: Book.page
//       onTurned: leaving => retire(leaving)   // or fade it out first
//   }

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QUrl>

#include <memory>

class QQmlComponent;
class QQuickWindow;

namespace ormsel {

class Book;

class PageHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    // The page shown.
    Q_PROPERTY(QQuickItem* currentItem READ currentItem NOTIFY currentItemChanged)
    // True until a page of every view is built ahead.
    Q_PROPERTY(bool buildingAhead READ buildingAhead NOTIFY buildingAheadChanged)

public:
    // The longest slice of building ahead, in milliseconds, right after a
    // frame while frames are being drawn: with the frame, it stays well
    // inside a 60 Hz frame.
    static constexpr int kSliceMs = 4;
    // While nothing is drawn: longer slices, so every page is soon built,
    // and short pauses between them for whatever else is waiting.
    static constexpr int kIdleSliceMs = 8;
    static constexpr double kSliceGap = 0.002;

    explicit PageHost(QQuickItem* parent = nullptr);
    ~PageHost() override;

    QString slug() const { return m_slug; }
    void setSlug(const QString& slug);
    QQuickItem* currentItem() const { return m_current; }
    bool buildingAhead() const;

    // Hides `page` at once (unless it is the page shown) and destroys it
    // after the next frame. Retiring a page twice is retiring it once.
    Q_INVOKABLE void retire(QQuickItem* page);

signals:
    void slugChanged();
    void currentItemChanged();
    void buildingAheadChanged();
    // A new page is shown; `leaving` is the page it replaces (null for the
    // first), which takes no input any more and stays until it is retired.
    void turned(QQuickItem* leaving);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class Build;
    class Slicer;

    void turn();
    QQuickItem* takeAhead(const QUrl& view);
    QQuickItem* buildNow(const QUrl& view, const QVariantMap& properties);
    QQmlComponent* component(const QUrl& view, bool now);
    void planAhead();
    void buildNext();
    QString slugOf(const QUrl& view) const;
    // Asks for a slice soon; `slice` runs it unless a frame is due first.
    void wake();
    void slice(bool afterFrame);
    // One step of idle work: a page built ahead brought to the host's size,
    // else a slice of building of at most `ms`. False when there is nothing
    // to do.
    bool idleStep(int ms);
    void frameEnded();
    // Hands what the pages left behind back to the system.
    void tidy();
    void watch(QQuickWindow* window);
    // For a window that goes: breaks off the page under way, makes what the
    // pages built ahead are still making, and destroys them all.
    void finishAhead();
    // For the application quitting, while the window still stands: finishes
    // the page under way rather than breaking it off, then does the same.
    void completeAhead();

    Book* m_book = nullptr;
    QString m_slug = QStringLiteral("home");
    bool m_complete = false;
    bool m_seenFrame = false;
    // From a turn to the frame that draws it, nothing is built.
    bool m_held = false;
    bool m_sliceDue = false;
    // Every page is built; what was let go is handed back in the next pause.
    bool m_tidyDue = false;
    double m_lastFrame = -1;
    double m_resized = -1;
    QPointer<QQuickItem> m_current;
    QUrl m_view;
    QPointer<QQuickItem> m_leaving;
    QList<QPointer<QQuickItem>> m_retired;
    QHash<QUrl, QQmlComponent*> m_components;
    // The pages built ahead, done or under way, one per view.
    QHash<QUrl, std::shared_ptr<Build>> m_ahead;
    QList<QUrl> m_queue;
    std::unique_ptr<Slicer> m_slicer;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_windowGoes;
};

} // namespace ormsel
