#pragma once

// The setters QML calls with an enumeration's raw value ("ink", "trailing"):
// a word that names a case is stored, any other word is refused with a
// warning on the object that lists the words there are. The list comes from
// the enumeration's own cases, so a new case never leaves a stale message.
//
//   void SpeechLook::setTone(const QString& tone)
//   {
//       if (assignRaw(this, tone, m_tone, "tone"))
//           emit changed();
//   }

#include "OrmselCore/vocabulary.h"

#include <QObject>
#include <QQmlInfo>
#include <QStringList>

#include <optional>

namespace ormsel {

// Some setters take only part of an enumeration (a bubble is never an incident).
template <class E>
using CaseFilter = bool (*)(E);

// The raw values `allowed` lets through, in case order: "paper, ink, flat".
template <Vocabulary E>
QString caseList(CaseFilter<E> allowed = nullptr)
{
    QStringList words;
    for (std::size_t i = 0; i < Cases<E>::raw.size(); ++i) {
        if (!allowed || allowed(E(i)))
            words << Cases<E>::raw[i].toString();
    }
    return words.join(QStringLiteral(", "));
}

// The case `raw` names, or none after a warning on `owner`:
//   no tone "glossy" (one of paper, ink, flat)
template <Vocabulary E>
std::optional<E> parseRaw(const QObject* owner, QStringView raw, const char* what, CaseFilter<E> allowed = nullptr,
                          const char* orElse = "")
{
    const std::optional<E> parsed = fromRaw<E>(raw);
    if (parsed && (!allowed || allowed(*parsed)))
        return parsed;
    qmlWarning(owner) << "no " << what << " \"" << raw.toString() << "\" (one of " << caseList<E>(allowed) << orElse
                      << ")";
    return std::nullopt;
}

// Stores the case `raw` names in `field`; returns whether `field` changed.
template <Vocabulary E>
bool assignRaw(const QObject* owner, QStringView raw, E& field, const char* what, CaseFilter<E> allowed = nullptr)
{
    const std::optional<E> parsed = parseRaw<E>(owner, raw, what, allowed);
    if (!parsed || *parsed == field)
        return false;
    field = *parsed;
    return true;
}

// The same for a field that may hold no case, which QML writes as "".
template <Vocabulary E>
bool assignRaw(const QObject* owner, QStringView raw, std::optional<E>& field, const char* what)
{
    std::optional<E> parsed;
    if (!raw.isEmpty()) {
        parsed = parseRaw<E>(owner, raw, what, nullptr, ", or \"\" for none");
        if (!parsed)
            return false;
    }
    if (parsed == field)
        return false;
    field = parsed;
    return true;
}

} // namespace ormsel
