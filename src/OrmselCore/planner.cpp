#include "OrmselCore/planner.h"

#include "OrmselCore/text.h"

namespace ormsel {

namespace {

const QString kDecision = QStringLiteral(
    "It needs a decision. It goes on the needs-you list and asks once in the corner. It does not nag.");
const QString kYou = QStringLiteral(
    "You did it. The system says it back in under a second, then gets out of the way.");

} // namespace

Plan plan(const CommEvent& e)
{
    using enum Channel;
    const bool release = e.subject == Subject::Release;
    const bool glance = e.ask == Ask::Optional || release;

    if (e.ask == Ask::Blocking && e.outcome == Outcome::Ok)
        return {{Corner, Needs, Log}, Stakes::Decision, true,
                QStringLiteral("It wants everything, but nothing is broken, so nothing blocks. Good news is never "
                               "an incident. Treated as a decision.")};
    if (e.ask == Ask::Blocking)
        return {{Bar, Log}, Stakes::Incident, true,
                QStringLiteral("Blocking means customers feel it. That is an incident: the side panel, no bubble, "
                               "no jokes, until a human closes it.")};
    if (e.outcome == Outcome::Failed)
        return {{Corner, Feed, Log}, Stakes::Failure, true,
                QStringLiteral("It failed. Say what broke, what it cost, what happens next. Attributed. Stays "
                               "until dismissed.")};
    if (e.ask == Ask::Required && e.source == Source::Agent)
        return {{Corner, Needs, Feed}, Stakes::Decision, true, kDecision};
    if (e.ask == Ask::Required)
        return {{Corner, Needs, Log}, Stakes::Decision, true, kDecision};

    switch (e.source) {
    case Source::You:
        if (release)
            return {{Pop, Corner, Feed, Log}, Stakes::Low, false,
                    kYou + QStringLiteral(" A release is a moment, so it is written into the feed as well.")};
        return {{Pop, Corner, Log}, Stakes::Low, false, kYou};
    case Source::Agent:
        if (glance)
            return {{Feed, Corner, Log}, Stakes::Low, true,
                    QStringLiteral("An agent speaking about something worth a glance. It lives in the feed and "
                                   "earns one nudge in the corner.")};
        return {{Feed, Log}, Stakes::Low, true,
                QStringLiteral("An agent speaking, for the record. It lives in the feed with its name on it. No "
                               "bubble.")};
    case Source::System:
        if (glance)
            return {{Corner, Log}, Stakes::Low, false,
                    QStringLiteral("The system noticed something worth a glance. One bubble, then the log.")};
        return {{Log}, Stakes::Low, false,
                QStringLiteral("The system noticed something. Log it. Nobody gets interrupted for an FYI.")};
    case Source::Signal:
        break;
    }
    if (glance)
        return {{Corner, Log}, Stakes::Low, false,
                QStringLiteral("A signal from outside about something that matters. Relayed once in the corner, "
                               "marked as a signal, then the wire.")};
    return {{Log}, Stakes::Low, false,
            QStringLiteral("A signal from outside. Relayed to the wire with its source on it. Nobody is "
                           "interrupted.")};
}

Budgeted budget(const QString& text, int limit)
{
    limit = std::max(limit, 0);
    // One pass over the text finds every character's bounds; the rest is
    // arithmetic on character positions, so a megabyte costs one scan.
    const QList<qsizetype> bounds = text::graphemeBounds(text);
    const qsizetype count = bounds.size() - 1;
    if (count <= limit)
        return {text, std::nullopt};

    auto character = [&](qsizetype i) {
        return QStringView(text).mid(bounds[i], bounds[i + 1] - bounds[i]);
    };
    auto isMark = [](QStringView c) { return c == u"." || c == u"?" || c == u"!"; };

    qsizetype sentenceEnd = -1;
    qsizetype lastSpace = -1;
    for (qsizetype i = limit - 1; i >= 0; --i) {
        const QStringView c = character(i);
        if (c == u" ") {
            if (lastSpace < 0)
                lastSpace = i;
            if (i > 0 && isMark(character(i - 1))) {
                sentenceEnd = i - 1;
                break;
            }
        }
    }

    const qsizetype threshold = qsizetype(double(limit) * 0.4);
    qsizetype cut = limit;
    if (sentenceEnd > threshold)
        cut = sentenceEnd + 1;
    else if (lastSpace >= 0)
        cut = lastSpace;

    const qsizetype split = bounds[cut];
    return {text::trimHorizontal(QStringView(text).left(split)), text::trimHorizontal(QStringView(text).mid(split))};
}

} // namespace ormsel
