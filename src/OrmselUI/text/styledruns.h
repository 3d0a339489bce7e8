#pragma once

// One paragraph of runs, each with its own weight and colour, as the markup
// of a Text in Text.StyledText. Every run's text is taken as it stands:
// markup in it shows as typed, every space is kept (a run of blanks, no-break
// or em spaces is not folded into one) and a line break breaks the line.
//
//   OText { textFormat: Text.StyledText
//           text: StyledRuns.join([{ text: "Invite sent to " }, { text: email, bold: true },
//                                  { text: ".", color: O.magma }]) }

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <optional>

namespace ormsel {

struct Run {
    QString text;
    bool bold = false;
    std::optional<QColor> color; // none: the Text's own colour
};

// `text` with everything Text.StyledText would read as markup escaped.
QString escapeStyled(QStringView text);
QString styledRuns(const QList<Run>& runs);

class StyledRuns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Runs as [{text, bold, color}, …]; bold and color may be left out.
    Q_INVOKABLE QString join(const QVariantList& runs) const;
};

} // namespace ormsel
