#pragma once

// The process environment as the book reads it: a variable by name, or
// nothing when the process does not have it. An empty value is still a value.
// Start-up takes the environment as a function so tests can hand in their own.

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace ormsel {

using Environment = std::function<std::optional<QString>(const QString& name)>;

// The variables this process was started with.
Environment processEnvironment();

// Only the given variables, as if the process had been started with them.
Environment fixedEnvironment(QHash<QString, QString> variables);

} // namespace ormsel
