#pragma once

// Chapter 06, Colour: eleven chips that copy their value, a slider that pours
// magma into one small mock screen, the whites we allow and the two we
// strike, and a contrast table computed from the colours themselves. The
// content tables, the rules and the state of one visit live here; Colour.qml
// and its section files lay them out.
//
// Colours in the tables are 24-bit sRGB values 0xRRGGBB.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselUI/store/comm.h"
#include "OrmselUI/platform/pasteboard.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>

namespace ormsel::colour {

// "#" and six upper-case hexadecimal digits, leading zeros kept: "#0B0B0D".
QString code(quint32 rgb);

// Relative luminance, 0 for black to 1 for white, by the WCAG 2.0 formula
// (its linear segment ends at 0.03928).
double luminance(quint32 rgb);

// (lighter + 0.05) / (darker + 0.05): the same whichever colour is in front.
double contrast(quint32 a, quint32 b);

// WCAG AA: 4.5 for body text, 3 for large text and parts of the interface.
// Judged on the exact ratio, never on the two decimals shown.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeContrast = 3;

// ---- the page ---------------------------------------------------------------

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead chips MEMBER chips CONSTANT)
    Q_PROPERTY(ormsel::SectionHead dose MEMBER dose CONSTANT)
    Q_PROPERTY(ormsel::SectionHead whites MEMBER whites CONSTANT)
    Q_PROPERTY(ormsel::SectionHead contrast MEMBER contrast CONSTANT)

public:
    SectionHead chips;
    SectionHead dose;
    SectionHead whites;
    SectionHead contrast;
};

// ---- section 01: the chips ----------------------------------------------------

// One chip: its name, its value, its job, and the colour its name and code
// are printed in.
struct Chip {
    Q_GADGET
    QML_VALUE_TYPE(colourChip)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString code READ codeText CONSTANT)
    Q_PROPERTY(QString job MEMBER job CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(double edge READ edge CONSTANT)

public:
    QString name;
    quint32 hex;
    QString job;
    quint32 text;

    QString codeText() const { return code(hex); }
    QColor fill() const { return colorHex(hex); }
    QColor ink() const { return colorHex(text); }
    // Only white on white needs an edge to be seen: 1.5 in mist, else none.
    double edge() const { return hex == 0xFFFFFF ? 1.5 : 0; }
    friend bool operator==(const Chip&, const Chip&) = default;
};

const std::array<Chip, 11>& chips();

// What the house says in the corner once a chip is copied; Magma gets its rule.
QString copiedLine(const Chip& chip);

// The handwritten word that flies out of a chip on every click.
inline constexpr QStringView kCopiedWord = u"Copied.";

// ---- section 03: the whites ---------------------------------------------------

struct White {
    Q_GADGET
    QML_VALUE_TYPE(colourWhite)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(bool no MEMBER no CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor ring READ ring CONSTANT)

public:
    quint32 rgb;
    QString code;
    QString caption;
    bool no; // a white we never use: struck in magma, ringed in error

    QColor fill() const { return colorHex(rgb); }
    // The ink band prints in white; every paper prints in ink.
    QColor ink() const;
    QColor ring() const;
    friend bool operator==(const White&, const White&) = default;
};

const std::array<White, 4>& whites();

// ---- section 04: contrast -------------------------------------------------------

// A verdict word ("pass", "fail"; shown in capitals) and its colour.
struct Verdict {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QString word;
    QColor color;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};
Verdict mark(bool passed);

// One pair of the table. The ratio is worked out from the two colours on
// every read; nothing typed in stands for it.
struct Pair {
    Q_GADGET
    QML_VALUE_TYPE(contrastPair)
    Q_PROPERTY(QString use MEMBER use CONSTANT)
    Q_PROPERTY(QColor foreground READ foregroundColor CONSTANT)
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString ratio READ ratioText CONSTANT)
    Q_PROPERTY(ormsel::colour::Verdict text READ textVerdict CONSTANT)
    Q_PROPERTY(ormsel::colour::Verdict large READ largeVerdict CONSTANT)

public:
    quint32 foreground;
    quint32 background;
    QString use;

    QColor foregroundColor() const { return colorHex(foreground); }
    QColor backgroundColor() const { return colorHex(background); }
    // "#0B0B0D on #FFFFFF"
    QString label() const;
    double ratio() const { return contrast(foreground, background); }
    // Two decimals, a point whatever the locale: "19.66".
    QString ratioText() const;
    Verdict textVerdict() const { return mark(ratio() >= kTextContrast); }
    Verdict largeVerdict() const { return mark(ratio() >= kLargeContrast); }
    friend bool operator==(const Pair&, const Pair&) = default;
};

const std::array<Pair, 7>& pairs();

// What each swatch prints, in the pair's foreground on its background.
inline constexpr QStringView kSwatchSample = u"Aa";

const std::array<QString, 5>& contrastHeadings();

// ---- section 02: the dose -------------------------------------------------------

// The slider's range, and where every visit starts.
inline constexpr double kDoseMin = 0;
inline constexpr double kDoseMax = 100;
inline constexpr double kDoseStart = 12;
// What one arrow key moves the slider by.
inline constexpr double kDoseKeyStep = 1;

inline constexpr QStringView kDoseLabel = u"Magma dose";

// The dose as a whole number, cut and never rounded, with "%": 12.9 shows 12%.
QString doseValue(double dose);

// The hand note that judges a dose; it reads the dose itself, not the
// whole number shown, so 15.4 is already loud.
QString doseNote(double dose);

// A navigation item of the mock's sidebar; the lead item is the one the dose
// reaches first.
struct NavItem {
    Q_GADGET
    QML_VALUE_TYPE(mockNavItem)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool lead MEMBER lead CONSTANT)

public:
    QString text;
    bool lead;

    friend bool operator==(const NavItem&, const NavItem&) = default;
};

struct WorkRow {
    Q_GADGET
    QML_VALUE_TYPE(mockWorkRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)

public:
    QString title;
    QString status;

    friend bool operator==(const WorkRow&, const WorkRow&) = default;
};

const std::array<NavItem, 4>& navItems();

const std::array<WorkRow, 3>& workRows();

// The mock's words: the brand, the headline in three runs (the middle one
// is the word that turns red first), its navigation, its work and its two
// drawn buttons.
struct MockWords {
    Q_GADGET
    QML_VALUE_TYPE(mockWords)
    Q_PROPERTY(QString brand MEMBER brand CONSTANT)
    Q_PROPERTY(QString headlineBefore MEMBER headlineBefore CONSTANT)
    Q_PROPERTY(QString headlineWord MEMBER headlineWord CONSTANT)
    Q_PROPERTY(QString headlineAfter MEMBER headlineAfter CONSTANT)
    Q_PROPERTY(QString approve MEMBER approve CONSTANT)
    Q_PROPERTY(QString sendBack MEMBER sendBack CONSTANT)
    Q_PROPERTY(QVariantList nav READ nav CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    QString brand;
    QString headlineBefore;
    QString headlineWord;
    QString headlineAfter;
    QString approve;
    QString sendBack;

    static QVariantList nav() { return rowsForQml(colour::navItems()); }
    static QVariantList rows() { return rowsForQml(colour::workRows()); }
    friend bool operator==(const MockWords&, const MockWords&) = default;
};

MockWords mockWords();

// Every colour of the mock screen at a dose fraction d (0 to 1). Each one
// changes only strictly above its threshold; at the threshold itself the
// quiet colour holds. A colour that fades in from nothing is magma at no
// opacity, so it eases in without passing through grey.
struct DoseMock {
    Q_GADGET
    QML_VALUE_TYPE(doseMock)
    Q_PROPERTY(QColor mark MEMBER mark CONSTANT)
    Q_PROPERTY(QColor leadInk MEMBER leadInk CONSTANT)
    Q_PROPERTY(QColor leadFill MEMBER leadFill CONSTANT)
    Q_PROPERTY(QColor navInk MEMBER navInk CONSTANT)
    Q_PROPERTY(QColor navFill MEMBER navFill CONSTANT)
    Q_PROPERTY(QColor sidebar MEMBER sidebar CONSTANT)
    Q_PROPERTY(QColor word MEMBER word CONSTANT)
    Q_PROPERTY(QColor badgeInk MEMBER badgeInk CONSTANT)
    Q_PROPERTY(QColor badgeFill MEMBER badgeFill CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(QColor approveFill MEMBER approveFill CONSTANT)
    Q_PROPERTY(QColor sendBack MEMBER sendBack CONSTANT)
    Q_PROPERTY(QColor main MEMBER main CONSTANT)

public:
    QColor mark;        // the brand mark
    QColor leadInk;     // "Pre-work"
    QColor leadFill;
    QColor navInk;      // the other three items
    QColor navFill;
    QColor sidebar;
    QColor word;        // "decision"
    QColor badgeInk;
    QColor badgeFill;
    QColor hairline;    // under each work row
    QColor approveFill; // "Approve Release", drawn in white on it
    QColor sendBack;    // "Send It Back", its text and its ring
    QColor main;        // the main column's ground

    friend bool operator==(const DoseMock&, const DoseMock&) = default;
};
DoseMock doseMock(double d);

// ---- for QML -------------------------------------------------------------------

// The state of one visit: the dose, which starts at 12 each time the page
// is built. Copying a chip writes to the pasteboard and says so through the
// store; nothing else here talks to the book.
class Chapter : public ormsel::StoreChapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColourChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::colour::Sections sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList chips READ chips CONSTANT)
    Q_PROPERTY(QString copiedWord READ copiedWord CONSTANT)
    Q_PROPERTY(QVariantList whites READ whites CONSTANT)
    Q_PROPERTY(QStringList contrastHeads READ contrastHeads CONSTANT)
    Q_PROPERTY(QVariantList pairs READ pairs CONSTANT)
    Q_PROPERTY(QString swatchSample READ swatchSample CONSTANT)

    Q_PROPERTY(QString doseLabel READ doseLabel CONSTANT)
    Q_PROPERTY(double doseMin READ doseMin CONSTANT)
    Q_PROPERTY(double doseMax READ doseMax CONSTANT)
    Q_PROPERTY(ormsel::colour::MockWords mockWords READ mockWords CONSTANT)
    Q_PROPERTY(double dose READ dose WRITE setDose NOTIFY doseChanged)
    Q_PROPERTY(QString doseValue READ doseValueText NOTIFY doseChanged)
    Q_PROPERTY(QString doseNote READ doseNoteText NOTIFY doseChanged)
    Q_PROPERTY(ormsel::colour::DoseMock mock READ mock NOTIFY doseChanged)

public:
    explicit Chapter(QObject* parent = nullptr);

    // Where copies go; unless given, the book's pasteboard.
    void setPasteboard(Pasteboard* pasteboard) { m_pasteboard = pasteboard; }

    // A chip's click: its code, alone and as plain text, on an emptied
    // pasteboard; then the house says so in the corner, low stakes. Every
    // click does both, the second of a double click too.
    Q_INVOKABLE void copy(int position);

    double dose() const { return m_dose; }
    // Kept within 0 to 100; anything that is not a number changes nothing.
    void setDose(double dose);
    // An arrow key: a whole step either way, within the range.
    Q_INVOKABLE void nudge(int steps);

    static ChapterText text();
    static Sections sections();
    static QVariantList chips() { return rowsForQml(colour::chips()); }
    static QString copiedWord() { return kCopiedWord.toString(); }
    static QVariantList whites() { return rowsForQml(colour::whites()); }
    static QStringList contrastHeads();
    static QVariantList pairs() { return rowsForQml(colour::pairs()); }
    static QString swatchSample() { return kSwatchSample.toString(); }
    static QString doseLabel() { return kDoseLabel.toString(); }
    static double doseMin() { return kDoseMin; }
    static double doseMax() { return kDoseMax; }
    static MockWords mockWords() { return colour::mockWords(); }
    QString doseValueText() const { return doseValue(m_dose); }
    QString doseNoteText() const { return doseNote(m_dose); }
    DoseMock mock() const { return doseMock(m_dose / 100); }

signals:
    void doseChanged();

private:
    Pasteboard& pasteboard() const;

    Pasteboard* m_pasteboard = nullptr;
    double m_dose = kDoseStart;
};

} // namespace ormsel::colour
