#include "Guidemark/chapters/layout/layout.h"

#include "OrmselCore/text.h"

#include <algorithm>

namespace ormsel::layout {

std::optional<Verdict> verdict(const Answers& answers)
{
    // Walk the path: a yes decides at once, a no leads on to the next
    // question, and an empty answer stops the walk undecided.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i])
            return std::nullopt;
        if (*answers[i])
            return kVerdicts[i];
    }
    return kVerdicts.back();
}

bool questionEnabled(const Answers& answers, int index)
{
    if (index < 0 || index >= int(answers.size()))
        return false;
    return std::all_of(answers.begin(), answers.begin() + index, [](const auto& a) { return a == false; });
}

std::optional<QString> savedTitle(QStringView draft)
{
    QString trimmed = text::trimHorizontal(draft);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// ---- Chapter -----------------------------------------------------------------

Chapter::Chapter(QObject* parent) : QObject(parent) {}

void Chapter::answer(int index, bool yes)
{
    // A closed question takes no answer; it only shows the one it kept.
    if (!questionEnabled(m_answers, index))
        return;
    Answers next = m_answers;
    next[std::size_t(index)] = yes;
    setAnswers(next, Curve::house());
}

void Chapter::askAgain()
{
    setAnswers(Answers{}, Curve::standard());
}

void Chapter::setAnswers(const Answers& answers, const Curve& change)
{
    if (answers == m_answers)
        return;
    if (change != m_answersChange) {
        m_answersChange = change;
        emit answersChangeChanged();
    }
    m_answers = answers;
    emit answersChanged();
}

QStringList Chapter::questions()
{
    return textsForQml(kQuestions);
}

QVariantList Chapter::answersForQml() const
{
    QVariantList list;
    for (const auto& a : m_answers)
        list << (a ? QVariant(*a) : QVariant());
    return list;
}

QList<bool> Chapter::enabledQuestions() const
{
    QList<bool> list;
    for (int i = 0; i < int(m_answers.size()); ++i)
        list << questionEnabled(m_answers, i);
    return list;
}

QString Chapter::verdictTitle() const
{
    const auto found = verdict(m_answers);
    return found ? found->titleText() : QString();
}

void Chapter::select(const QString& label)
{
    const bool known = std::any_of(kFacets.begin(), kFacets.end(), [&](const Facet& f) { return f.label == label; });
    if (!known || label == m_facet)
        return;
    m_facet = label;
    emit facetChanged();
}

void Chapter::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

void Chapter::edit()
{
    setDraft(m_title);
    setEditing(true);
}

void Chapter::commit()
{
    if (const auto saved = savedTitle(m_draft); saved && *saved != m_title) {
        m_title = *saved;
        emit titleChanged();
    }
    setEditing(false);
}

void Chapter::cancel()
{
    setEditing(false);
}

void Chapter::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

} // namespace ormsel::layout
