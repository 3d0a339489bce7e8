#pragma once

// Where a message lands, how heavy it is, whether it stays, and why; and how
// a long text is cut to what a reader will take in.

#include "OrmselCore/vocabulary.h"

#include <optional>

namespace ormsel {

// The attention budget, in user-perceived characters.
inline constexpr int TWEET = 280;

// One fixed table, first match wins. Only the ask, the outcome, the source
// and whether the subject is a release decide; nothing else of the event does.
Plan plan(const CommEvent& event);

struct Budgeted {
    QString kept;
    std::optional<QString> rest; // present whenever something was cut, even if it trims to nothing
};

// Cuts `text` to at most `limit` characters at a sentence end when the last
// one comes late enough, else before the last space, else hard.
Budgeted budget(const QString& text, int limit);

} // namespace ormsel
