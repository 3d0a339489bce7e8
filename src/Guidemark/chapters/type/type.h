#pragma once

// Chapter 07, Type: the three brand faces and how they are used. A line the
// reader types, shown in all three; the seven steps of the scale; the four
// weights; the rules of the handwriting face; the lockup on three grounds.
// The content tables, the rules and the state of one visit live here;
// Type.qml lays them out.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselCore/services.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>

namespace ormsel::type {

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead specimen MEMBER specimen CONSTANT)
    Q_PROPERTY(ormsel::SectionHead scale MEMBER scale CONSTANT)
    Q_PROPERTY(ormsel::SectionHead weights MEMBER weights CONSTANT)
    Q_PROPERTY(ormsel::SectionHead handwriting MEMBER handwriting CONSTANT)
    Q_PROPERTY(ormsel::SectionHead lockup MEMBER lockup CONSTANT)

public:
    SectionHead specimen;
    SectionHead scale;
    SectionHead weights;
    SectionHead handwriting;
    SectionHead lockup;
};

// ---- section 01: the specimen ---------------------------------------------------

inline constexpr QStringView kSpecimen = u"Small steps, compounded daily, make boringly good software.";
inline constexpr QStringView kPlaceholder = u"Text to preview";

// The red line under the field while the brand sans is missing; nothing
// once it is there.
QString missingSansWarning(bool hasSans);

// One face panel: its name, how it sets the reader's line, and what it is for.
struct Face {
    Q_GADGET
    QML_VALUE_TYPE(typeFace)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString face MEMBER face CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QColor color READ colorValue CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)

public:
    QString name;
    QString face; // as OText names it: sans, hand or mono
    double size = 0;
    int weight = 0; // QFont::Weight
    QRgb color = 0;
    QString detail;

    QColor colorValue() const { return QColor::fromRgb(color); }
    friend bool operator==(const Face&, const Face&) = default;
};
const std::array<Face, 3>& faces();

// ---- section 02: the scale --------------------------------------------------------

struct Step {
    QString name;
    double size = 0;
    int weight = 0; // QFont::Weight
    QString use;
};
const std::array<Step, 7>& steps();

// A weight as the book numbers it: 700, 600, 500, and 400 for any other.
QString weightNumber(int weight);
// "96pt · 700".
QString meta(const Step& step);

// What a step's sample line sets: the label step says its own line in the
// label style; every other step says "Build useful things." at its size and
// weight, tightened by 0.035 of the size from 28 points up.
struct Sample {
    Q_GADGET
    QML_VALUE_TYPE(typeSample)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double tracking MEMBER tracking CONSTANT)
    Q_PROPERTY(bool upper MEMBER upper CONSTANT)

public:
    QString text;
    double size = 0;
    int weight = 0;
    double tracking = 0;
    bool upper = false;

    friend bool operator==(const Sample&, const Sample&) = default;
};
Sample sample(const Step& step);

// A sample line made to fit one line of `available` points: it keeps its size
// while it fits, else shrinks to no less than half, its tracking shrinking with
// it, and is cut only when even half is too wide. Sizes are whole points, as
// the text is drawn.
struct LineFit {
    Q_GADGET
    QML_VALUE_TYPE(typeLineFit)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(double tracking MEMBER tracking CONSTANT)
    Q_PROPERTY(double scale MEMBER scale CONSTANT)
    Q_PROPERTY(bool cut MEMBER cut CONSTANT)

public:
    double size = 0;
    double tracking = 0;
    double scale = 1;
    bool cut = false;

    friend bool operator==(const LineFit&, const LineFit&) = default;
};
inline constexpr double kLeastScale = 0.5;
LineFit fit(const Sample& sample, double available);
// How wide `sample` is set at `size` with `tracking`, on one line.
double lineWidth(const Sample& sample, double size, double tracking);

// One row of the scale for QML.
struct RampRow {
    Q_GADGET
    QML_VALUE_TYPE(typeRampRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString meta MEMBER meta CONSTANT)
    Q_PROPERTY(QString use MEMBER use CONSTANT)
    Q_PROPERTY(ormsel::type::Sample sample MEMBER sample CONSTANT)

public:
    QString name;
    QString meta;
    QString use;
    Sample sample;

    friend bool operator==(const RampRow&, const RampRow&) = default;
};

// ---- section 03: the weights -------------------------------------------------------

struct Weight {
    Q_GADGET
    QML_VALUE_TYPE(typeWeight)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString specimen READ specimen CONSTANT)
    Q_PROPERTY(QString use MEMBER use CONSTANT)

public:
    int weight = 0; // QFont::Weight
    QString number;
    QString use;

    // "Aa 400".
    QString specimen() const { return QStringLiteral("Aa ") + number; }
    friend bool operator==(const Weight&, const Weight&) = default;
};
const std::array<Weight, 4>& weights();

// ---- section 04: the handwriting ---------------------------------------------------

inline constexpr QStringView kYesLabel = u"Yes";
inline constexpr QStringView kNeverLabel = u"Never";
// Where the handwriting goes, and where it never does.
const QStringList& yes();
const QStringList& never();

// A "Yes" note and how far it leans for this drawing of the page.
struct Note {
    Q_GADGET
    QML_VALUE_TYPE(typeNote)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(double tilt MEMBER tilt CONSTANT)

public:
    QString text;
    double tilt = 0;

    friend bool operator==(const Note&, const Note&) = default;
};

// Each "Yes" note leans anticlockwise by a fresh draw from this range.
inline constexpr double kTiltLeast = -5;
inline constexpr double kTiltMost = -2;
QList<double> drawTilts(Random& random);

// ---- section 05: the lockup ----------------------------------------------------------

struct Lockup {
    Q_GADGET
    QML_VALUE_TYPE(typeLockup)
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor foreground READ foregroundColor CONSTANT)
    Q_PROPERTY(double border READ border CONSTANT)

public:
    QRgb background = 0;
    QRgb foreground = 0;

    QColor backgroundColor() const { return QColor::fromRgb(background); }
    QColor foregroundColor() const { return QColor::fromRgb(foreground); }
    // Only the white tile needs a hairline to stand off the page.
    double border() const;
    friend bool operator==(const Lockup&, const Lockup&) = default;
};
const std::array<Lockup, 3>& lockups();

const std::array<Rule, 3>& lockupRules();

// ---- for QML -----------------------------------------------------------------------

// One visit to the chapter: the reader's line, and the tilts of the "Yes"
// notes. The notes take new tilts whenever the page is built and whenever
// the line changes, as the whole page is drawn again then.
class Chapter : public ormsel::StoreChapter, public QQmlParserStatus {
    Q_OBJECT
    QML_NAMED_ELEMENT(TypeChapter)
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::type::Sections sections READ sections CONSTANT)

    Q_PROPERTY(QString specimen READ specimen WRITE setSpecimen NOTIFY specimenChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    // Whether the brand sans is there is settled at start.
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(QVariantList faces READ facesForQml CONSTANT)

    Q_PROPERTY(QVariantList ramp READ ramp CONSTANT)
    Q_PROPERTY(QVariantList weights READ weightsForQml CONSTANT)

    Q_PROPERTY(QString yesLabel READ yesLabel CONSTANT)
    Q_PROPERTY(QString neverLabel READ neverLabel CONSTANT)
    // The "Yes" notes as `note` rows, each with its tilt.
    Q_PROPERTY(ormsel::RowModel* notes READ notes CONSTANT)
    Q_PROPERTY(QStringList never READ neverForQml CONSTANT)

    Q_PROPERTY(QVariantList lockups READ lockupsForQml CONSTANT)
    Q_PROPERTY(QVariantList lockupRules READ lockupRules CONSTANT)

public:
    // It draws with its store's random source.
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();

    const QString& specimen() const { return m_specimen; }
    void setSpecimen(const QString& specimen);
    static QString placeholder() { return kPlaceholder.toString(); }
    static QString warning();
    static QVariantList facesForQml() { return rowsForQml(faces()); }

    static QVariantList ramp();
    // The sample of the scale's row `row`, fitted to `available` points.
    Q_INVOKABLE static ormsel::type::LineFit fitRow(int row, double available);
    static QVariantList weightsForQml() { return rowsForQml(type::weights()); }

    static QString yesLabel() { return kYesLabel.toString(); }
    static QString neverLabel() { return kNeverLabel.toString(); }
    const QList<double>& tilts() const { return m_tilts; }
    RowModel* notes() const { return m_notes; }
    static QStringList neverForQml() { return type::never(); }

    static QVariantList lockupsForQml() { return rowsForQml(lockups()); }
    static QVariantList lockupRules() { return rowsForQml(type::lockupRules()); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void specimenChanged();
    void tiltsChanged();

private:
    void redraw();

    QString m_specimen = kSpecimen.toString();
    QList<double> m_tilts;
    RowModel* m_notes;
};

} // namespace ormsel::type
