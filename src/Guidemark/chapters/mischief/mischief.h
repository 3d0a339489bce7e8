#pragma once

// Chapter 10, Controlled mischief: how much irregularity the brand allows.
// One release card at the three doses, the seven rules, a sheet of the
// thirty-five illustrations to stick on a board that protests from four
// stickers on, and where the illustrations may go. The chapter's dose is its
// own: it never reads or changes the book's motion, and it talks to no store.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselCore/services.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/design/tokens.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::mischief {

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead dose MEMBER dose CONSTANT)
    Q_PROPERTY(ormsel::SectionHead rules MEMBER rules CONSTANT)
    Q_PROPERTY(ormsel::SectionHead sheet MEMBER sheet CONSTANT)
    Q_PROPERTY(ormsel::SectionHead places MEMBER places CONSTANT)

public:
    SectionHead dose;
    SectionHead rules;
    SectionHead sheet;
    SectionHead places;
};

// ---- section 01: the dose -----------------------------------------------------

// How the release card looks at one dose. A shadow of strength 0 is none;
// a card without a note has no tilt for it.
struct DoseLook {
    double rotation;
    double shadow;
    std::optional<double> noteTilt;
    bool art;

    friend bool operator==(const DoseLook&, const DoseLook&) = default;
};
DoseLook doseLook(Motion dose);

// The card's shadow is black, not ink: the one colour of this page outside the tokens.
inline constexpr quint32 kCardShadow = 0x000000;

// ---- section 02: the rules ------------------------------------------------------

const std::array<Rule, 7>& rules();

// ---- section 03: the sticker sheet and the board -------------------------------

// One sticker on the board: which illustration, where its centre lies as
// fractions of the board (before the fixed half width is added) and how far
// it is turned, in degrees.
struct Sticker {
    Q_GADGET
    QML_VALUE_TYPE(boardSticker)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString file MEMBER file CONSTANT)
    Q_PROPERTY(double x MEMBER x CONSTANT)
    Q_PROPERTY(double y MEMBER y CONSTANT)
    Q_PROPERTY(double r MEMBER r CONSTANT)

public:
    QUuid id;
    QString file;
    double x = 0;
    double y = 0;
    double r = 0;

    QString key() const { return id.toString(QUuid::WithoutBraces); }
    friend bool operator==(const Sticker&, const Sticker&) = default;
};

struct Range {
    double low;
    double high;
};
// Where a new sticker may land and how far it may turn, drawn in this order.
inline constexpr Range kStickerX{0.08, 0.82};
inline constexpr Range kStickerY{0.08, 0.68};
inline constexpr Range kStickerTurn{-14, 14};

// From this many stickers on, the board is a theme park.
inline constexpr qsizetype kThemePark = 4;

// A tap on the sheet's cell of `file`: peels the first sticker of that name,
// or sticks a new one on top at a random place and angle.
QList<Sticker> toggle(QList<Sticker> board, const QString& file, Random& random, Identifiers& ids);
bool onBoard(const QList<Sticker>& board, QStringView file);
bool themePark(const QList<Sticker>& board);

// One cell of the sticker sheet: its illustration, and whether that is on
// the board.
struct SheetCell {
    Q_GADGET
    QML_VALUE_TYPE(mischiefSheetCell)
    Q_PROPERTY(QString file MEMBER file CONSTANT)
    Q_PROPERTY(bool stuck MEMBER stuck CONSTANT)

public:
    QString file;
    bool stuck = false;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// How a tap on the sheet animates, and how peeling them all does.
Curve tapChange();
Curve peelChange();

// The board's stickers for a view, each row kept by its sticker's id, so a
// tap adds or removes exactly one delegate and leaves the others alone. A
// sticker that goes stays as a row marked `leaving`, with the curve it
// leaves on, until its view reports that it has left (`left`); a change that
// does not animate takes it away at once.
class StickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { StickerRole = Qt::UserRole + 1, KeyRole, ChangeRole, LeavingRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // Brings the rows to `board`, animating what came and went on `change`.
    void update(const QList<Sticker>& board, const Curve& change);
    // The view of the sticker `key` has finished leaving.
    Q_INVOKABLE void left(const QString& key);

signals:
    void countChanged();

private:
    struct Row {
        Sticker sticker;
        Curve change;
        bool leaving = false;
    };
    QList<Row> m_rows;
};

// ---- section 04: where they go ---------------------------------------------------

struct Where {
    QString place;
    bool allowed = false;
};
const std::array<Where, 10>& where();

// One row of the list as the page draws it: a tick in the success colour
// beside an inked place, or a cross in the error colour beside a slate one.
struct Place {
    Q_GADGET
    QML_VALUE_TYPE(mischiefPlace)
    Q_PROPERTY(QString place MEMBER place CONSTANT)
    Q_PROPERTY(bool allowed MEMBER allowed CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QColor markColor MEMBER markColor CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)

public:
    QString place;
    bool allowed = false;
    QString mark;
    QColor markColor;
    QColor textColor;

    friend bool operator==(const Place&, const Place&) = default;
};
Place place(const Where& where);

// The words on the card, on the board and on its button.
struct Words {
    Q_GADGET
    QML_VALUE_TYPE(mischiefWords)
    Q_PROPERTY(QString cardLabel MEMBER cardLabel CONSTANT)
    Q_PROPERTY(QString cardTitle MEMBER cardTitle CONSTANT)
    Q_PROPERTY(QString cardBody MEMBER cardBody CONSTANT)
    Q_PROPERTY(QString cardNote MEMBER cardNote CONSTANT)
    Q_PROPERTY(QString calm MEMBER calm CONSTANT)
    Q_PROPERTY(QString themePark MEMBER themePark CONSTANT)
    Q_PROPERTY(QString peel MEMBER peel CONSTANT)

public:
    QString cardLabel;
    QString cardTitle;
    QString cardBody;
    QString cardNote;
    QString calm;
    QString themePark;
    QString peel;

    friend bool operator==(const Words&, const Words&) = default;
};
const Words& words();

// ---- for QML -------------------------------------------------------------------

// One visit to the chapter: the dose of the card and the stickers on the
// board. The page makes one when it opens, so every visit starts at
// expressive with an empty board. Its random source and identifiers are its
// store's.
class Chapter : public ormsel::StoreChapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(MischiefChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::mischief::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList rules READ rules CONSTANT)
    Q_PROPERTY(QVariantList places READ places CONSTANT)
    Q_PROPERTY(ormsel::mischief::Words words READ wordsForQml CONSTANT)

    // [{value, label}, …], as OSegmented takes them.
    Q_PROPERTY(QVariantList doses READ doses CONSTANT)
    Q_PROPERTY(ormsel::MotionWords::Motion dose READ dose WRITE setDose NOTIFY doseChanged)
    // How the card follows a change of dose.
    Q_PROPERTY(ormsel::Curve doseChange READ doseChange CONSTANT)
    Q_PROPERTY(double cardTilt READ cardTilt NOTIFY doseChanged)
    Q_PROPERTY(double shadow READ shadow NOTIFY doseChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(bool noteShown READ noteShown NOTIFY doseChanged)
    // The note's lean; a note on its way out keeps the lean it had.
    Q_PROPERTY(double noteTilt READ noteTilt NOTIFY doseChanged)
    Q_PROPERTY(bool artShown READ artShown NOTIFY doseChanged)

    // The sheet's illustrations in order, as `sheetCell` rows that say which of
    // them are on the board.
    Q_PROPERTY(ormsel::RowModel* cells READ cells CONSTANT)
    Q_PROPERTY(ormsel::mischief::StickerModel* stickers READ stickers CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY boardChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY boardChanged)
    Q_PROPERTY(bool themePark READ isThemePark NOTIFY boardChanged)
    // How the latest change of the board animates; it changes before the board does.
    Q_PROPERTY(ormsel::Curve boardChange READ boardChange NOTIFY boardChangeChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();
    static QVariantList rules() { return rowsForQml(mischief::rules()); }
    static QVariantList places();
    static Words wordsForQml() { return words(); }
    static QVariantList doses() { return motionOptions(); }

    Motion dose() const { return m_dose; }
    void setDose(Motion dose);
    static Curve doseChange() { return Curve::spring(0.4, 0.7); }
    DoseLook look() const { return doseLook(m_dose); }
    double cardTilt() const { return look().rotation; }
    double shadow() const { return look().shadow; }
    static QColor shadowColor() { return colorHex(kCardShadow); }
    bool noteShown() const { return look().noteTilt.has_value(); }
    double noteTilt() const { return m_noteTilt; }
    bool artShown() const { return look().art; }

    static QStringList sheet();
    const QList<Sticker>& board() const { return m_board; }
    QList<bool> stuck() const;
    RowModel* cells() const { return m_cells; }
    StickerModel* stickers() const { return m_model; }
    int count() const { return int(m_board.size()); }
    bool empty() const { return m_board.isEmpty(); }
    bool isThemePark() const { return mischief::themePark(m_board); }
    Curve boardChange() const { return m_change; }

    // A tap on the sheet's cell of `file`.
    Q_INVOKABLE void toggle(const QString& file);
    // "Peel Them All".
    Q_INVOKABLE void peel();

signals:
    void doseChanged();
    void boardChanged();
    void boardChangeChanged();

private:
    void setBoard(QList<Sticker> board, const Curve& change);
    void showCells();

    Motion m_dose = Motion::Expressive;
    double m_noteTilt = *doseLook(Motion::Expressive).noteTilt;
    QList<Sticker> m_board;
    Curve m_change;
    StickerModel* m_model;
    RowModel* m_cells;
};

} // namespace ormsel::mischief
