#pragma once

// The colour face for each character of an edited text that asks for its
// picture with U+FE0F, as OText sets it (see Fonts::emojiFormats): a typed
// 🏳️‍🌈 stays one flag. It only changes how the text is drawn, never the text.
//
//   TextArea { id: area
//       OEmojiFaces { document: area.textDocument }
//   }

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>

namespace ormsel {

class EmojiFaces : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OEmojiFaces)
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)

public:
    explicit EmojiFaces(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);

signals:
    void documentChanged();

private:
    QPointer<QQuickTextDocument> m_document;
    class Faces;
    Faces* m_faces;
};

} // namespace ormsel
