#include "OrmselUI/controls/menubarkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace ormsel {

MenuBarKeys::~MenuBarKeys()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QString MenuBarKeys::label(const QString& title, bool underline)
{
    QString shown;
    bool marked = false;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size()) {
            ++i;
            if (title[i] != u'&' && !marked) {
                marked = true;
                const QString letter = QString(title[i]).toHtmlEscaped();
                shown += underline ? u"<u>"_s + letter + u"</u>"_s : letter;
                continue;
            }
        }
        shown += QString(title[i]).toHtmlEscaped();
    }
    return shown;
}

void MenuBarKeys::setWindow(QWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
    setAltHeld(false);
    m_altAlone = false;
    emit windowChanged();
}

void MenuBarKeys::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    m_mnemonic = QKeySequence::mnemonic(title);
    emit titleChanged();
}

void MenuBarKeys::setAltHeld(bool held)
{
    if (held == m_altHeld)
        return;
    m_altHeld = held;
    emit altHeldChanged();
}

bool MenuBarKeys::isMnemonic(const QKeyEvent* key) const
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && !m_mnemonic.isEmpty() &&
           m_mnemonic[0] == QKeyCombination(Qt::AltModifier, Qt::Key(key->key()));
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The title's own mnemonic would reach the bar's button, which opens
        // the menu with no item current: the key is ours, so Alt+letter opens
        // it as F10 and Alt do.
        if (isMnemonic(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            if (!key->isAutoRepeat())
                m_altAlone = key->modifiers() == Qt::AltModifier || key->modifiers() == Qt::NoModifier;
            setAltHeld(true);
            break;
        }
        m_altAlone = false;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
            emit summoned();
            return true;
        }
        if (isMnemonic(key)) {
            emit summoned();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt || key->isAutoRepeat())
            break;
        setAltHeld(false);
        if (m_altAlone) {
            m_altAlone = false;
            emit summoned();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::FocusOut:
        // Alt held for a click or a wheel turn is the window manager's or the pointer's, not the menu's.
        m_altAlone = false;
        if (event->type() == QEvent::FocusOut)
            setAltHeld(false);
        break;
    default: break;
    }
    return false;
}

} // namespace ormsel
