#pragma once

// Puts one piece of inline QML (it may `import OrmselUI`) into a window
// offscreen and plays the user: moves the pointer, presses, clicks, types,
// sends keys, and grabs the window to read the colours it draws. Any warning
// while the harness is in use fails the test, unless the test says it
// expects it (QTest::ignoreMessage). Qt Quick's
// animations only move when the test calls advance(), so a hover fill or a
// spring is checked at a known moment with no waiting.
//
//   QuickHarness ui;
//   QVERIFY(ui.load("import OrmselUI\n OButton { text: \"Go\" }"));
//   ui.hover(ui.root());
//   ui.advance(0.3);
//   QCOMPARE(ui.pixel(ui.root(), {4, 20}), Tokens::magmaDeep());

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "animationclock.h"
#include "items.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace ormsel::testing {

class QuickHarness {
public:
    QuickHarness()
    {
        failOnWarnings();
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    ~QuickHarness() { m_window.reset(); }
    QuickHarness(const QuickHarness&) = delete;
    QuickHarness& operator=(const QuickHarness&) = delete;

    // Builds `qml` (its root must be an Item), with `properties` set as it is
    // made, and shows it in a window of its size, on a white ground. False, with the QML errors as a test warning,
    // when it does not build.
    bool load(const QByteArray& qml, QSize size = {}, const QVariantMap& properties = {})
    {
        // QtTest forgets the rule after each test function; a harness made
        // for the whole test case states it again with each view it shows.
        failOnWarnings();
        m_window.reset();
        m_root = nullptr;
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/harness/Inline.qml")));
        // Qt 6.4 crashes when a broken component is made with initial properties.
        if (component.isError()) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
        if (!object) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        auto* item = qobject_cast<QQuickItem*>(object.get());
        if (!item) {
            qWarning("the harness shows items only");
            return false;
        }
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        item->setParentItem(m_window->contentItem());
        object.release()->setParent(m_window.get());
        m_root = item;
        if (size.isEmpty()) {
            const qreal w = item->width() > 0 ? item->width() : item->implicitWidth();
            const qreal h = item->height() > 0 ? item->height() : item->implicitHeight();
            size = QSize(qCeil(std::max<qreal>(w, 1)), qCeil(std::max<qreal>(h, 1)));
        }
        m_window->resize(size);
        m_window->setFramePosition({0, 0});
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->requestActivate();
        // The pointer starts outside. Qt drops a move to where the pointer
        // already is, so one left over from an earlier window would never hover.
        QTest::mouseMove(m_window.get(), {-20, -20});
        settle();
        return true;
    }

    QQuickWindow* window() const { return m_window.get(); }
    QQuickItem* root() const { return m_root; }
    QQmlEngine& engine() { return m_engine; }

    // The item of that objectName anywhere in the window: under the root,
    // made by a Repeater, or in a popup's layer.
    QQuickItem* item(const QString& name) const
    {
        return m_window ? findItem(m_window->contentItem(), name) : nullptr;
    }
    // The first visible item under `within` that shows `text`.
    static QQuickItem* showing(QQuickItem* within, const QString& text)
    {
        for (QQuickItem* child : within->childItems()) {
            if (child->property("text").toString() == text && child->isVisible())
                return child;
            if (QQuickItem* found = showing(child, text))
                return found;
        }
        return nullptr;
    }
    template <typename T = QObject> T* object(const QString& name) const
    {
        return m_root ? m_root->findChild<T*>(name) : nullptr;
    }

    // Pointer input at a point of `item` (its centre unless given), in item coordinates.
    QPoint at(QQuickItem* item, QPointF local = {-1, -1}) const
    {
        if (local.x() < 0 && local.y() < 0)
            local = QPointF(item->width() / 2, item->height() / 2);
        return item->mapToScene(local).toPoint();
    }
    void hover(QQuickItem* item, QPointF local = {-1, -1}) { moveTo(at(item, local)); }
    void moveTo(QPoint scene)
    {
        QTest::mouseMove(m_window.get(), scene);
        settle();
    }
    // Moves the pointer out of the window altogether.
    void leave()
    {
        QTest::mouseMove(m_window.get(), {-20, -20});
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
        settle();
    }
    void press(QQuickItem* item, QPointF local = {-1, -1})
    {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at(item, local));
        settle();
    }
    void release(QQuickItem* item, QPointF local = {-1, -1})
    {
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at(item, local));
        settle();
    }
    void click(QQuickItem* item, QPointF local = {-1, -1})
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at(item, local));
        settle();
    }
    // Two clicks as close together as a double click.
    void doubleClick(QQuickItem* item, QPointF local = {-1, -1})
    {
        QTest::mouseDClick(m_window.get(), Qt::LeftButton, {}, at(item, local));
        settle();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m_window.get(), key, modifiers);
        settle();
    }
    // Types `text` one code point at a time, as key presses that carry the text.
    void type(const QString& text)
    {
        for (const char32_t c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            const Qt::Key code = c < 128 && QChar(c).isLetterOrNumber() ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, m_window.get(), code, one, {});
        }
        settle();
    }

    // Puts `input` into the focused `field` as a reader would: "type" key by
    // key, "paste" from the clipboard, or "compose" through an input method
    // that shows its composition first (`whileComposing` runs then) and
    // commits it after.
    void enter(QQuickItem* field, QStringView how, const QString& input,
               const std::function<void()>& whileComposing = {})
    {
        if (how == u"type") {
            type(input);
        } else if (how == u"paste") {
            QGuiApplication::clipboard()->setText(input);
            QVERIFY(QMetaObject::invokeMethod(field, "paste"));
        } else {
            QVERIFY2(how == u"compose", qPrintable(how.toString()));
            QInputMethodEvent composing(input, {});
            QCoreApplication::sendEvent(field, &composing);
            if (whileComposing)
                whileComposing();
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QCoreApplication::sendEvent(field, &commit);
        }
        settle();
    }

    // Lets `seconds` of animation time pass. A window draws a frame before
    // and after, as a real one would: views such as ListView lay out what
    // changed and start their transitions only when a frame is drawn.
    void advance(double seconds)
    {
        frame();
        m_clock.step(seconds);
        frame();
    }

    void frame()
    {
        settle();
        m_window->grabWindow();
        settle();
    }

    QImage grab() { return m_window->grabWindow(); }
    // The colour drawn at a point of `item`, in item coordinates.
    QColor pixel(QQuickItem* item, QPointF local)
    {
        const QImage image = grab();
        // The pixel that covers the point, not the nearest pixel corner.
        const QPointF p = item->mapToScene(local) * image.devicePixelRatio();
        return image.pixelColor(qFloor(p.x()), qFloor(p.y()));
    }
    bool save(const QString& path) { return grab().save(path); }

private:

    // Runs what the last input queued: deferred deliveries, polish, the
    // start of animations (the animation timer starts them from the event loop).
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    AnimationClock m_clock;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
};

// Two colours within `tolerance` per channel (antialiasing and blending round).
inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// `over` at `opacity` on `ground`, as the window blends it.
inline QColor blend(const QColor& over, const QColor& ground, double opacity)
{
    const double a = over.alphaF() * opacity;
    auto mix = [a](int o, int g) { return int(std::lround(o * a + g * (1 - a))); };
    return QColor(mix(over.red(), ground.red()), mix(over.green(), ground.green()), mix(over.blue(), ground.blue()));
}

} // namespace ormsel::testing
