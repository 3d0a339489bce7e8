#include "Guidemark/shell/kit/cast.h"

using namespace Qt::StringLiterals;

namespace ormsel::cast {

const Actor& claude()
{
    static const Actor actor{u"AZ"_s, Vendor::Claude, u"Claude"_s};
    return actor;
}

const Actor& codex()
{
    static const Actor actor{u"KN"_s, Vendor::Codex, u"Codex"_s};
    return actor;
}

namespace {

CommEvent spoken(Subject subject, QString verb, Source source, Ask ask, Outcome outcome, QString ref,
                 const Actor& by, QString text)
{
    CommEvent e{subject, std::move(verb), source, ask, outcome, std::move(ref)};
    e.by = by;
    e.text = std::move(text);
    return e;
}

} // namespace

CommEvent plaqoQuestion()
{
    return spoken(Subject::Issue, u"asked"_s, Source::Agent, Ask::Required, Outcome::Ok, u"Plaqo"_s, claude(),
                  u"Plaqo data model: one document per card, or one per person with cards inside? I lean per-card. "
                  u"Cheaper reads."_s);
}

CommEvent exportFailure()
{
    return spoken(Subject::Issue, u"failed"_s, Source::Agent, Ask::Optional, Outcome::Failed, u"export"_s, codex(),
                  u"Export stopped at row 1,204. The file was not written. Retry resumes from 1,204, not from zero."_s);
}

CommEvent incident()
{
    return spoken(Subject::Deploy, u"failed"_s, Source::System, Ask::Blocking, Outcome::Failed, u"Tibbet webhooks"_s,
                  codex(), u"Tibbet webhooks returning 502. Owner: Codex KN."_s);
}

} // namespace ormsel::cast
