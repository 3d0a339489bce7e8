#include "Guidemark/shell/app/environment.h"

#include <QtGlobal>

namespace ormsel {

Environment processEnvironment()
{
    return [](const QString& name) -> std::optional<QString> {
        const QByteArray key = name.toLocal8Bit();
        if (!qEnvironmentVariableIsSet(key.constData()))
            return std::nullopt;
        return qEnvironmentVariable(key.constData());
    };
}

Environment fixedEnvironment(QHash<QString, QString> variables)
{
    return [variables = std::move(variables)](const QString& name) -> std::optional<QString> {
        if (const auto found = variables.constFind(name); found != variables.cend())
            return *found;
        return std::nullopt;
    };
}

} // namespace ormsel
