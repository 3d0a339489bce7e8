#pragma once

// The keys a Linux desktop gives a window's menu bar, besides each menu's
// Alt+letter: F10, and Alt pressed and let go on its own, open the first
// menu. While Alt is held the titles show their
// mnemonic letters.
//
//   OMenuBarKeys { window: window; onSummoned: bar.toggleFirst() }

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QWindow>

class QKeyEvent;

namespace ormsel {

class MenuBarKeys : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OMenuBarKeys)
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool altHeld READ altHeld NOTIFY altHeldChanged)
    // The first menu's title, its mnemonic marked ("&Book"): Alt and that
    // letter open it too.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    using QObject::QObject;
    ~MenuBarKeys() override;

    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);
    bool altHeld() const { return m_altHeld; }
    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // A title such as "&Book" as styled text to show: the ampersand gone
    // ("&&" stays one), and the letter after it underlined when asked.
    Q_INVOKABLE static QString label(const QString& title, bool underline);

signals:
    void windowChanged();
    void altHeldChanged();
    void titleChanged();
    // F10, Alt on its own, or the menu's Alt+letter.
    void summoned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setAltHeld(bool held);
    bool isMnemonic(const QKeyEvent* key) const;

    QPointer<QWindow> m_window;
    QString m_title;
    QKeySequence m_mnemonic;
    bool m_altHeld = false;
    // Alt went down and nothing else happened since.
    bool m_altAlone = false;
};

} // namespace ormsel
