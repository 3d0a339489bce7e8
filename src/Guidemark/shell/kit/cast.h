#pragma once

// The book's two agents, and the messages its demonstrations send again and
// again: the start-up demonstration and the communication chapter post the
// very same Plaqo question, export failure and incident.

#include "OrmselCore/vocabulary.h"

namespace ormsel::cast {

const Actor& claude(); // Claude AZ
const Actor& codex();  // Codex KN

// Claude asks which data model Plaqo should have: a decision.
CommEvent plaqoQuestion();
// Codex reports the export that stopped at row 1,204: a failure.
CommEvent exportFailure();
// The Tibbet webhooks are down: an incident, owned by Codex.
CommEvent incident();

} // namespace ormsel::cast
