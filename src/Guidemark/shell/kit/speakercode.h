#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QValidator>

namespace ormsel {

// A speaker's code keeps at most two user-perceived characters, so a letter
// with its accents or an emoji with its skin tone counts once.
inline constexpr qsizetype kCodeLength = 2;
QString cutCode(QStringView code);

// Keeps a text field to a number of user-perceived characters, whether they
// are typed, pasted or composed by an input method: the text is cut to its
// first characters and the caret stays where it was, or at the end of what
// is left. The field is never refused an edit, so a paste of "abcdef" gives
// "ab" rather than nothing.
class GraphemeLimit : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    explicit GraphemeLimit(QObject* parent = nullptr);

    int limit() const { return m_limit; }
    void setLimit(int limit);

    State validate(QString& input, int& pos) const override;

signals:
    void limitChanged();

private:
    int m_limit = int(kCodeLength);
};

} // namespace ormsel
