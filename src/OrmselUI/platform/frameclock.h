#pragma once

// The clock of the book's animations when the software renderer draws it.
// That renderer's loop leaves animations to a timer of their own, which first
// steps an animation a tick after it starts, and so after the frame that
// shows the page it belongs to: a page turned to drew its first frame with
// every entrance at its start, which is to say empty. This clock steps the
// animations as each frame begins, before the frame is laid out and drawn,
// and asks for the next frame while any animation runs, as the hardware
// renderers' loops do. A frame steps them to the moment it will be seen, one
// frame of a 60 Hz display after it begins: the first frame that shows an
// animation shows it begun. Frames come at most one a 60 Hz frame apart, as a
// display's refresh would have them: what moves is drawn at 60 frames a
// second, not as often as the renderer can, and a frame asked for after a
// pause is drawn at once. A window's first frame, which its exposure draws,
// waits like any other, so that it shows the entrances its showing started.
//
//   FrameClock::followWhenSoftware(window);    // once, for the book's window
//
// The hardware renderers keep their own clock. Tests keep theirs: a clock
// installed later replaces this one.

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>

class QQuickWindow;

namespace ormsel {

class FrameClock : public QAnimationDriver {
    Q_OBJECT

public:
    // One frame of a 60 Hz display, in milliseconds.
    static constexpr qint64 kFrame = 16;

    // Installs a clock that follows `window`'s frames, when the software
    // renderer draws it; does nothing on any other renderer.
    static void followWhenSoftware(QQuickWindow* window);
    // Whether windows are drawn by the software renderer; known before the
    // first window is made.
    static bool drawsInSoftware();

    qint64 elapsed() const override { return m_time; }

protected:
    void start() override;
    void stop() override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameClock(QQuickWindow* window);

    enum class Step { Frame, Alone };

    void askForFrame();
    void pass();
    void deliverFrame();
    void step(Step at);

    QPointer<QQuickWindow> m_window;
    const QObject* m_watched;
    QElapsedTimer m_wall;
    qint64 m_time = 0;
    // When the last frame began, on a clock that never restarts; a frame
    // asked for sooner than a frame after it waits on `m_due`.
    QElapsedTimer m_frames;
    qint64 m_frameBegan = -kFrame;
    QBasicTimer m_due;
    bool m_delivering = false;
    // A window newly shown draws its first frame as its exposure comes in;
    // that frame waits for its passes of the event loop too, and is then
    // drawn on the exposure given anew, of the whole window.
    bool m_exposed = false;
    // The passes of the event loop a frame asked for still waits, and has.
    int m_passesLeft = 0;
    int m_passesTaken = 0;
    // Asks for the next frame about a frame after this one began; steps by
    // itself when no frame comes (the window is not shown).
    QBasicTimer m_pace;
};

} // namespace ormsel
