#pragma once

// The system clipboard as the book uses it: emptied, then given one plain
// text. Whoever copies takes a Pasteboard from outside (the book's, or a
// test's own), so a test reads what was copied and never touches the
// clipboard of the machine it runs on.

#include <QString>

namespace ormsel {

class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    // Drops whatever the clipboard holds, in every format.
    virtual void clear() = 0;
    // Puts `text` on the clipboard as plain text, and nothing else beside it.
    virtual void setText(const QString& text) = 0;
};

// The clipboard of the desktop, through QGuiApplication::clipboard().
Pasteboard& systemPasteboard();

} // namespace ormsel
