#pragma once

// A chapter on a store of its own, and a chapter's page on a book of its own,
// both on time that moves only when the test says so (and random draws the
// test scripts), as the chapter tests drive them:
//
//   testing::ChapterOnAStore<forms::Chapter> f;
//   f.chapter.send();
//   QCOMPARE(f.comm.items().size(), 1);
//
//   testing::PageOnABook p;
//   QVERIFY(p.open(u"forms", "Forms { width: 1100; height: 6000 }"));
//   p.ui.click(p.find(u"sendInvite"_s));

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/app/router.h"
#include "OrmselUI/store/comm.h"

#include "manualtime.h"
#include "quickharness.h"

#include <QCoreApplication>

#include <memory>

namespace ormsel::testing {

// A store and the chapters that visit it.
struct OnAStore {
    ManualTime time;
    ScriptedRandom random{{0.9, 0.5}};
    Comm comm{time.services(&random)};

    // A visit of a chapter of type `C`, speaking through this store.
    template <class C> std::unique_ptr<C> visit()
    {
        auto chapter = std::make_unique<C>();
        chapter->setComm(&comm);
        return chapter;
    }

    // Bubbles and the panel run their buttons once the click is handled.
    void press(const Ack& ack, int index)
    {
        comm.press(ack.id, index);
        QCoreApplication::processEvents();
    }
    void run(const Ack& ack, int index)
    {
        comm.run(ack.id, index);
        QCoreApplication::processEvents();
    }
};

// One visit of a chapter of type `C` for the whole test, on its own store.
template <class C> struct ChapterOnAStore : OnAStore {
    ChapterOnAStore() { chapter.setComm(&comm); }
    C chapter;
};

// A chapter's page as the book shows it, with its row of the chapter table,
// on a book of its own whose store runs on the test's time.
struct PageOnABook {
    // Declared in the order they may be torn down backwards: the page's
    // window and engine go first, then the book with its store, then the
    // time and the draws the store used.
    ManualTime time;
    ScriptedRandom random{{0.9, 0.5}};
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(&random), Router()}};
    QuickHarness ui;

    PageOnABook() { Book::attach(ui.engine(), book); }

    // The page of the chapter `slug`, as `qml` makes it ("Forms { width: 1100 }").
    bool open(QStringView slug, const QByteArray& qml)
    {
        const ChapterMeta* row = chapter(slug);
        if (!row) {
            qWarning() << "no chapter" << slug;
            return false;
        }
        const QByteArray imports = "import Guidemark\nimport Guidemark.chapters." + slug.toUtf8() + '\n';
        return ui.load(imports + qml, {}, {{QStringLiteral("meta"), QVariant::fromValue(*row)}});
    }
    QQuickItem* find(const QString& name) const { return ui.item(name); }
    Comm& comm() const { return *book.comm(); }
};

} // namespace ormsel::testing
