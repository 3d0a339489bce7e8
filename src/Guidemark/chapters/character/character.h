#pragma once

// Chapter 01, Character: the company as a person. A two-line statement, six
// measured traits drawn as bars that grow when the page appears, eight
// borrowed mechanics, a room test in which the house voice speaks in six
// situations, and the 70/20/10 bar of clear, dry and weird. The content and
// the state of one visit live here; Character.qml lays them out. Nothing in
// this chapter talks to the store.

#include "Guidemark/shell/kit/chapters.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/store/records.h"
#include "OrmselUI/design/tokens.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::character {

// ---- the page ---------------------------------------------------------------

// The five sections, by what each shows.
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead statement MEMBER statement CONSTANT)
    Q_PROPERTY(ormsel::SectionHead traits MEMBER traits CONSTANT)
    Q_PROPERTY(ormsel::SectionHead mechanics MEMBER mechanics CONSTANT)
    Q_PROPERTY(ormsel::SectionHead rooms MEMBER rooms CONSTANT)
    Q_PROPERTY(ormsel::SectionHead ratio MEMBER ratio CONSTANT)

public:
    SectionHead statement;
    SectionHead traits;
    SectionHead mechanics;
    SectionHead rooms;
    SectionHead ratio;
};

// ---- section 01: the statement ---------------------------------------------

// Two lines of one text, the second in magma, so they wrap and track together.
inline constexpr QStringView kPolished = u"The product is polished.";
inline constexpr QStringView kSmirk = u"The company has a smirk.";
// The statement as the markup of one styled text.
QString statement();

// ---- section 02: the traits ---------------------------------------------------

// How one bar grows from nothing to its length once the traits are shown:
// `delay` after they appear, on `curve`. Each row starts 0.08 s after the one
// above; with static motion every bar stands at its length at once.
struct Growth {
    Q_GADGET
    QML_ANONYMOUS
    // In milliseconds, as QML's animations take it.
    Q_PROPERTY(int delay READ delayMs CONSTANT)
    Q_PROPERTY(ormsel::Curve curve MEMBER curve CONSTANT)

public:
    double delay = 0; // seconds
    Curve curve;

    int delayMs() const { return qRound(delay * 1000.0); }
    friend bool operator==(const Growth&, const Growth&) = default;
};
Growth traitGrowth(Motion motion, int row);

struct Trait {
    Q_GADGET
    QML_VALUE_TYPE(characterTrait)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    // How its bar grows in the book's motion; the table leaves it at once.
    Q_PROPERTY(ormsel::character::Growth growth MEMBER growth CONSTANT)

public:
    QString name;
    int percent;
    QString note;
    Growth growth;

    QColor fill() const;
    friend bool operator==(const Trait&, const Trait&) = default;
};
const std::array<Trait, 6>& traits();

// The colour a trait's bar is filled with: the error colour for the one
// trait the company refuses, ink for the rest.
QColor traitFill(QStringView name);


// ---- section 03: the mechanics ------------------------------------------------

const std::array<Rule, 8>& mechanics();

// ---- section 04: the room test ------------------------------------------------

struct Room {
    Q_GADGET
    QML_VALUE_TYPE(characterRoom)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)

public:
    QString key;
    QString label;
    QString line;
    QString note;

    friend bool operator==(const Room&, const Room&) = default;
};
const std::array<Room, 6>& rooms();
inline constexpr QStringView kFirstRoom = u"pricing";
// How a picked room replaces the one before.
Curve pickChange();

// The first room of the table with that key; none for a key no room has.
std::optional<Room> roomFor(QStringView key);

// ---- section 05: the ratio bar ------------------------------------------------

struct Segment {
    Q_GADGET
    QML_VALUE_TYPE(ratioSegment)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor foreground READ foregroundColor CONSTANT)

public:
    int percent;
    QString label;
    QRgb background;
    QRgb foreground;

    QColor backgroundColor() const { return QColor::fromRgb(background); }
    QColor foregroundColor() const { return QColor::fromRgb(foreground); }
    friend bool operator==(const Segment&, const Segment&) = default;
};
// In the order of their priority, which is also the order they stand in.
const std::array<Segment, 3>& segments();
inline constexpr qreal kSegmentMinimum = 60;
inline constexpr qreal kSegmentSpacing = 4;

// The widths of the segments in a bar `width` wide, given what each one's
// content needs with its padding. Each segment in turn, by priority, takes
// what is left less what the segments after it need, and never less than its
// own need nor 60: the 70 segment absorbs every spare point, and no label is
// ever cut. A bar too narrow for all three needs overflows its width.
QList<qreal> ratioWidths(qreal width, const QList<qreal>& needs);

// ---- for QML -------------------------------------------------------------------

// The state of one visit: the room picked and whether the bars have grown.
// The page makes one when it opens, so every visit starts on the pricing page
// with the bars at nothing.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CharacterChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::character::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QString statement READ statement CONSTANT)
    // Each trait with how its bar grows in the book's motion.
    Q_PROPERTY(QVariantList traits READ traitsForQml NOTIFY motionChanged)
    Q_PROPERTY(QVariantList mechanics READ mechanics CONSTANT)
    Q_PROPERTY(QVariantList rooms READ rooms CONSTANT)
    Q_PROPERTY(QVariantList segments READ segments CONSTANT)
    Q_PROPERTY(ormsel::ActorView hq READ hq CONSTANT)

    Q_PROPERTY(ormsel::MotionWords::Motion motion READ motion WRITE setMotion NOTIFY motionChanged)
    Q_PROPERTY(bool grown READ grown NOTIFY grownChanged)

    Q_PROPERTY(QString room READ room NOTIFY roomChanged)
    // The room picked, as a list of one, or of none when no room has the key;
    // a new list with every new room, so what shows it is built anew.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY roomChanged)
    // How the latest pick arrives: at once for the room a visit starts on,
    // on a spring for every room picked after.
    Q_PROPERTY(ormsel::Curve change READ change NOTIFY roomChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();
    static QString statement() { return character::statement(); }
    QVariantList traitsForQml() const;
    static QVariantList mechanics() { return rowsForQml(character::mechanics()); }
    static QVariantList rooms() { return rowsForQml(character::rooms()); }
    static QVariantList segments() { return rowsForQml(character::segments()); }
    static ActorView hq() { return Actor::hq(); }

    Motion motion() const { return m_motion; }
    void setMotion(Motion motion);
    // How each bar grows in the book's motion, row by row.
    QVariantList growth() const;
    bool grown() const { return m_grown; }
    // The traits are shown: every bar heads for its length, once a visit.
    Q_INVOKABLE void grow();

    const QString& room() const { return m_room; }
    QVariantList shown() const;
    const Curve& change() const { return m_change; }
    // A chip of the room test; the room already picked changes nothing.
    Q_INVOKABLE void pick(const QString& key);

    Q_INVOKABLE static QList<qreal> ratioWidths(qreal width, const QList<qreal>& needs)
    {
        return character::ratioWidths(width, needs);
    }

signals:
    void motionChanged();
    void grownChanged();
    void roomChanged();

private:
    Motion m_motion = Motion::Expressive;
    bool m_grown = false;
    QString m_room = kFirstRoom.toString();
    Curve m_change = Curve::instant();
};

} // namespace ormsel::character
