#include "OrmselUI/text/emojifaces.h"

#include "OrmselUI/text/fonts.h"

#include <QSyntaxHighlighter>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuick/private/qquicktextinput_p_p.h>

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

void EmojiFaces::setInput(QQuickItem* input)
{
    if (m_input == input)
        return;
    disconnect(m_inputShows);
    m_input = input;
    if (auto* field = qobject_cast<QQuickTextInput*>(input)) {
        m_inputShows = connect(field, &QQuickTextInput::displayTextChanged, this, &EmojiFaces::formatInput);
        formatInput();
    }
    emit inputChanged();
}

void EmojiFaces::formatInput()
{
    auto* field = qobject_cast<QQuickTextInput*>(m_input.data());
    if (!field)
        return;
    // TextInput lays out what it shows with whatever formats its layout
    // holds. While an input method composes, the layout holds the
    // composition and its formats instead.
    auto* d = static_cast<QQuickTextInputPrivate*>(QQuickItemPrivate::get(field));
    if (!d->m_textLayout.preeditAreaText().isEmpty())
        return;
    const QList<QTextLayout::FormatRange> formats = Fonts::emojiFormats(field->displayText());
    if (d->m_textLayout.formats() == formats)
        return;
    d->m_textLayout.setFormats(formats);
    d->updateLayout();
}

} // namespace ormsel
