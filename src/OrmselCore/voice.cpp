#include "OrmselCore/voice.h"

#include "OrmselCore/text.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ormsel::Voice {

const QMap<QString, QStringList>& pools()
{
    static const QMap<QString, QStringList> table{
        {u"react"_s, {u"Yes sir."_s, u"On it."_s, u"Done."_s, u"Copy that."_s, u"Consider it handled."_s, u"Say less."_s}},
        {u"aside"_s, {u"(as usual)"_s, u"no drama."_s, u"you\u2019re welcome."_s, u"easy."_s, u"told you."_s, u"\u2615"_s}},
        {u"saved"_s, {u"Yes sir. Saved."_s, u"Saved. Nothing exploded."_s, u"Saved. Carry on."_s, u"Got it. Written down."_s}},
        {u"empty"_s, {u"Nothing needs you right now. Enjoy the suspicious calm."_s,
                      u"Very peaceful in here. Create your first idea."_s}},
        {u"loading"_s, {u"Doing computer things\u2026"_s, u"One moment. Thinking, not stalling."_s}},
        {u"success"_s, {u"It lives."_s, u"Done. Boringly, which is the goal."_s}},
        {u"maintenance"_s, {u"We\u2019re making things less embarrassing. Back at 03:00."_s,
                            u"Down on purpose. Back by 03:00. You\u2019ll be the first to know."_s}},
        {u"decision"_s, {u"Talo, this one\u2019s yours."_s, u"Two ways to go. Here\u2019s the difference."_s}},
        {u"failure"_s, {u"That wasn\u2019t supposed to happen. We\u2019ve logged it. No data was lost."_s,
                        u"This failed. We know why. Nothing is lost."_s}},
    };
    return table;
}

const QMap<QString, QStringList>& lines()
{
    static const QMap<QString, QStringList> table{
        {u"you.release.approved.ok"_s, {u"Yes sir. {ref} is out the door."_s, u"Approved. {ref} is shipping. Go make coffee."_s}},
        {u"you.release.sent-back.ok"_s, {u"{ref} goes back to the bench. Claude will want to know why."_s}},
        {u"you.pr.merged.ok"_s, {u"Merged {ref}. {detail}"_s, u"{ref} is in. {detail}"_s}},
        {u"you.workspace.deleted.ok"_s, {u"Gone. The branch is on origin. Nothing was lost."_s}},
        {u"you.issue.closed.ok"_s, {u"Closed {ref}. One fewer."_s}},
        {u"you.*.*.ok"_s, {u"Yes sir. Done."_s, u"Done. Nothing exploded."_s, u"Got it. Written down."_s}},
        {u"you.*.*.failed"_s, {u"That didn\u2019t take. {detail}"_s}},
        {u"system.deploy.started.ok"_s, {u"{ref} is deploying. About four minutes."_s}},
        {u"system.deploy.finished.ok"_s, {u"{ref} is live. Customers see it now."_s}},
        {u"system.deploy.finished.failed"_s, {u"{ref} did not deploy. {detail}"_s}},
        {u"system.ci.started.ok"_s, {u"CI picked up {ref}."_s}},
        {u"system.ci.finished.ok"_s, {u"CI is green on {ref}."_s}},
        {u"system.ci.finished.failed"_s, {u"CI is red on {ref}. {detail}"_s}},
        {u"system.*.*.ok"_s, {u"{ref}: {detail}"_s}},
        {u"system.*.*.failed"_s, {u"{ref} failed. {detail}"_s}},
        {u"signal.pr.opened.ok"_s, {u"GitHub: {ref} opened. {detail}"_s}},
        {u"signal.pr.merged.ok"_s, {u"GitHub: {ref} merged."_s}},
        {u"signal.ci.finished.ok"_s, {u"CI: {ref} green. {detail}"_s}},
        {u"signal.ci.finished.failed"_s, {u"CI: {ref} red. {detail}"_s}},
        {u"signal.*.*.ok"_s, {u"{detail}"_s}},
        {u"signal.*.*.failed"_s, {u"{detail}"_s}},
        {u"agent.*.*.ok"_s, {u"{detail}"_s}},
        {u"agent.*.*.failed"_s, {u"{detail}"_s}},
    };
    return table;
}

QString say(const QString& key, Random& random)
{
    // Only the main thread talks, so this memory needs no lock.
    static QHash<QString, int> last;
    static const QStringList fallback{u"Done."_s};

    const auto found = pools().constFind(key);
    const QStringList& pool = found == pools().cend() ? fallback : *found;
    int index = random.index(int(pool.size()));
    if (pool.size() > 1) {
        const auto previous = last.constFind(key);
        if (previous != last.cend() && *previous == index)
            index = (index + 1) % int(pool.size());
    }
    last.insert(key, index);
    return pool[index];
}

QString compose(const CommEvent& e, Random& random)
{
    static const QStringList fallback{u"{ref}: {detail}"_s};

    const QString s = rawValue(e.source);
    const QString o = rawValue(e.outcome);
    const QStringList keys{
        s + u'.' + rawValue(e.subject) + u'.' + e.verb + u'.' + o,
        s + u'.' + rawValue(e.subject) + u".*."_s + o,
        s + u".*.*."_s + o,
    };
    const QStringList* choices = &fallback;
    for (const QString& key : keys) {
        const auto found = lines().constFind(key);
        if (found != lines().cend()) {
            choices = &*found;
            break;
        }
    }
    QString line = (*choices)[random.index(int(choices->size()))];
    line.replace(u"{ref}"_s, e.ref);
    line.replace(u"{detail}"_s, e.detail.value_or(QString()));
    line.replace(u" ."_s, u"."_s);
    return text::trimHorizontal(line);
}

} // namespace ormsel::Voice
