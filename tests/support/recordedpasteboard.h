#pragma once

// A pasteboard that keeps what was done to it, in order, instead of touching
// the clipboard of the machine the tests run on: "clear", then "text:#E61924".

#include "OrmselUI/platform/pasteboard.h"

#include <QStringList>

namespace ormsel::testing {

class RecordedPasteboard final : public Pasteboard {
public:
    void clear() override
    {
        steps << QStringLiteral("clear");
        held.clear();
    }
    void setText(const QString& text) override
    {
        steps << QStringLiteral("text:") + text;
        held = text;
    }

    QStringList steps;
    QString held;
};

} // namespace ormsel::testing
