#pragma once

// The book's supply of copy: stock lines by pool, and a sentence for any event
// from what the event is, with its reference and detail filled in.

#include "OrmselCore/services.h"
#include "OrmselCore/vocabulary.h"

#include <QList>
#include <QMap>
#include <QString>

namespace ormsel::Voice {

// Pool key to its lines, in the book's order.
const QMap<QString, QStringList>& pools();
// Template key ("source.subject.verb.outcome", "*" written literally) to its lines.
const QMap<QString, QStringList>& lines();

// One line of the pool; never the same line twice running for a pool of two
// or more. An unknown key gives "Done.".
QString say(const QString& key, Random& random = systemRandom());

// The event's text from the first template key that exists: exact, then by
// subject, then by source. May be empty (an agent event without detail).
QString compose(const CommEvent& event, Random& random = systemRandom());

} // namespace ormsel::Voice
