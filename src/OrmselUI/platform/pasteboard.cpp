#include "OrmselUI/platform/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ormsel {

namespace {

class SystemPasteboard final : public Pasteboard {
public:
    void clear() override
    {
        if (QClipboard* board = QGuiApplication::clipboard())
            board->clear();
    }

    void setText(const QString& text) override
    {
        QClipboard* board = QGuiApplication::clipboard();
        if (!board)
            return;
        // Only text/plain: no HTML or rich-text twin for another program to prefer.
        auto* data = new QMimeData;
        data->setText(text);
        board->setMimeData(data);
    }
};

} // namespace

Pasteboard& systemPasteboard()
{
    static SystemPasteboard board;
    return board;
}

} // namespace ormsel
