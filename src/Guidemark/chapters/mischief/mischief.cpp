#include "Guidemark/chapters/mischief/mischief.h"

#include "OrmselUI/paint/brand.h"
#include "OrmselUI/design/tokens.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::mischief {

DoseLook doseLook(Motion dose)
{
    switch (dose) {
    case Motion::Static: return {0, 0, std::nullopt, false};
    case Motion::Subtle: return {-0.5, 0, -3.0, false};
    case Motion::Expressive: break;
    }
    // The note leans further than the rules allow a note: the book breaks
    // its own rule where it shows the dose at its strongest.
    return {-2, 0.12, -8.0, true};
}

QList<Sticker> toggle(QList<Sticker> board, const QString& file, Random& random, Identifiers& ids)
{
    const auto first = std::find_if(board.begin(), board.end(), [&](const Sticker& s) { return s.file == file; });
    if (first != board.end()) {
        board.erase(first);
        return board;
    }
    Sticker sticker{ids.next(), file};
    sticker.x = random.closed(kStickerX.low, kStickerX.high);
    sticker.y = random.closed(kStickerY.low, kStickerY.high);
    sticker.r = random.closed(kStickerTurn.low, kStickerTurn.high);
    board.append(std::move(sticker));
    return board;
}

bool onBoard(const QList<Sticker>& board, QStringView file)
{
    return std::any_of(board.begin(), board.end(), [&](const Sticker& s) { return s.file == file; });
}

bool themePark(const QList<Sticker>& board)
{
    return board.size() >= kThemePark;
}

Curve tapChange()
{
    return Curve::spring(0.5, 0.7);
}

Curve peelChange()
{
    return Curve::standard();
}

// ---- the board's model ----------------------------------------------------------

int StickerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StickerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case StickerRole: return QVariant::fromValue(row.sticker);
    case KeyRole: return row.sticker.key();
    case ChangeRole: return QVariant::fromValue(row.change);
    case LeavingRole: return row.leaving;
    default: return {};
    }
}

QHash<int, QByteArray> StickerModel::roleNames() const
{
    return {{StickerRole, "sticker"}, {KeyRole, "stickerKey"}, {ChangeRole, "change"}, {LeavingRole, "leaving"}};
}

void StickerModel::update(const QList<Sticker>& board, const Curve& change)
{
    const int before = count();
    QSet<QUuid> staying;
    for (const Sticker& sticker : board)
        staying.insert(sticker.id);

    for (int row = count() - 1; row >= 0; --row) {
        Row& r = m_rows[row];
        if (staying.contains(r.sticker.id))
            continue;
        if (change.animated()) {
            if (!r.leaving) {
                r.leaving = true;
                r.change = change;
                emit dataChanged(index(row), index(row), {ChangeRole, LeavingRole});
            }
            continue;
        }
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }

    // The board only ever grows at its end, so a new sticker goes on top of
    // everything, also of one still leaving.
    QSet<QUuid> held;
    for (const Row& r : std::as_const(m_rows))
        held.insert(r.sticker.id);
    for (const Sticker& sticker : board) {
        if (held.contains(sticker.id))
            continue;
        beginInsertRows({}, count(), count());
        m_rows.append(Row{sticker, change});
        endInsertRows();
    }
    if (count() != before)
        emit countChanged();
}

void StickerModel::left(const QString& key)
{
    for (int row = 0; row < count(); ++row) {
        if (m_rows[row].leaving && m_rows[row].sticker.key() == key) {
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            endRemoveRows();
            emit countChanged();
            return;
        }
    }
}

// ---- section 04 -------------------------------------------------------------------

const std::array<Where, 10>& where()
{
    static const std::array<Where, 10> places{
        Where{u"Empty state"_s, true},
        Where{u"Success moment"_s, true},
        Where{u"The needs-you note, when empty"_s, true},
        Where{u"A welcome, once"_s, true},
        Where{u"A chapter opener"_s, true},
        Where{u"A data table"_s, false},
        Where{u"An error or failure"_s, false},
        Where{u"An invoice or a price"_s, false},
        Where{u"An incident"_s, false},
        Where{u"A form field"_s, false},
    };
    return places;
}


Place place(const Where& where)
{
    if (where.allowed)
        return {where.place, true, u"\u2713"_s, Tokens::success(), Tokens::ink()};
    return {where.place, false, u"\u2715"_s, Tokens::error(), Tokens::slate()};
}

const Words& words()
{
    static const Words words{
        u"Release \u00b7 Tibbet"_s,
        u"v1.14 is live."_s,
        u"Six issues. Three customer-facing. Zero drama."_s,
        u"told you."_s,
        u"empty board. suspicious calm."_s,
        u"that\u2019s a theme park."_s,
        u"Peel Them All"_s,
    };
    return words;
}

// ---- the chapter ------------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : StoreChapter(parent), m_model(new StickerModel(this)), m_cells(new RowModel("sheetCell", this))
{
    showCells();
}

QVariantList Chapter::places()
{
    QVariantList rows;
    for (const Where& row : where())
        rows << QVariant::fromValue(place(row));
    return rows;
}

void Chapter::setDose(Motion dose)
{
    if (dose == m_dose)
        return;
    m_dose = dose;
    if (const auto tilt = doseLook(dose).noteTilt)
        m_noteTilt = *tilt;
    emit doseChanged();
}

QStringList Chapter::sheet()
{
    return Art::all();
}

QList<bool> Chapter::stuck() const
{
    QList<bool> flags;
    for (const QString& name : sheet())
        flags << onBoard(m_board, name);
    return flags;
}

void Chapter::toggle(const QString& file)
{
    const Services s = services();
    setBoard(mischief::toggle(m_board, file, *s.random, *s.ids), tapChange());
}

void Chapter::peel()
{
    if (!m_board.isEmpty())
        setBoard({}, peelChange());
}

void Chapter::setBoard(QList<Sticker> board, const Curve& change)
{
    if (change != m_change) {
        m_change = change;
        emit boardChangeChanged();
    }
    m_board = std::move(board);
    m_model->update(m_board, change);
    showCells();
    emit boardChanged();
}

void Chapter::showCells()
{
    QList<SheetCell> rows;
    for (const QString& name : sheet())
        rows << SheetCell{name, onBoard(m_board, name)};
    m_cells->setRows(rows);
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Break the grid"_s,
        u"on purpose."_s,
        u"Tilts, handwritten notes, stickers, mushrooms. Deliberate irregularity, never clutter. It is a dose, not a "
        u"style, and there are days it stays home."_s,
        u"24-jump-out-of-box"_s,
        u"Once. Then stop."_s,
        u"A surprise is only a surprise once per screen. After that it is wallpaper with opinions."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"The dose."_s,
                    u"Same card, three settings. Static is the brief\u2019s worst case. Subtle is a raised eyebrow. "
                    u"Expressive is this book."_s},
        SectionHead{u"02"_s, u"The rules."_s},
        SectionHead{u"03"_s, u"The sticker sheet."_s,
                    u"Thirty-five mushrooms, one job each. Click one to stick it on the board. Click again to peel it "
                    u"off. Notice how fast the board stops being charming."_s},
        SectionHead{u"04"_s, u"Where mushrooms go."_s},
    };
    return sections;
}

const std::array<Rule, 7>& rules()
{
    static const std::array<Rule, 7> rows{{
        Rule{u"One surprise per viewport."_s, u"Two is a theme park."_s},
        Rule{u"Tilt cards up to 3°, notes up to 6°, never text you must read."_s,
             u"The eye forgives a note. It does not forgive a paragraph."_s},
        Rule{u"Annotations are six words or fewer, and never carry information."_s,
             u"If losing it would hurt, it isn\u2019t an annotation."_s},
        Rule{u"Mushrooms live in low-stakes moments: empty, success, the note, a welcome."_s,
             u"Never in a table. Never next to an error. Never on an invoice."_s},
        Rule{u"Nothing performs during failure, money, security or incidents."_s,
             u"The smirk is a permission, and those four revoke it."_s},
        Rule{u"Motion serves a state change. Nothing moves on its own."_s,
             u"A page that fidgets is asking for attention it hasn\u2019t earned."_s},
        Rule{u"Honour reduced motion. Every time."_s, u"Some people get sick. That\u2019s not quirky."_s},
    }};
    return rows;
}

} // namespace ormsel::mischief
