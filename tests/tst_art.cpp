// Illustrations and the placeholder that stands in for a missing one; the
// drawings themselves, from their sources to the bundle and onto every page;
// the mark's tint and height; the lockup's measures.

#include "Guidemark/shell/kit/chapters.h"
#include "OrmselUI/platform/artsource.h"
#include "OrmselUI/paint/brand.h"
#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/design/tokens.h"

#include "bookwindow.h"
#include "quickharness.h"

#include <QDir>
#include <QImageReader>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// A bundle of our own in a temporary folder, with PNGs of one colour.
struct TestBundle {
    // dir is declared before scope, so its path exists when ScopedBundle is built, and scope is
    // destroyed before the directory is removed.
    QTemporaryDir dir;
    ScopedBundle scope{dir.path()};

    TestBundle()
    {
        // The four folders are created up front, so put() can write into any of them straight
        // away.
        for (QStringView folder : {Bundle::fonts, Bundle::art, Bundle::sticker, Bundle::brand})
            QDir().mkpath(dir.path() + u'/' + folder.toString());
    }
    void put(QStringView folder, const QString& name, QSize size, QColor color)
    {
        // An ARGB32 image of one colour, so any pixel sampled from it has a known value.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        // When save fails, QVERIFY records the failure but only returns from put(); the calling
        // test carries on.
        QVERIFY(image.save(dir.path() + u'/' + folder.toString() + u'/' + name + QStringLiteral(".png")));
    }
};

// The drawings' sources: just enough of SVG to follow each reference into
// the shared parts and to know how wide each line ends up on the artboard.
class Sources {
public:
    // One XML element: its tag, its attributes and its child elements, in document order.
    struct Node {
        QString tag;
        QHash<QString, QString> attributes; // by qualified name
        std::vector<Node> children;
        bool has(const QString& name) const { return attributes.contains(name); }
        QString attribute(const QString& name) const { return attributes.value(name); }
    };

    // The outlines' one weight, in artboard units; white lines are highlights.
    static constexpr double kWeight = 4;

    // Parses each path once and keeps the result. An unreadable file is stored as null too, so
    // later calls return null without reading the file again.
    const Node* file(const QString& path)
    {
        auto found = m_files.find(path);
        if (found == m_files.end())
            found = m_files.emplace(path, read(path)).first;
        return found->second.get();
    }

    // What is wrong with the drawing at `path`: a reference that leads
    // nowhere, a line of another weight, a stretched shape, a colour that is
    // not one of the book's, a word.
    QStringList faults(const QString& path)
    {
        // Faults are cleared on each call. The walk starts at scale 1 with the root's own stroke
        // and stroke-width; a missing stroke-width reads as 0.
        m_faults.clear();
        if (const Node* root = file(path))
            walk(*root, path, {1.0, root->attribute(u"stroke-width"_s).toDouble(), root->attribute(u"stroke"_s)},
                 QString());
        else
            m_faults << QStringLiteral("unreadable");
        return m_faults;
    }

    // Depth first and including the node itself, it returns the first element whose id matches.
    static const Node* byId(const Node& node, const QString& id)
    {
        if (node.attribute(u"id"_s) == id)
            return &node;
        for (const Node& child : node.children) {
            if (const Node* found = byId(child, id))
                return found;
        }
        return nullptr;
    }

private:
    // The state a node inherits from its ancestors. It is passed by value, so a change made in one
    // branch never reaches that branch's siblings.
    struct Context {
        double scale;
        double strokeWidth;
        QString stroke;
    };

    static bool isToken(const QString& paint)
    {
        // The book's colours. A paint passes only if it equals one of these.
        static const QList<QRgb> book{
            tokens::magma,   tokens::magmaDeep, tokens::ink,   tokens::slate, tokens::mist,
            tokens::soft,    tokens::rose,      tokens::white, tokens::success, tokens::warning,
            tokens::error,   tokens::info,      tokens::inkSoft, tokens::placeholder,
        };
        const QColor colour = QColor::fromString(paint);
        // Only hex paints beginning with '#' can pass, so a named colour fails even though QColor
        // parses it. Short and long hex forms of the same colour compare equal, because the check
        // uses rgba().
        return colour.isValid() && paint.startsWith(u'#') && book.contains(colour.rgba());
    }

    // Returns null for a file that cannot be opened, for XML that fails to parse, or for anything
    // other than exactly one top-level element.
    static std::unique_ptr<Node> read(const QString& path)
    {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return nullptr;
        QXmlStreamReader xml(&source);
        auto root = std::make_unique<Node>();
        // A stack of open elements: each start tag adds a child to the top of the stack and pushes
        // it, and each end tag pops it. The dummy root ends up holding the document element.
        std::vector<Node*> open{root.get()};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                Node& child = open.back()->children.emplace_back();
                child.tag = xml.name().toString();
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    child.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
                open.push_back(&child);
            } else if (xml.isEndElement()) {
                open.pop_back();
            }
        }
        if (xml.hasError() || root->children.size() != 1)
            return nullptr;
        return std::make_unique<Node>(std::move(root->children.front()));
    }

    // How much a transform scales lengths, or nothing when it stretches them
    // unevenly (and no single outline weight can survive it).
    static std::optional<double> scaleOf(const QString& transform)
    {
        // Matches steps of the form name(args). For example, "translate(5,5) scale(0.5)" yields
        // the two steps translate and scale.
        static const QRegularExpression step(QStringLiteral("(\\w+)\\(([^)]*)\\)"));
        double scale = 1;
        for (const auto& match : step.globalMatch(transform)) {
            QList<double> args;
            static const QRegularExpression separator(QStringLiteral("[ ,]+"));
            for (const QString& arg : match.captured(2).split(separator, Qt::SkipEmptyParts))
                args << arg.toDouble();
            const QString name = match.captured(1);
            // A single-argument scale, or two equal ones, multiplies the running scale: scale(0.5)
            // turns 1 into 0.5. Unequal arguments, as in scale(2,1), return nothing.
            if (name == u"scale") {
                if (args.size() > 1 && std::abs(args[0] - args[1]) > 1e-9)
                    return std::nullopt;
                scale *= args.value(0, 1);
            } else if (name == u"matrix" && args.size() == 6) {
                // matrix(a b c d e f) keeps lengths even only when its two columns are equally
                // long. For example, matrix(0 2 -2 0 0 0) has 2 for both, so the scale is 2.
                if (std::abs(std::hypot(args[0], args[1]) - std::hypot(args[2], args[3])) > 1e-6)
                    return std::nullopt;
                scale *= std::hypot(args[0], args[1]);
            } else if (name.startsWith(u"skew")) {
                // Any skew step is rejected. Steps not handled here, such as translate or rotate,
                // leave the scale as it is.
                return std::nullopt;
            }
        }
        return scale;
    }

    void walk(const Node& node, const QString& path, Context context, const QString& where)
    {
        // A node is named by its id when it has one, otherwise by its tag, and the name is
        // appended to the path of its ancestors.
        const QString here = where + u'/' + (node.has(u"id"_s) ? node.attribute(u"id"_s) : node.tag);
        if (node.has(u"transform"_s)) {
            const std::optional<double> scale = scaleOf(node.attribute(u"transform"_s));
            // A stretch is recorded as a fault, but the walk goes on below it at scale 1.
            if (!scale)
                m_faults << here + QStringLiteral(": stretched");
            context.scale *= scale.value_or(1);
        }
        if (node.has(u"stroke-width"_s))
            context.strokeWidth = node.attribute(u"stroke-width"_s).toDouble();
        if (node.has(u"stroke"_s))
            context.stroke = node.attribute(u"stroke"_s);
        // Fill and stroke are each checked on the node where they are written. Empty values and
        // "none" are skipped.
        for (const QString& paint : {node.attribute(u"fill"_s), node.attribute(u"stroke"_s)}) {
            if (!paint.isEmpty() && paint != u"none" && !isToken(paint))
                m_faults << here + QStringLiteral(": the colour ") + paint;
        }
        if (node.tag == u"text")
            m_faults << here + QStringLiteral(": lettering");

        if (node.tag == u"use") {
            // Takes href, or else xlink:href. Everything before '#' is the file; an empty file
            // part means the current one.
            const QString href = node.has(u"href"_s) ? node.attribute(u"href"_s) : node.attribute(u"xlink:href"_s);
            const qsizetype hash = href.indexOf(u'#');
            const QString file = hash < 0 ? href : href.left(hash);
            // Another file is resolved against the directory of the file being walked, not against
            // the directory the walk began in.
            const QString target = file.isEmpty() ? path : QFileInfo(path).dir().filePath(file);
            const Node* root = this->file(target);
            // A reference with no '#' fragment finds nothing, even when its file exists.
            const Node* part = root && hash >= 0 ? byId(*root, href.mid(hash + 1)) : nullptr;
            if (!part) {
                m_faults << here + QStringLiteral(": nothing at ") + href;
                // Nothing below a broken reference is walked.
                return;
            }
            // The renderer does not follow a reference made inside a referenced file.
            if (target != path && part->tag == u"use")
                m_faults << here + QStringLiteral(": ") + href + QStringLiteral(" is itself a reference");
            // The part is walked with the inherited context and its own file's path, so relative
            // references inside it resolve from there. The use element's own children are never
            // visited.
            walk(*part, target, context, here);
            return;
        }
        static const QStringList shapes{u"path"_s, u"rect"_s, u"circle"_s, u"ellipse"_s, u"line"_s,
                                        u"polyline"_s, u"polygon"_s};
        // A stroke of exactly "#FFFFFF" marks a highlight and is exempt from the weight check.
        const bool stroked = !context.stroke.isEmpty() && context.stroke != u"none" && context.stroke != u"#FFFFFF";
        if (shapes.contains(node.tag) && stroked) {
            // The weight is the stroke width times the scale built up so far. A width of 8 under
            // scale(0.5) gives 4 and passes; a result of 4.1 is off by more than 0.06 and fails.
            const double weight = context.strokeWidth * context.scale;
            if (std::abs(weight - kWeight) > 0.06)
                m_faults << here + QStringLiteral(": a line %1 wide").arg(weight, 0, 'f', 2);
        }
        for (const Node& child : node.children)
            walk(child, path, context, here);
    }

    // Parsed files by path. Each node sits behind a unique_ptr, so the pointers handed out by
    // file() stay valid as the map grows.
    std::map<QString, std::unique_ptr<Node>> m_files;
    QStringList m_faults;
};

QString artSource(const QString& name)
{
    // ORMSEL_ART_SOURCES is a string literal from the build, joined here at compile time with the
    // separator.
    return QStringLiteral(ORMSEL_ART_SOURCES "/") + name + QStringLiteral(".svg");
}

QImage bundled(QStringView folder, const QString& name)
{
    // An empty path gives a null image. Anything read is converted to ARGB32, so pixel and alpha
    // checks behave the same for every file.
    const QString path = Bundle::module().file(folder, name, u"png");
    return path.isEmpty() ? QImage() : QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
}

// One row per illustration, by name.
void addNameRows()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : Art::all())
        QTest::newRow(qPrintable(name)) << name;
}

// Every item drawn under `item` that is an illustration.
void collectArt(QQuickItem* item, QList<Art*>& found)
{
    // qobject_cast returns null for items that are not Art, so only illustrations are collected
    // while every child is still searched.
    if (auto* art = qobject_cast<Art*>(item))
        found << art;
    for (QQuickItem* child : item->childItems())
        collectArt(child, found);
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void allHasTheThirtyFiveInOrder()
    {
        const QStringList all = Art::all();
        QCOMPARE(all.size(), 35);
        QCOMPARE(all.first(), QStringLiteral("01-binoculars"));
        QCOMPARE(all.last(), QStringLiteral("35-signpost-impact"));
        // Each name must start with two digits that equal its position: index 0 must begin "01",
        // and index 34 must begin "35".
        const QRegularExpression name(QStringLiteral("^(\\d\\d)-[a-z]+(-[a-z]+)*$"));
        for (qsizetype i = 0; i < all.size(); ++i) {
            const auto match = name.match(all[i]);
            QVERIFY2(match.hasMatch() && match.captured(1).toInt() == i + 1, qPrintable(all[i]));
        }

        QuickHarness ui;
        // The list seen from QML through OArt.all must match the one in C++.
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nItem { property var names: OArt.all }"));
        QCOMPARE(ui.root()->property("names").toStringList(), all);
    }

    void placeholderStandsInForWhatIsMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sticker");
        QTest::newRow("no file for the illustration") << "01-binoculars" << false;
        QTest::newRow("a sticker that exists only as art") << "09-high-five" << true;
        QTest::newRow("a name not in the set") << "99-unicorn" << false;
        QTest::newRow("an unreadable file") << "06-magnifier-bug" << false;
    }
    void placeholderStandsInForWhatIsMissing()
    {
        QFETCH(QString, name);
        QFETCH(bool, sticker);
        TestBundle bundle;
        // Only the art file of 09 exists, so asking for its sticker finds nothing.
        bundle.put(Bundle::art, QStringLiteral("09-high-five"), {80, 40}, Qt::blue);
        // The text written here sits where a PNG is expected, so the file exists but cannot be
        // read as an image.
        QFile broken(bundle.dir.filePath("Resources/art/06-magnifier-bug.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a png");
        broken.close();

        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\n"
                                       "OArt { name: \"%1\"; sticker: %2; width: 120 }")
                            .arg(name, sticker ? "true" : "false")
                            .toUtf8()));
        auto* art = qobject_cast<Art*>(ui.root());
        QVERIFY(art->missing());
        // At width 120 the placeholder is 120 tall, a square.
        QCOMPARE(art->height(), 120.0); // square
        const QString label = "Illustration " + name + " is missing from the OrmselUI bundle";
        QCOMPARE(art->label(), label);
        // The label doubles as the accessible name, read through the item's QML context.
        QCOMPARE(QQmlProperty::read(art, "Accessible.name", qmlContext(art)).toString(), label);

        // Dashed magma border over a pale magma fill.
        const QImage grab = ui.grab();
        int magma = 0;
        // Counts magma pixels in either of the top two rows across 96 columns, x 12 to 107. A
        // solid line would fill almost all of them, and dashes fill between 40 and 90.
        for (int x = 12; x < 108; ++x)
            magma += grab.pixelColor(x, 0) == Tokens::magma() || grab.pixelColor(x, 1) == Tokens::magma();
        QVERIFY2(magma > 40 && magma < 90, qPrintable(QString::number(magma))); // dashes, not a solid line
        const QColor fill = grab.pixelColor(20, 110);
        QVERIFY2(fill.red() > 250 && fill.green() > 230 && fill.green() < 242, qPrintable(fill.name())); // 8 % magma
    }

    void drawsTheFileAtItsAspectRatio()
    {
        TestBundle bundle;
        bundle.put(Bundle::art, QStringLiteral("01-binoculars"), {200, 100}, Qt::blue);
        bundle.put(Bundle::sticker, QStringLiteral("01-binoculars"), {100, 100}, Qt::green);

        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\n"
                        "Row { OArt { name: \"01-binoculars\"; width: 120 }"
                        "      OArt { name: \"01-binoculars\"; sticker: true; width: 50 }"
                        "      OArt { name: \"01-binoculars\"; width: 60; height: 60 } }"));
        const QList<QQuickItem*> arts = ui.root()->childItems();
        // The art file is 200 by 100, so at width 120 the first item is 60 tall. The sticker file
        // is square, so at width 50 the second is 50 tall.
        QCOMPARE(arts[0]->height(), 60.0);
        QCOMPARE(arts[1]->height(), 50.0);
        for (QQuickItem* art : arts) {
            QVERIFY(!qobject_cast<Art*>(art)->missing());
            QCOMPARE(qobject_cast<Art*>(art)->label(), QString());
        }

        const QImage grab = ui.grab();
        QCOMPARE(grab.pixelColor(60, 30), QColor(Qt::blue));
        // x 145 is 25 pixels into the second item, which starts at 120.
        QCOMPARE(grab.pixelColor(145, 25), QColor(Qt::green));
        // Fitted into a square frame, the wide image leaves bands above and below.
        QCOMPARE(grab.pixelColor(200, 30), QColor(Qt::blue));
        QCOMPARE(grab.pixelColor(200, 5), QColor(Qt::white));
    }

    // A file added, changed or removed shows the next time the view is built.
    void readsTheFileEachTimeTheViewIsBuilt()
    {
        TestBundle bundle;
        // No envelope file has been written yet, so the first view shows the placeholder.
        const QByteArray qml = "import QtQuick\nimport OrmselUI\nOArt { name: \"18-envelope\"; width: 40; height: 40 }";
        {
            QuickHarness ui;
            QVERIFY(ui.load(qml));
            QVERIFY(qobject_cast<Art*>(ui.root())->missing());
        }

        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::blue);
        QuickHarness first;
        QVERIFY(first.load(qml));
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue));

        // A new view built after the file changes reads the new green, while the view built
        // earlier keeps its blue.
        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::green);
        {
            QuickHarness ui;
            QVERIFY(ui.load(qml));
            QCOMPARE(ui.grab().pixelColor(20, 20), QColor(Qt::green));
        }
        QCOMPARE(first.grab().pixelColor(20, 20), QColor(Qt::blue)); // a built view keeps what it read

        // Once the file is removed, the next view built falls back to the placeholder.
        QVERIFY(QFile::remove(bundle.dir.filePath("Resources/art/18-envelope.png")));
        QuickHarness ui;
        QVERIFY(ui.load(qml));
        QVERIFY(qobject_cast<Art*>(ui.root())->missing());
    }

    void eachDrawingHasItsSource_data()
    {
        addNameRows();
    }
    // One source per name, square, with the group the sticker's style sheet
    // cuts out; every part it places exists (the renderer skips a missing one
    // without a word), every line has the one weight, every colour is the
    // book's, and nothing is written.
    void eachDrawingHasItsSource()
    {
        QFETCH(QString, name);
        Sources sources;
        const Sources::Node* root = sources.file(artSource(name));
        QVERIFY2(root, qPrintable(artSource(name)));
        // The viewBox must have four numbers, and the width and height are compared as text to
        // confirm a square.
        const QStringList box = root->attribute(u"viewBox"_s).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(box.size(), 4);
        QCOMPARE(box[2], box[3]);
        // The group with id "art" must exist somewhere in the drawing.
        QVERIFY(Sources::byId(*root, u"art"_s));
        const QStringList faults = sources.faults(artSource(name));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void bundleHoldsEveryDrawing_data()
    {
#if !ORMSEL_ART_RENDERED
        // QSKIP in a _data slot skips every row of the test function.
        QSKIP("rsvg-convert was not found when the build was configured: the bundle has no drawings");
#endif
        addNameRows();
    }
    // Each illustration and its sticker: readable, square, nothing cut off at
    // the edge, and the sticker is the same drawing on a white border.
    void bundleHoldsEveryDrawing()
    {
        QFETCH(QString, name);
        const QImage art = bundled(Bundle::art, name);
        const QImage sticker = bundled(Bundle::sticker, name);
        // Both images must be square and fully transparent along all four edges, so no part of the
        // drawing touches the frame.
        for (const QImage& image : {art, sticker}) {
            QVERIFY(!image.isNull());
            QCOMPARE(image.width(), image.height());
            const int last = image.width() - 1;
            for (int i = 0; i <= last; ++i) {
                for (QPoint edge : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)})
                    QVERIFY2(qAlpha(image.pixel(edge)) == 0,
                             qPrintable(QStringLiteral("drawn at the edge, at %1,%2").arg(edge.x()).arg(edge.y())));
            }
        }
        QCOMPARE(sticker.size(), art.size());

        // drawn counts opaque art pixels; drawing and cut are the bounds of the non-transparent
        // art and sticker; leftmost is the first opaque pixel with the smallest x, scanning rows
        // from the top.
        qsizetype drawn = 0;
        QRect drawing, cut;
        QPoint leftmost(art.width(), 0);
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x) {
                const int a = qAlpha(art.pixel(x, y)), s = qAlpha(sticker.pixel(x, y));
                drawn += a == 255;
                if (a == 255 && x < leftmost.x())
                    leftmost = QPoint(x, y);
                if (a > 0)
                    drawing |= QRect(x, y, 1, 1);
                if (s > 0)
                    cut |= QRect(x, y, 1, 1);
                // Where the art is fully opaque, the sticker must hold exactly the same pixel.
                if (a == 255)
                    QVERIFY2(sticker.pixel(x, y) == art.pixel(x, y),
                             qPrintable(QStringLiteral("the sticker differs at %1,%2").arg(x).arg(y)));
            }
        }
        // A drawing, not a few strays: a part that fails to load leaves a hole, silently.
        QVERIFY2(drawn > art.width() * art.height() / 20, qPrintable(QString::number(drawn)));
        // The white border runs round the whole drawing, some 7 pixels wide.
        const QMargins around = QMargins(5, 5, 5, 5);
        // The sticker's bounds must contain the drawing's bounds grown by 5 pixels on every side.
        QVERIFY2(cut.contains(drawing.marginsAdded(around)),
                 qPrintable(QStringLiteral("drawing %1,%2 %3x%4, sticker %5,%6 %7x%8")
                                .arg(drawing.x()).arg(drawing.y()).arg(drawing.width()).arg(drawing.height())
                                .arg(cut.x()).arg(cut.y()).arg(cut.width()).arg(cut.height())));
        // Three pixels left of the leftmost opaque art pixel, the sticker must be opaque white,
        // inside its border.
        QCOMPARE(sticker.pixel(leftmost - QPoint(3, 0)), qRgba(255, 255, 255, 255));
    }

    void noPageShowsThePlaceholder_data()
    {
#if !ORMSEL_ART_RENDERED
        QSKIP("rsvg-convert was not found when the build was configured: every page shows placeholders");
#endif
        QTest::addColumn<QString>("page");
        QTest::newRow("home") << u"home"_s;
        // The home page plus one row per chapter slug.
        for (const ChapterMeta& chapter : chapters())
            QTest::newRow(qPrintable(chapter.slug)) << chapter.slug;
    }
    void noPageShowsThePlaceholder()
    {
        QFETCH(QString, page);
        testing::BookWindow o(page, u"expressive"_s);
        QVERIFY2(o.window, qPrintable(o.error));
        QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
        // Five half-steps of the manual clock, with events processed after each, so the page has
        // settled before its items are collected.
        for (int i = 0; i < 5; ++i) {
            o.time.advance(0.5);
            QCoreApplication::processEvents();
        }
        QList<Art*> arts;
        collectArt(o.window->contentItem(), arts);
        // A page with no illustrations at all would pass the loop below vacuously, so at least one
        // is required.
        QVERIFY(!arts.isEmpty());
        for (const Art* art : arts)
            QVERIFY2(!art->missing(), qPrintable(art->name() + (art->sticker() ? u" (sticker)"_s : QString())));
    }

    void drawsAsManyPixelsAsItsFrame_data()
    {
#if !ORMSEL_ART_RENDERED
        QSKIP("rsvg-convert was not found when the build was configured: the bundle has no drawings");
#endif
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sticker");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("the hero's, larger than the file") << u"01-binoculars"_s << false << QRectF(10, 10, 300, 300);
        QTest::newRow("a sticker on the sheet") << u"23-ormsel-network"_s << true << QRectF(10, 10, 110, 110);
        QTest::newRow("off the pixel grid") << u"09-high-five"_s << false << QRectF(10.3, 10.6, 80.5, 80.5);
    }
    // Drawn one picture pixel to a device pixel, at 1x and (run again with
    // QT_SCALE_FACTOR=2) at 2x: the picture is rendered for its frame, never
    // a fixed-size file scaled up.
    void drawsAsManyPixelsAsItsFrame()
    {
        QFETCH(QString, name);
        QFETCH(bool, sticker);
        QFETCH(QRectF, frame);

        QuickHarness ui;
        QVERIFY(ui.load(QStringLiteral("import QtQuick\nimport OrmselUI\nItem { width: 330; height: 330\n"
                                       "OArt { x: %1; y: %2; width: %3; height: %4; name: \"%5\"; sticker: %6 } }")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                            .arg(name, sticker ? u"true"_s : u"false"_s)
                            .toUtf8()));
        // 1 normally, or the value of QT_SCALE_FACTOR when it is set; the next lines check that
        // the two agree.
        const double ratio = ui.window()->effectiveDevicePixelRatio();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        auto* art = qobject_cast<Art*>(ui.root()->childItems().first());
        const QImage grab = ui.grab();
        // The frame times the ratio, rounded. A width of 80.5 gives 81 pixels at 1x and 161 at 2x.
        const QSize pixels(qRound(frame.width() * ratio), qRound(frame.height() * ratio));
        QCOMPARE(art->pictureSize(), pixels);

        // The grab holds the picture itself, pixel for pixel, over the white page.
        const auto source = ArtSource::read(Bundle::module().file(sticker ? Bundle::sticker : Bundle::art, name, u"png"),
                                            sticker);
        QVERIFY(source && source->vector());
        const QImage picture = source->picture(pixels);
        // The item's position in device pixels, rounded: x = 10.3 gives 10 at 1x and 21 at 2x.
        const QPoint corner(qRound(art->x() * ratio), qRound(art->y() * ratio));
        int differ = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // The expected colour over the white page: each channel plus 255 minus alpha,
                // treating the picture's channels as premultiplied.
                const int white = 255 - qAlpha(p);
                const QRgb expected = qRgb(qRed(p) + white, qGreen(p) + white, qBlue(p) + white);
                const QRgb got = grab.pixel(corner + QPoint(x, y));
                // Only red and blue are compared, each within 2 levels.
                differ += std::abs(qRed(got) - qRed(expected)) > 2 || std::abs(qBlue(got) - qBlue(expected)) > 2;
            }
        }
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels resampled").arg(differ)));
    }

    void theStickerIsTheBundledCut_data()
    {
#if !ORMSEL_ART_RENDERED
        QSKIP("rsvg-convert was not found when the build was configured: the bundle has no drawings");
#endif
        addNameRows();
    }
    // Cut from the drawing's source at any size, a sticker is the one the
    // build renders from the source’s own filter, within a few levels.
    void theStickerIsTheBundledCut()
    {
        QFETCH(QString, name);
        const QString png = Bundle::module().file(Bundle::sticker, name, u"png");
        const QImage built = bundled(Bundle::sticker, name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto source = ArtSource::read(png, true);
        QVERIFY(source && source->vector());
        const QImage cut = source->picture(built.size());
        double gaps = 0;
        int far = 0;
        for (int y = 0; y < built.height(); ++y) {
            for (int x = 0; x < built.width(); ++x) {
                const QRgb a = built.pixel(x, y), b = cut.pixel(x, y);
                // A pixel's gap is its largest difference over the four channels.
                const int gap = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                gaps += gap;
                far += gap > 96;
            }
        }
        const double pixels = double(built.width()) * built.height();
        // The mean gap must stay under 3 levels, and fewer than one pixel in 500 may be off by
        // more than 96: for 512 by 512, fewer than 525.
        QVERIFY2(gaps / pixels < 3.0, qPrintable(QStringLiteral("mean gap %1").arg(gaps / pixels)));
        QVERIFY2(far < pixels / 500, qPrintable(QStringLiteral("%1 pixels far off").arg(far)));
    }

    // Views of one file at one size hold one picture between them; a file
    // written again is read again.
    void viewsShareWhatTheyRead()
    {
        TestBundle bundle;
        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::blue);
        const QString path = bundle.dir.filePath(u"Resources/art/18-envelope.png"_s);
        const auto first = ArtSource::read(path, false);
        QVERIFY(first);
        // Reading the same path again, for the same kind, returns the same object.
        QCOMPARE(ArtSource::read(path, false), first);
        const QImage held = first->picture({30, 30});
        // Asking for the same size again gives the same image data, as shown by the matching
        // cacheKey.
        QCOMPARE(first->picture({30, 30}).cacheKey(), held.cacheKey());
        // Read as a sticker, the same path gives a separate object.
        QVERIFY(ArtSource::read(path, true) != first); // the sticker is a picture of its own

        // After the file is rewritten, a fresh read gives a new object that draws green, while the
        // image taken earlier still holds blue.
        bundle.put(Bundle::art, QStringLiteral("18-envelope"), {40, 40}, Qt::green);
        const auto again = ArtSource::read(path, false);
        QVERIFY(again && again != first);
        QCOMPARE(again->picture({40, 40}).pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(held.pixelColor(15, 15), QColor(Qt::blue));
    }

    void markTakesTheColourAndKeepsItsHeight()
    {
        {
            TestBundle bundle;
            QuickHarness ui;
            QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOMark { height: 18 }"));
            // Without a brand file the mark reports missing and stays square at its height, 18 by
            // 18.
            QVERIFY(qobject_cast<Mark*>(ui.root())->missing());
            QCOMPARE(ui.root()->height(), 18.0);
            QCOMPARE(ui.root()->width(), 18.0);
        }
        {
            TestBundle bundle;
            // A 2:1 brand file, so a mark 20 tall is 40 wide.
            bundle.put(Bundle::brand, QStringLiteral("ormsel-mark-magma-256"), {200, 100}, Tokens::magma());
            QuickHarness ui;
            QVERIFY(ui.load("import QtQuick\nimport OrmselUI\n"
                            "Row { OMark { height: 20; color: O.ink } OMark { height: 20; color: O.white } }"));
            const QList<QQuickItem*> marks = ui.root()->childItems();
            QCOMPARE(marks[0]->width(), 40.0);
            QCOMPARE(marks[0]->height(), 20.0);
            const QImage grab = ui.grab();
            // Each mark is drawn in its own colour: x 20 falls in the first mark, and x 60 in the
            // second, which starts at 40.
            QCOMPARE(grab.pixelColor(20, 10), Tokens::ink());
            QCOMPARE(grab.pixelColor(60, 10), Tokens::white());
        }
    }

    void lockupMeasures()
    {
        QuickHarness ui;
        QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nOLockup { size: 20 }"));
        const QList<QQuickItem*> parts = ui.root()->childItems();
        QCOMPARE(parts.size(), 2);
        QQuickItem* mark = parts[0];
        QQuickItem* wordmark = parts[1];
        QCOMPARE(mark->height(), 17.2);
        // The wordmark starts 6 after the mark's right edge.
        QCOMPARE(wordmark->x() - (mark->x() + mark->width()), 6.0);
        QCOMPARE(wordmark->property("text").toString(), QStringLiteral("Ormsel"));
        QCOMPARE(wordmark->property("tracking").toDouble(), -0.2);
        const QFont font = wordmark->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 20);
        QCOMPARE(font.family(), QStringLiteral("Ormsel Wordmark"));
        // Centred on one line, to the pixel that anchors align to.
        QVERIFY(qAbs((mark->y() + mark->height() / 2) - (wordmark->y() + wordmark->height() / 2)) <= 0.5);
    }
};

QTEST_MAIN(ArtTest)
#include "tst_art.moc"
