#pragma once

// A page that draws its first screen first. The sections of an `OFoldPage`
// are `OFoldSection`s; when the page is made to be shown at once (inside a
// `FoldPage::FirstScreenFirst`), each section builds its content only once
// the page's first frames are drawn and have shown the entrances begun, top
// to bottom, one section per pass of the event loop,
// and at once for all of them the moment the reader scrolls. Until the last
// one is built the page is not settled. The page's entrances (its header and
// every section's heading, built with the page) start as it is shown and so
// move together from its first frame; what a section's content starts, it
// starts from the frame that first shows it. A page made any other way
// (built ahead in idle time, or in a test) builds each section's content as
// the section completes, and is settled from the start.
//
//   OFoldPage {                         // the page's root
//       id: page
//       … Flickable { onContentYChanged: page.settle() }   // the reader scrolls
//       … OFoldSection {                // a section's root
//             contentParent: stack      // where its content goes
//             default content: the objects the section's user declares
//         }
//       … OFoldSection {                // or one that holds its content itself
//             implicitHeight: childrenRect.height
//             HomeFooter { … }
//         }
//   }
//
// Content that holds an object with an id cannot wait (the engine builds it
// with the section, silently); such a section is simply built at once.

#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QQuickItem>

namespace ormsel {

class FoldSection;

class FoldPage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OFoldPage)
    // Every section's content is built.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)

public:
    // While one lives, the pages made take their first screen first.
    class FirstScreenFirst {
    public:
        FirstScreenFirst() : m_was(s_firstScreenFirst) { s_firstScreenFirst = true; }
        ~FirstScreenFirst() { s_firstScreenFirst = m_was; }
        FirstScreenFirst(const FirstScreenFirst&) = delete;
        FirstScreenFirst& operator=(const FirstScreenFirst&) = delete;

    private:
        bool m_was;
    };

    explicit FoldPage(QQuickItem* parent = nullptr);
    ~FoldPage() override;

    bool settled() const { return m_pending.isEmpty(); }

    // Builds whatever is still waiting, now (a reader who scrolls before the
    // page is whole meets no empty section).
    Q_INVOKABLE void settle();

    // The page `item` stands on (or is), if any.
    static FoldPage* of(const QQuickItem* item);

signals:
    void settledChanged();
    // Sent as the page is destroyed, while all of it is still there: its
    // items are unparented (and may show) only after, and whatever waits for
    // the page must not ask it anything then.
    void leaving();

private:
    friend class FoldSection;

    static inline bool s_firstScreenFirst = false;

    // Whether a section completing now waits for the page's first frame.
    bool holdsBack() const;
    void enlist(FoldSection* section);
    void watchWindow(QQuickWindow* window);
    void frameDrawn();
    void stepSoon();
    void step();
    FoldSection* topmost() const;
    void build(FoldSection* section);

    const bool m_waits;
    bool m_drawn = false;
    int m_framesBeforeSections = 2;
    bool m_stepDue = false;
    QList<QPointer<FoldSection>> m_pending;
    QMetaObject::Connection m_frames;
};

class FoldSection : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OFoldSection)
    Q_CLASSINFO("DefaultProperty", "content")
    Q_CLASSINFO("DeferredPropertyNames", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_PROPERTY(QQuickItem* contentParent READ contentParent WRITE setContentParent NOTIFY contentParentChanged)
    Q_PROPERTY(bool built READ built NOTIFY builtChanged)

public:
    explicit FoldSection(QQuickItem* parent = nullptr);

    QQmlListProperty<QObject> content();
    QQuickItem* contentParent() const { return m_contentParent; }
    void setContentParent(QQuickItem* item);
    bool built() const { return m_built; }

    void build();

signals:
    void contentParentChanged();
    void builtChanged();

protected:
    void componentComplete() override;

private:
    void place(QObject* object);

    QPointer<QQuickItem> m_contentParent;
    QList<QObject*> m_content;
    bool m_built = false;
};

} // namespace ormsel
