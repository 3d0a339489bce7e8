#include "OrmselUI/text/emojifaces.h"

#include "OrmselUI/text/fonts.h"

#include <QSyntaxHighlighter>

namespace ormsel {

// A highlighter only lays formats over each block as it is drawn: the
// document, its undo history and its text are left alone.
class EmojiFaces::Faces : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        for (const QTextLayout::FormatRange& range : Fonts::emojiFormats(text))
            setFormat(range.start, range.length, range.format);
    }
};

EmojiFaces::EmojiFaces(QObject* parent) : QObject(parent), m_faces(new Faces(this)) {}

void EmojiFaces::setDocument(QQuickTextDocument* document)
{
    if (m_document == document)
        return;
    m_document = document;
    m_faces->setDocument(document ? document->textDocument() : nullptr);
    emit documentChanged();
}

} // namespace ormsel
