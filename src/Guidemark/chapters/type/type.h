#pragma once

// Chapter 07, Type: the three brand faces and how they are used. A line the
// reader types, shown in all three; the seven steps of the scale; the four
// weights; the rules of the handwriting face; the lockup on three grounds.
// The content tables, the rules and the state of one visit live here;
// Type.qml lays them out.

#include "Guidemark/shell/chapters.h"
#include "Guidemark/shell/storechapter.h"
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
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString face READ faceText CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QColor color READ colorValue CONSTANT)
    Q_PROPERTY(QString detail READ detailText CONSTANT)

public:
    QStringView name;
    QStringView face; // as OText names it: sans, hand or mono
    double size;
    int weight; // QFont::Weight
    QRgb color;
    QStringView detail;

    QString nameText() const { return name.toString(); }
    QString faceText() const { return face.toString(); }
    QColor colorValue() const { return QColor::fromRgb(color); }
    QString detailText() const { return detail.toString(); }
};
const std::array<Face, 3>& faces();

// ---- section 02: the scale --------------------------------------------------------

struct Step {
    QStringView name;
    double size;
    int weight; // QFont::Weight
    QStringView use;
};
inline constexpr std::array kRamp{
    Step{u"Display", 96, QFont::Bold, u"One per page. The thing the page is about."},
    Step{u"Title", 48, QFont::Bold, u"Section openers."},
    Step{u"Heading", 28, QFont::Bold, u"Moments inside a section."},
    Step{u"Lead", 22, QFont::Medium, u"The sentence after a title."},
    Step{u"Body", 17, QFont::Normal, u"Everything you actually read."},
    Step{u"Small", 14, QFont::Normal, u"Helper text, table cells."},
    Step{u"Label", 11, QFont::Bold, u"Uppercase. Eyebrows, chips, field labels."},
};

// A weight as the book numbers it: 700, 600, 500, and 400 for any other.
QString weightNumber(int weight);
// "96pt · 700".
QString meta(const Step& step);

// What a step's sample line sets: the label step says its own line in the
// label style; every other step says "Build useful things." at its size and
// weight, tightened by 0.035 of the size from 28 points up.
struct Sample {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double tracking MEMBER tracking CONSTANT)
    Q_PROPERTY(bool upper MEMBER upper CONSTANT)

public:
    QString text;
    double size;
    int weight;
    double tracking;
    bool upper;

    friend bool operator==(const Sample&, const Sample&) = default;
};
Sample sample(const Step& step);

// A sample line made to fit one line of `available` points: it keeps its size
// while it fits, else shrinks to no less than half, its tracking shrinking with
// it, and is cut only when even half is too wide. Sizes are whole points, as
// the text is drawn.
struct LineFit {
    Q_GADGET
    QML_ANONYMOUS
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
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString meta MEMBER meta CONSTANT)
    Q_PROPERTY(QString use MEMBER use CONSTANT)
    Q_PROPERTY(ormsel::type::Sample sample MEMBER sample CONSTANT)

public:
    QString name;
    QString meta;
    QString use;
    Sample sample;
};

// ---- section 03: the weights -------------------------------------------------------

struct Weight {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QString number READ numberText CONSTANT)
    Q_PROPERTY(QString specimen READ specimenText CONSTANT)
    Q_PROPERTY(QString use READ useText CONSTANT)

public:
    int weight; // QFont::Weight
    QStringView number;
    QStringView use;

    QString numberText() const { return number.toString(); }
    // "Aa 400".
    QString specimenText() const { return QStringLiteral("Aa ") + number.toString(); }
    QString useText() const { return use.toString(); }
};
inline constexpr std::array kWeights{
    Weight{QFont::Normal, u"400", u"Body. Most of the page."},
    Weight{QFont::Medium, u"500", u"Lead paragraphs, the wordmark, emphasis inside body."},
    Weight{QFont::DemiBold, u"600", u"Buttons, names, table headers, anything clickable."},
    Weight{QFont::Bold, u"700", u"Headlines. Nothing smaller than 24px."},
};

// ---- section 04: the handwriting ---------------------------------------------------

inline constexpr QStringView kYesLabel = u"Yes";
inline constexpr QStringView kNeverLabel = u"Never";
inline constexpr std::array<QStringView, 4> kYes{
    u"told you.",
    u"tear here \u2192",
    u"Constantly funny is exhausting.",
    u"Nothing at the bottom. Ever.",
};
inline constexpr std::array<QStringView, 3> kNever{
    u"Your invoice total is \u20AA12,100 due on the 15th",
    u"Error: connection refused",
    u"Delete Workspace",
};

// Each "Yes" note leans anticlockwise by a fresh draw from this range.
inline constexpr double kTiltLeast = -5;
inline constexpr double kTiltMost = -2;
QList<double> drawTilts(Random& random);

// ---- section 05: the lockup ----------------------------------------------------------

struct Lockup {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor foreground READ foregroundColor CONSTANT)
    Q_PROPERTY(double border READ border CONSTANT)

public:
    QRgb background;
    QRgb foreground;

    QColor backgroundColor() const { return QColor::fromRgb(background); }
    QColor foregroundColor() const { return QColor::fromRgb(foreground); }
    // Only the white tile needs a hairline to stand off the page.
    double border() const;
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
    Q_PROPERTY(QVariantList weights READ weights CONSTANT)

    Q_PROPERTY(QString yesLabel READ yesLabel CONSTANT)
    Q_PROPERTY(QString neverLabel READ neverLabel CONSTANT)
    Q_PROPERTY(QStringList yes READ yes CONSTANT)
    Q_PROPERTY(QList<double> tilts READ tilts NOTIFY tiltsChanged)
    Q_PROPERTY(QStringList never READ never CONSTANT)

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
    static QVariantList weights() { return rowsForQml(kWeights); }

    static QString yesLabel() { return kYesLabel.toString(); }
    static QString neverLabel() { return kNeverLabel.toString(); }
    static QStringList yes();
    const QList<double>& tilts() const { return m_tilts; }
    static QStringList never();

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
};

} // namespace ormsel::type
