#pragma once

// Every page of the book as a reader sees it once it has settled, reached
// either way the book shows a page: shown at once (the page the book opens
// on, which draws its first screen first) or built ahead, hidden, and then
// turned to. Both ways run the real window on the manual clock, with one
// scripted number for every random draw, and let the same time pass from the
// moment the page appears to each picture; so two pictures of one page differ
// only where the page itself does. A page is pictured screen by screen, top to
// bottom, as a reader scrolls it, each screen painted afresh.
//
//   const testing::Screens once = testing::shownAtOnce(u"voice"_s);
//   testing::PageTour tour;                    // the book opened, every page built ahead
//   const testing::Screens turned = tour.turnTo(u"voice"_s);
//   const QString differs = testing::difference(once, turned, u"voice"_s);
//   QVERIFY2(differs.isEmpty(), qPrintable(differs));

#include "OrmselUI/layout/fold.h"
#include "bookwindow.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

namespace ormsel::testing {

using Screens = QList<QImage>;

// From a page's appearance to its first picture: every entrance, counter
// and spring of the book is over by then.
inline constexpr double kPageSettles = 4.0;
// What every random draw gives on a pictured page.
inline constexpr double kPictureDraw = 0.5;
// How far a glyph's edge pixel moves, per channel, when the glyph is
// rasterised at another fraction of a pixel: up to a tenth of the range on
// the large titles.
inline constexpr int kGlyphEdgeLevels = 24;
// Now and then a single edge pixel of a large title moves further still.
// Whatever a page can get wrong (a piece missing, moved or left over) differs
// in far more pixels than this on a screen.
inline constexpr int kStrayEdgePixels = 4;

// The window painted afresh. The software renderer paints only what changed
// since its last frame, over what that frame left, so two windows showing
// one scene can differ where earlier frames left traces (an edge drawn twice,
// a line not drawn again); a new ground makes it paint everything.
inline QImage freshPicture(QQuickWindow* window)
{
    const QColor ground = window->color();
    window->setColor(ground == QColor(Qt::black) ? Qt::white : Qt::black);
    window->grabWindow();
    window->setColor(ground);
    return window->grabWindow();
}

inline QQuickItem* shownPage(const BookWindow& o)
{
    QQuickItem* host = o.item(QStringLiteral("router"));
    return host ? host->property("currentItem").value<QQuickItem*>() : nullptr;
}

// The screens of the page shown in `o`, which appeared just now.
inline Screens screensOf(BookWindow& o)
{
    o.advance(kPageSettles);
    QQuickItem* page = shownPage(o);
    auto* flickable = page ? page->property("flickable").value<QQuickItem*>() : nullptr;
    if (!flickable)
        return {};
    Screens screens;
    const qreal step = flickable->height();
    const qreal last = std::max<qreal>(0, flickable->property("contentHeight").toReal() - step);
    for (qreal y = 0;; y = std::min(last, y + step)) {
        flickable->setProperty("contentY", y);
        o.advance(0.1);
        screens << freshPicture(o.window.get());
        if (y >= last || step <= 0)
            break;
    }
    flickable->setProperty("contentY", 0);
    o.frame();
    return screens;
}

// The book opened on `slug`: the page shown at once, as the book shows it
// to a reader who starts there.
inline Screens shownAtOnce(const QString& slug, const QString& motion = QStringLiteral("expressive"))
{
    ScriptedRandom random({kPictureDraw});
    BookWindow o(slug, motion, Router(), true, &random);
    if (!o.window || !QTest::qWaitForWindowExposed(o.window.get()))
        return {};
    // Whole, without a moment passing: what lies below the first screen
    // comes in the frames after the first.
    for (int i = 0; i < 100; ++i) {
        auto* fold = qobject_cast<FoldPage*>(shownPage(o));
        if (fold && fold->settled())
            break;
        o.frame();
    }
    return screensOf(o);
}

// A reader who opens the book, waits until every page is built ahead, and
// turns from page to page, each turn to a page built ahead.
class PageTour {
public:
    explicit PageTour(const QString& start = QStringLiteral("home"), const QString& motion = QStringLiteral("expressive"))
        : m_window(std::make_unique<BookWindow>(start, motion, Router(), true, &m_random))
    {
        if (m_window->window && QTest::qWaitForWindowExposed(m_window->window.get()))
            buildAhead();
    }

    BookWindow& window() { return *m_window; }

    // Turns to `slug` (by way of another page if it is the one shown) and
    // pictures it; none when the book did not open.
    Screens turnTo(const QString& slug)
    {
        if (!m_window->window)
            return {};
        if (m_window->book->view() == m_window->book->router().view(slug)) {
            const QString other = slug == u"home" ? writtenChapters().first().slug : QStringLiteral("home");
            m_window->book->setPage(other);
            m_window->advance(kPageSettles);
            buildAhead();
        }
        m_window->book->setPage(slug);
        m_window->frame();
        return screensOf(*m_window);
    }

    // Lets time pass, frame by frame, until the page area has a page of
    // every view built ahead.
    void buildAhead()
    {
        QQuickItem* host = m_window->item(QStringLiteral("router"));
        for (int i = 0; i < 2000 && host && host->property("buildingAhead").toBool(); ++i)
            m_window->advance(0.02);
    }

private:
    ScriptedRandom m_random{{kPictureDraw}};
    std::unique_ptr<BookWindow> m_window;
};

// Whether the pixel of `one` at (x, y) could be `two`'s at a shift of less
// than a pixel: within the range of `two`'s pixels around it, per channel,
// give or take what rasterising a glyph at another fraction changes.
inline bool withinNeighbours(const QImage& one, const QImage& two, int x, int y)
{
    const QRgb p = reinterpret_cast<const QRgb*>(one.constScanLine(y))[x];
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        const int ny = std::clamp(y + dy, 0, two.height() - 1);
        const auto* line = reinterpret_cast<const QRgb*>(two.constScanLine(ny));
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb q = line[std::clamp(x + dx, 0, two.width() - 1)];
            const int c[3] = {qRed(q), qGreen(q), qBlue(q)};
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], c[i]);
                high[i] = std::max(high[i], c[i]);
            }
        }
    }
    const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
    for (int i = 0; i < 3; ++i) {
        if (c[i] < low[i] - kGlyphEdgeLevels || c[i] > high[i] + kGlyphEdgeLevels)
            return false;
    }
    return true;
}

// Empty when `a` and `b` show the same pages, screen for screen; otherwise
// where they differ, with both pictures of each screen that differs written
// to the temporary folder as "<name>-<screen>-a.png" and "-b.png". Pixels
// that differ only as an edge drawn a fraction of a pixel aside does are the
// same: Qt rasterises a glyph at a fraction of a pixel chosen from the glyphs
// its font engine met first, which an earlier window of the process decides.
inline QString difference(const Screens& a, const Screens& b, const QString& name)
{
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("%1: no pictures (%2 and %3 screens)").arg(name).arg(a.size()).arg(b.size());
    if (a.size() != b.size())
        return QStringLiteral("%1: %2 screens against %3").arg(name).arg(a.size()).arg(b.size());
    QStringList found;
    for (qsizetype s = 0; s < a.size(); ++s) {
        const QImage one = a[s].convertToFormat(QImage::Format_RGB32);
        const QImage two = b[s].convertToFormat(QImage::Format_RGB32);
        if (one.size() != two.size()) {
            found << QStringLiteral("screen %1 is %2×%3 against %4×%5")
                         .arg(s).arg(one.width()).arg(one.height()).arg(two.width()).arg(two.height());
            continue;
        }
        QRect where;
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
            for (int x = 0; x < one.width(); ++x) {
                if (p[x] != q[x] && !(withinNeighbours(one, two, x, y) && withinNeighbours(two, one, x, y))) {
                    ++count;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (count <= kStrayEdgePixels)
            continue;
        const QString stem = QDir::temp().filePath(QStringLiteral("%1-%2").arg(name).arg(s));
        one.save(stem + QStringLiteral("-a.png"));
        two.save(stem + QStringLiteral("-b.png"));
        found << QStringLiteral("screen %1: %2 pixels differ within %3,%4 %5×%6 (%7-a.png, -b.png)")
                     .arg(s).arg(count).arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height()).arg(stem);
    }
    return found.isEmpty() ? QString() : name + QStringLiteral(": ") + found.join(QStringLiteral("; "));
}

} // namespace ormsel::testing
