#pragma once

// The colour face for each character of an edited text that asks for its
// picture with U+FE0F, as OText sets it (see Fonts::emojiFormats): a typed
// 🏳️‍🌈 stays one flag. It only changes how the text is drawn, never the text.
// Give it the editor's document or the single-line field itself.
//
//   TextArea { id: area
//       OEmojiFaces { document: area.textDocument }
//   }
//   TextField { id: field
//       OEmojiFaces { input: field }
//   }

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>

namespace ormsel {

class EmojiFaces : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OEmojiFaces)
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    // A TextInput, or a control made of one such as TextField.
    Q_PROPERTY(QQuickItem* input READ input WRITE setInput NOTIFY inputChanged)

public:
    explicit EmojiFaces(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    QQuickItem* input() const { return m_input; }
    void setInput(QQuickItem* input);

signals:
    void documentChanged();
    void inputChanged();

private:
    void formatInput();

    QPointer<QQuickTextDocument> m_document;
    class Faces;
    Faces* m_faces;
    QPointer<QQuickItem> m_input;
    QMetaObject::Connection m_inputShows;
};

} // namespace ormsel
