#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QValidator>

namespace ormsel {

// Keeps a text field to one text, whatever is typed, pasted or deleted,
// while the field still takes the focus and shows its caret: every edit is
// refused, so the text stays the one it was given.
class ConstantText : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using QValidator::QValidator;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    State validate(QString& input, int& pos) const override;

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace ormsel
