#pragma once

// The book's front page: its content tables, the rules that decide what it
// shows, and the state of one visit (the voice lines fixed so far, the
// counters, the tag playground, the index row under the pointer).

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/digitcounter.h"
#include "Guidemark/shell/kit/rowmodel.h"
#include "Guidemark/shell/kit/speakercode.h"
#include "OrmselCore/text.h"
#include "OrmselCore/vocabulary.h"
#include "OrmselUI/design/curve.h"
#include "OrmselUI/controls/hoverrule.h"
#include "OrmselUI/store/records.h"
#include "OrmselUI/controls/segmented.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>

namespace ormsel::home {

// The headings of the page's sections, by what each shows. The index's title
// counts the chapter table, so the visit writes it in (HomeState::sections()).
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead mix MEMBER mix CONSTANT)
    Q_PROPERTY(ormsel::SectionHead voice MEMBER voice CONSTANT)
    Q_PROPERTY(ormsel::SectionHead speakers MEMBER speakers CONSTANT)
    Q_PROPERTY(ormsel::SectionHead boundaries MEMBER boundaries CONSTANT)
    Q_PROPERTY(ormsel::SectionHead book MEMBER book CONSTANT)
    Q_PROPERTY(ormsel::SectionHead decisions MEMBER decisions CONSTANT)

public:
    SectionHead mix;
    SectionHead voice;
    SectionHead speakers;
    SectionHead boundaries;
    SectionHead book;
    SectionHead decisions;
};
Sections sectionHeads();

// How one counter of the mix gets from 0 to its share: `delay` seconds after
// the page is shown, on `curve`. They start a tenth of a second apart and
// stand at their shares at once when nothing may move.
struct CountUp {
    Q_GADGET
    QML_ANONYMOUS
    // In milliseconds, as a pause takes it.
    Q_PROPERTY(int delay READ delayMs CONSTANT)
    Q_PROPERTY(ormsel::Curve curve MEMBER curve CONSTANT)

public:
    int target;
    double delay;
    Curve curve;

    int delayMs() const { return qRound(delay * 1000.0); }

    friend bool operator==(const CountUp&, const CountUp&) = default;
};

// The personality in three doses: the share, its name, what it means.
struct Dose {
    int percent;
    QString name;
    QString line;
};
// A dose as the page draws it, with the colour of its bar and counter, the
// number its counter heads for now (0 until the page is shown) and how it
// gets there.
struct MixRow {
    Q_GADGET
    QML_VALUE_TYPE(mixRow)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(ormsel::home::CountUp step MEMBER step CONSTANT)

public:
    int percent = 0;
    QString name;
    QString line;
    QColor color;
    int count = 0;
    CountUp step{};
    friend bool operator==(const MixRow&, const MixRow&) = default;
};
inline constexpr std::size_t kDoses = 3;
const std::array<Dose, kDoses>& doses();

// How the book sounds, by occasion.
const std::array<Say, 4>& says();

// Lines that never go out, each with the line that goes out instead; the
// page shows the fix while the line is mended.
struct Never {
    Q_GADGET
    QML_VALUE_TYPE(neverLine)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString bad MEMBER bad CONSTANT)
    Q_PROPERTY(QString fixed MEMBER fixed CONSTANT)
    Q_PROPERTY(bool mended MEMBER mended CONSTANT)

public:
    QString label;
    QString bad;
    QString fixed;
    bool mended = false;

    friend bool operator==(const Never&, const Never&) = default;
};
const std::array<Never, 4>& never();

// A morning of messages to Talo, each with its speaker.
struct Post {
    Q_GADGET
    QML_VALUE_TYPE(feedPost)
    Q_PROPERTY(ormsel::ActorView speaker READ speakerView CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    Actor speaker;
    QString time;
    QString message;

    ActorView speakerView() const { return speaker; }
    friend bool operator==(const Post&, const Post&) = default;
};
const QList<Post>& feed();

// What Ormsel must never sound like.
const std::array<QString, 8>& notThis();

// Questions the material used to disagree on, and how they were settled.
const std::array<Rule, 4>& settled();

// The rule card leans six tenths of a degree, except when nothing may move.
double ruleTilt(Motion motion);

std::array<CountUp, kDoses> countUp(Motion motion);

// The third dose, the weird one, is drawn in magma; the other two in ink.
QColor doseColor(std::size_t position);

// The label over the never-lines: it thanks the reader once every line is fixed.
QString neverLabel(qsizetype fixedCount);

// "12 chapters. 12 written.": both numbers are the chapter table's size.
QString chapterCountLine(qsizetype chapters);

} // namespace ormsel::home

namespace ormsel {

class Book;

// One visit to the home page, as its view reads it: the tables, the voice
// lines fixed so far, the counters of the mix, the tag playground and the
// index row under the pointer. A new visit builds a new one, so every visit
// starts with nothing fixed, the counters at 0, "AZ" with Claude, no row hot.
// How much the page moves is the book's motion, read from the book itself.
class HomeState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The doses as `dose` rows, each with where its counter heads and how.
    Q_PROPERTY(ormsel::RowModel* mix READ mix CONSTANT)
    // [{label, line}, …]
    Q_PROPERTY(QVariantList says READ says CONSTANT)
    // The never-lines as `line` rows, each mended while its fix shows.
    Q_PROPERTY(ormsel::RowModel* never READ never CONSTANT)
    // [{speaker: actor, time, message}, …]
    Q_PROPERTY(QVariantList feed READ feed CONSTANT)
    Q_PROPERTY(QStringList notThis READ notThis CONSTANT)
    // [{title, body}, …], as Rules takes them.
    Q_PROPERTY(QVariantList settled READ settled CONSTANT)
    Q_PROPERTY(QString chapterCount READ chapterCount CONSTANT)
    Q_PROPERTY(ormsel::home::Sections sections READ sections CONSTANT)
    // [{value, label}, …], as OSegmented takes them.
    Q_PROPERTY(QVariantList vendors READ vendors CONSTANT)
    Q_PROPERTY(QVariantList motions READ motions CONSTANT)

    Q_PROPERTY(double ruleTilt READ ruleTilt NOTIFY motionChanged)
    Q_PROPERTY(QList<int> counts READ counts NOTIFY countsChanged)
    // The width of one character's cell in the counters.
    Q_PROPERTY(double digitCell READ digitCell CONSTANT)

    Q_PROPERTY(QString neverLabel READ neverLabel NOTIFY fixedChanged)

    Q_PROPERTY(QString playCode READ playCode WRITE setPlayCode NOTIFY playCodeChanged)
    // How many user-perceived characters the code keeps.
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    // The code as the line under the vendor's name shows it.
    Q_PROPERTY(QString codeLine READ codeLine NOTIFY playCodeChanged)
    Q_PROPERTY(ormsel::VendorWords::Vendor playVendor READ playVendor WRITE setPlayVendor NOTIFY playVendorChanged)
    Q_PROPERTY(QString vendorName READ vendorName NOTIFY playVendorChanged)

    // Which index row the pointer lights, by slug.
    Q_PROPERTY(ormsel::HoverRule* hover READ hover CONSTANT)

public:
    explicit HomeState(QObject* parent = nullptr);

    RowModel* mix() const { return m_mix; }
    static QVariantList says();
    RowModel* never() const { return m_never; }
    static QVariantList feed();
    static QStringList notThis();
    static QVariantList settled();
    static QString chapterCount();
    static home::Sections sections();
    static QVariantList vendors();
    static QVariantList motions();

    // The page follows this book's motion; built by QML, it takes its engine's book.
    void setBook(Book* book);
    // The book's motion; expressive, as a book starts, without a book.
    Motion motion() const;
    double ruleTilt() const { return home::ruleTilt(motion()); }
    const QList<int>& counts() const { return m_counts; }
    // The page is shown: every counter heads for its share.
    Q_INVOKABLE void appear();
    static double digitCell();
    Q_INVOKABLE static QStringList digits(int value) { return ormsel::digits(value); }

    const QList<bool>& fixed() const { return m_fixed; }
    QString neverLabel() const;
    // A struck line turns into its fix, a fixed one back into the struck line.
    Q_INVOKABLE void toggle(int row);

    const QString& playCode() const { return m_playCode; }
    void setPlayCode(const QString& code);
    static int codeLength() { return int(kCodeLength); }
    QString codeLine() const { return text::upperLeft(m_playCode, kCodeLength); }
    Vendor playVendor() const { return m_playVendor; }
    void setPlayVendor(Vendor vendor);
    QString vendorName() const { return name(m_playVendor); }

    HoverRule* hover() const { return m_hover; }

    void classBegin() override;
    void componentComplete() override {}

signals:
    void motionChanged();
    void countsChanged();
    void fixedChanged();
    void playCodeChanged();
    void playVendorChanged();

private:
    void showMix();
    void showNever();

    QPointer<Book> m_book;
    QMetaObject::Connection m_follow;
    QList<int> m_counts;
    QList<bool> m_fixed;
    QString m_playCode = QStringLiteral("AZ");
    Vendor m_playVendor = Vendor::Claude;
    HoverRule* m_hover;
    RowModel* m_mix;
    RowModel* m_never;
};

} // namespace ormsel
