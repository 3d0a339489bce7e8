#include "Guidemark/chapters/layout/layout.h"

#include "Guidemark/shell/app/book.h"
#include "OrmselUI/design/tokens.h"
#include "manualtime.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace ormsel::layout;
using namespace Qt::StringLiterals;

namespace {

// "y", "n" or "-" per question, in order: "ny-" is No, Yes, unanswered.
Answers answersOf(QStringView code)
{
    Answers answers{};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (code[qsizetype(i)] == u'y')
            answers[i] = true;
        else if (code[qsizetype(i)] == u'n')
            answers[i] = false;
    }
    return answers;
}

QString codeOf(const Answers& answers)
{
    QString code;
    for (const auto& a : answers)
        code += !a ? u'-' : *a ? u'y' : u'n';
    return code;
}

// "1" for an open question, "0" for a closed one.
QString openCode(const QList<bool>& enabled)
{
    QString code;
    for (bool on : enabled)
        code += on ? u'1' : u'0';
    return code;
}

// The chapter as the book shows it, in an offscreen window whose animations
// move only when the test says so.
struct OnePage {
    testing::ManualTime time;
    testing::QuickHarness ui;
    Book book{BookSetup{fixedEnvironment({}), nullptr, time.services(), Router()}};

    OnePage() { Book::attach(ui.engine(), book); }
    bool open(int width = 1100)
    {
        const QByteArray qml = "import Guidemark\nimport Guidemark.chapters.layout\nLayout { width: " + QByteArray::number(width) +
                               "; height: 900 }";
        if (!ui.load(qml, {}, {{u"meta"_s, QVariant::fromValue(*ormsel::chapter(u"layout"))}}))
            return false;
        ui.advance(1); // the entrances
        return true;
    }
    Chapter* chapter() const { return qvariant_cast<Chapter*>(ui.root()->property("chapter")); }
    QQuickItem* find(const QString& name) const { return ui.item(name); }
    // Every item of that objectName, in the order the tree holds them.
    QList<QQuickItem*> all(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(ui.window()->contentItem(), name, found);
        return found;
    }
    // Brings `item` into the window's view, so the pointer can reach it.
    void show(QQuickItem* item)
    {
        QObject* flickable = ui.root()->property("flickable").value<QObject*>();
        const QPointF at = item->mapToItem(qobject_cast<QQuickItem*>(flickable), QPointF(0, 0));
        const double contentY = flickable->property("contentY").toDouble();
        flickable->setProperty("contentY", std::max(0.0, contentY + at.y() - 100));
        ui.frame();
    }

private:
    static void collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        if (from->objectName() == name)
            found << from;
        const QList<QQuickItem*> children = from->childItems();
        for (QQuickItem* child : children)
            collect(child, name, found);
    }
};

QQuickItem* child(QQuickItem* in, const QString& name)
{
    return in->findChild<QQuickItem*>(name);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void verdictAndOpenQuestions_data();
    void verdictAndOpenQuestions();
    void answersAreKept_data();
    void answersAreKept();
    void tabsChangeTheFacet();
    void savingTheTitle_data();
    void savingTheTitle();
    void theEditorOpensOnTheTitle();

    void questionnaireOnThePage();
    void tabsOnThePage();
    void editingWithTheKeyboard();
    void aLongTitleReopensFromItsStart();
    void aTitleKeepsItsPencilBesideIt_data();
    void aTitleKeepsItsPencilBesideIt();
    void textsStayPlain();
    void webAgainstMacGrid_data();
    void webAgainstMacGrid();
    void onlyTheDashIsStruck();
};

void LayoutTest::verdictAndOpenQuestions_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("open");
    // Every combination of the three answers.
    const struct {
        const char* answers;
        const char* verdict;
        const char* open;
    } rows[] = {
        {"---", "", "100"},         {"--y", "", "100"},         {"--n", "", "100"},
        {"-y-", "", "100"},         {"-yy", "", "100"},         {"-yn", "", "100"},
        {"-n-", "", "100"},         {"-ny", "", "100"},         {"-nn", "", "100"},
        {"y--", "A route", "100"},  {"y-y", "A route", "100"},  {"y-n", "A route", "100"},
        {"yy-", "A route", "100"},  {"yyy", "A route", "100"},  {"yyn", "A route", "100"},
        {"yn-", "A route", "100"},  {"yny", "A route", "100"},  {"ynn", "A route", "100"},
        {"n--", "", "110"},         {"n-y", "", "110"},         {"n-n", "", "110"},
        {"ny-", "A panel", "110"},  {"nyy", "A panel", "110"},  {"nyn", "A panel", "110"},
        {"nn-", "", "111"},         {"nny", "A dialog", "111"}, {"nnn", "Inline", "111"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.answers) << QString::fromLatin1(row.answers) << QString::fromUtf8(row.verdict)
                                   << QString::fromLatin1(row.open);
}

// The first yes on the path decides; what lies behind it is never read.
void LayoutTest::verdictAndOpenQuestions()
{
    QFETCH(QString, answers);
    QFETCH(QString, verdict);
    QFETCH(QString, open);
    const Answers a = answersOf(answers);
    const auto found = layout::verdict(a);
    QCOMPARE(found ? found->title : QString(), verdict);
    QString enabled;
    for (int i = 0; i < 3; ++i)
        enabled += questionEnabled(a, i) ? u'1' : u'0';
    QCOMPARE(enabled, open);
    if (found) {
        const auto it = std::find_if(verdicts().begin(), verdicts().end(),
                                     [&](const Verdict& v) { return v.title == found->title; });
        QVERIFY(it != verdicts().end());
        QCOMPARE(found->lede, it->lede);
    }
}

void LayoutTest::answersAreKept_data()
{
    QTest::addColumn<QStringList>("steps");    // "1y" answers question 1 yes; "again" asks again
    QTest::addColumn<QStringList>("verdicts"); // after each step
    QTest::addColumn<QString>("answers");      // at the end
    QTest::addColumn<QString>("open");

    QTest::newRow("a yes to the first question decides at once")
        << QStringList{u"1y"_s} << QStringList{u"A route"_s} << u"y--"_s << u"100"_s;
    QTest::newRow("no alone decides nothing yet")
        << QStringList{u"1n"_s} << QStringList{QString()} << u"n--"_s << u"110"_s;
    QTest::newRow("no, no leaves the third open and undecided")
        << QStringList{u"1n"_s, u"2n"_s} << QStringList{QString(), QString()} << u"nn-"_s << u"111"_s;
    QTest::newRow("the kept second answer comes back")
        << QStringList{u"1n"_s, u"2y"_s, u"1y"_s, u"1n"_s}
        << QStringList{QString(), u"A panel"_s, u"A route"_s, u"A panel"_s} << u"ny-"_s << u"110"_s;
    QTest::newRow("a dialog turns panel and the third stays yes, dimmed")
        << QStringList{u"1n"_s, u"2n"_s, u"3y"_s, u"2y"_s}
        << QStringList{QString(), QString(), u"A dialog"_s, u"A panel"_s} << u"nyy"_s << u"110"_s;
    QTest::newRow("a closed question takes no answer")
        << QStringList{u"2y"_s, u"3n"_s, u"1y"_s, u"2n"_s}
        << QStringList{QString(), QString(), u"A route"_s, u"A route"_s} << u"y--"_s << u"100"_s;
    QTest::newRow("the same answer twice changes nothing")
        << QStringList{u"1n"_s, u"1n"_s} << QStringList{QString(), QString()} << u"n--"_s << u"110"_s;
    QTest::newRow("ask again clears every answer, the dimmed ones too")
        << QStringList{u"1n"_s, u"2n"_s, u"3y"_s, u"1y"_s, u"again"_s}
        << QStringList{QString(), QString(), u"A dialog"_s, u"A route"_s, QString()} << u"---"_s << u"100"_s;
}

void LayoutTest::answersAreKept()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, verdicts);
    QFETCH(QString, answers);
    QFETCH(QString, open);

    Chapter chapter;
    QSignalSpy changes(&chapter, &Chapter::answersChanged);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Answers before = chapter.answers();
        changes.clear();
        if (steps[i] == u"again") {
            chapter.askAgain();
            QCOMPARE(chapter.answersChange(), Curve::standard());
        } else {
            chapter.answer(steps[i][0].digitValue() - 1, steps[i][1] == u'y');
            if (chapter.answers() != before)
                QCOMPARE(chapter.answersChange(), Curve::spring(0.5, 0.85));
        }
        QCOMPARE(changes.size(), chapter.answers() == before ? 0 : 1);
        QVERIFY2(chapter.verdictTitle() == verdicts[i], qPrintable(u"after "_s + steps[i]));
        QCOMPARE(chapter.hasVerdict(), !verdicts[i].isEmpty());
    }
    QCOMPARE(codeOf(chapter.answers()), answers);
    QCOMPARE(openCode(chapter.enabledQuestions()), open);
}

void LayoutTest::tabsChangeTheFacet()
{
    Chapter chapter;
    QCOMPARE(chapter.facet(), u"Details"_s);
    QSignalSpy changes(&chapter, &Chapter::facetChanged);

    chapter.select(u"Details"_s);
    QCOMPARE(changes.size(), 0);
    chapter.select(u"Files"_s);
    QCOMPARE(chapter.facet(), u"Files"_s);
    chapter.select(u"Files"_s);
    chapter.select(u"files"_s);
    chapter.select(QString());
    QCOMPARE(chapter.facet(), u"Files"_s);
    QCOMPARE(changes.size(), 1);

    QStringList counts;
    for (const Facet& facet : facets())
        counts << (facet.counted() ? facet.count : u"none"_s);
    QCOMPARE(counts, (QStringList{u"none"_s, u"6"_s, u"14"_s}));
}

void LayoutTest::savingTheTitle_data()
{
    QTest::addColumn<QString>("draft");
    QTest::addColumn<QString>("title");
    const QString start = kStartTitle.toString();
    const QString longTitle = QString(u"Resume every export from the last row that was written in full "_s).repeated(6);

    QTest::newRow("blanks at both ends go") << u"  Resumable exports  "_s << u"Resumable exports"_s;
    QTest::newRow("tabs at both ends go") << u"\t\tResumable exports\t"_s << u"Resumable exports"_s;
    QTest::newRow("other spaces go") << u"\u00A0\u2003Resumable exports\u3000"_s << u"Resumable exports"_s;
    QTest::newRow("blanks inside stay") << u" Resumable   exports "_s << u"Resumable   exports"_s;
    QTest::newRow("line breaks stay") << u" \nResumable exports\r\n "_s << u"\nResumable exports\r\n"_s;
    QTest::newRow("a line break alone is not blank") << u"\n"_s << u"\n"_s;
    QTest::newRow("empty keeps the title") << QString() << start;
    QTest::newRow("blanks and tabs keep the title") << u" \t \u00A0 "_s << start;
    QTest::newRow("a long title is kept whole") << longTitle << longTitle.trimmed();
}

void LayoutTest::savingTheTitle()
{
    QFETCH(QString, draft);
    QFETCH(QString, title);
    Chapter chapter;
    chapter.edit();
    chapter.setDraft(draft);
    chapter.commit();
    QCOMPARE(chapter.title(), title);
    QVERIFY(!chapter.editing());
    QCOMPARE(savedTitle(draft).value_or(kStartTitle.toString()), title);
}

// A cancelled draft never comes back: opening again starts from the title.
void LayoutTest::theEditorOpensOnTheTitle()
{
    Chapter chapter;
    QVERIFY(chapter.draft().isEmpty());
    chapter.edit();
    QVERIFY(chapter.editing());
    QCOMPARE(chapter.draft(), kStartTitle.toString());

    chapter.setDraft(u"Something else"_s);
    chapter.cancel();
    QVERIFY(!chapter.editing());
    QCOMPARE(chapter.title(), kStartTitle.toString());
    QCOMPARE(chapter.draft(), u"Something else"_s);

    chapter.edit();
    QCOMPARE(chapter.draft(), kStartTitle.toString());
    chapter.setDraft(u"Export: resumable"_s);
    chapter.commit();
    chapter.edit();
    QCOMPARE(chapter.draft(), u"Export: resumable"_s);
}

// The rows dim and take no clicks while closed, keep their answers, and the
// box turns from soft to rose and back on its spring.
void LayoutTest::questionnaireOnThePage()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QVERIFY(chapter);
    QQuickItem* q1 = p.find(u"question0"_s);
    QQuickItem* q2 = p.find(u"question1"_s);
    QQuickItem* q3 = p.find(u"question2"_s);
    QQuickItem* box = p.find(u"verdictBox"_s);
    QVERIFY(q1 && q2 && q3 && box);
    p.show(box);

    QCOMPARE(q2->opacity(), 0.35);
    QCOMPARE(q3->opacity(), 0.35);
    const QPointF inBox(box->width() - 12, 12);
    QVERIFY(testing::near(p.ui.pixel(box, inBox), tokens::soft));
    QVERIFY(p.find(u"verdictNote"_s)->isVisible());

    p.ui.click(child(q2, u"yes"_s)); // closed: nothing happens
    QCOMPARE(codeOf(chapter->answers()), u"---"_s);

    p.ui.click(child(q1, u"no"_s));
    p.ui.advance(1);
    QCOMPARE(q2->opacity(), 1.0);
    QVERIFY(testing::near(p.ui.pixel(box, inBox), tokens::soft)); // still no verdict
    p.ui.click(child(q2, u"yes"_s));
    p.ui.advance(0.1);
    const QColor midway = p.ui.pixel(box, inBox);
    QVERIFY2(!testing::near(midway, tokens::soft) && !testing::near(midway, tokens::rose),
             qPrintable(midway.name()));
    p.ui.advance(1);
    QVERIFY(testing::near(p.ui.pixel(box, inBox), tokens::rose));
    QCOMPARE(chapter->verdictTitle(), u"A panel"_s);
    QVERIFY(!p.find(u"verdictNote"_s)->isVisible());

    p.ui.click(child(q1, u"yes"_s));
    p.ui.advance(1);
    QCOMPARE(q2->opacity(), 0.35);
    QVERIFY(child(q2, u"yes"_s)->property("on").toBool()); // dimmed, still showing its answer
    QVERIFY(!child(q2, u"yes"_s)->isEnabled());

    QQuickItem* again = nullptr;
    for (QQuickItem* face : p.all(u"verdict"_s)) {
        if (face->isVisible())
            again = child(face, u"askAgain"_s);
    }
    QVERIFY(again);
    p.ui.click(again);
    p.ui.advance(1);
    QCOMPARE(codeOf(chapter->answers()), u"---"_s);
    QVERIFY(testing::near(p.ui.pixel(box, inBox), tokens::soft));
    QVERIFY(p.find(u"verdictNote"_s)->isVisible());
    QCOMPARE(q2->opacity(), 0.35);
    QVERIFY(!child(q2, u"yes"_s)->property("on").toBool());
}

void LayoutTest::tabsOnThePage()
{
    OnePage p;
    QVERIFY(p.open());
    QQuickItem* details = p.find(u"tabDetails"_s);
    QQuickItem* files = p.find(u"tabFiles"_s);
    QVERIFY(details && files);
    p.show(details);
    const QList<QQuickItem*> bodies = p.all(u"facet"_s);
    QCOMPARE(bodies.size(), 3);
    auto opacities = [&] {
        QList<double> list;
        for (QQuickItem* body : bodies)
            list << body->opacity();
        return list;
    };
    QCOMPARE(opacities(), (QList<double>{1, 0, 0}));
    QVERIFY(!child(details, u"count"_s)->isVisible());

    p.ui.click(details); // the tab already selected
    p.ui.advance(0.1);
    QCOMPARE(opacities(), (QList<double>{1, 0, 0}));

    p.ui.click(files);
    p.ui.advance(0.1);
    const QList<double> midway = opacities();
    QVERIFY2(midway[0] > 0 && midway[0] < 1 && midway[2] > 0 && midway[2] < 1,
             qPrintable(u"the texts cross-fade, not %1 and %2"_s.arg(midway[0]).arg(midway[2])));
    p.ui.advance(1);
    QCOMPARE(opacities(), (QList<double>{0, 0, 1}));
    QCOMPARE(p.chapter()->facet(), u"Files"_s);

    // The selected tab is ink with a white label; its count stays slate.
    QQuickItem* count = child(files, u"count"_s);
    QVERIFY(count->isVisible());
    QCOMPARE(count->property("color").value<QColor>(), QColor(tokens::slate));
    QVERIFY(testing::near(p.ui.pixel(files, {3, files->height() / 2}), tokens::ink));
    // The card's height follows the shown text.
    QQuickItem* body = p.find(u"facetBody"_s);
    QCOMPARE(body->height(), 14 + child(bodies[2], u"facetText"_s)->implicitHeight());
}

void LayoutTest::editingWithTheKeyboard()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QQuickItem* title = p.find(u"titleButton"_s);
    QVERIFY(title);
    p.show(title);

    p.ui.click(title);
    QVERIFY(chapter->editing());
    QQuickItem* field = p.find(u"titleField"_s);
    QVERIFY(field && field->isVisible());
    QCOMPARE(field->property("text").toString(), kStartTitle.toString());
    QVERIFY(!field->hasActiveFocus());

    // Escape belongs to the field: without its focus it does nothing.
    p.ui.key(Qt::Key_Escape);
    QVERIFY(chapter->editing());
    p.ui.key(Qt::Key_Return);
    QVERIFY(chapter->editing());

    p.ui.click(field);
    QVERIFY(field->hasActiveFocus());
    p.ui.key(Qt::Key_End);
    p.ui.type(u" typed"_s);
    QCOMPARE(chapter->draft(), kStartTitle.toString() + u" typed"_s);
    p.ui.key(Qt::Key_Escape);
    QVERIFY(!chapter->editing());
    QCOMPARE(chapter->title(), kStartTitle.toString());
    QVERIFY(title->isVisible());

    // Reopened, it shows the title, not the cancelled draft; Return saves.
    p.ui.click(title);
    field = p.find(u"titleField"_s);
    QCOMPARE(field->property("text").toString(), kStartTitle.toString());
    QVERIFY(!field->hasActiveFocus());
    // Replaces the field's whole text as a reader would.
    auto retype = [&](const QString& text) {
        p.ui.click(p.find(u"titleField"_s));
        p.ui.key(Qt::Key_A, Qt::ControlModifier);
        p.ui.type(text);
    };
    retype(u"  Rows that resume  "_s);
    p.ui.key(Qt::Key_Return);
    QVERIFY(!chapter->editing());
    QCOMPARE(chapter->title(), u"Rows that resume"_s);
    QCOMPARE(p.find(u"title"_s)->property("text").toString(), u"Rows that resume"_s);

    // "Cancel" drops the draft; "Save Title" with blanks keeps the title.
    const struct {
        const char* text;
        const char* button;
    } closings[] = {{"Dropped", "cancelTitle"}, {"   ", "saveTitle"}};
    for (const auto& closing : closings) {
        p.ui.click(title);
        retype(QString::fromLatin1(closing.text));
        p.ui.click(p.find(QString::fromLatin1(closing.button)));
        QVERIFY(!chapter->editing());
        QCOMPARE(chapter->title(), u"Rows that resume"_s);
    }
}

// A title longer than the field, opened again, shows from its first letter.
void LayoutTest::aLongTitleReopensFromItsStart()
{
    OnePage p;
    QVERIFY(p.open());
    Chapter* chapter = p.chapter();
    QQuickItem* title = p.find(u"titleButton"_s);
    p.show(title);
    const QString longTitle = u"Rows that resume where the reader left them, whatever the window's width"_s;
    p.ui.click(title);
    p.ui.click(p.find(u"titleField"_s));
    p.ui.key(Qt::Key_A, Qt::ControlModifier);
    p.ui.type(longTitle);
    p.ui.key(Qt::Key_Return);
    QCOMPARE(chapter->title(), longTitle);

    p.ui.click(p.find(u"titleButton"_s));
    QQuickItem* field = p.find(u"titleField"_s);
    p.ui.frame();
    QRectF first;
    QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    QRectF last;
    QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, int(longTitle.size())));
    QVERIFY2(last.x() > field->width(), "the title is longer than its field");
    QCOMPARE(first.x(), 0.0);
}

void LayoutTest::aTitleKeepsItsPencilBesideIt_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    QTest::newRow("one line") << 1100 << kStartTitle.toString();
    QTest::newRow("a long title wraps")
        << 980 << QString(u"Resume every export from the last good row "_s).repeated(4).trimmed();
    QTest::newRow("a title with a line break") << 1100 << u"Cantrel export:\nresumable rows, and their retries"_s;
}

// The pencil stands 8 after the widest line of the title as it is broken,
// and the title stays inside the section.
void LayoutTest::aTitleKeepsItsPencilBesideIt()
{
    QFETCH(int, width);
    QFETCH(QString, title);
    OnePage p;
    QVERIFY(p.open(width));
    Chapter* chapter = p.chapter();
    chapter->edit();
    chapter->setDraft(title);
    chapter->commit();
    p.ui.frame();

    QQuickItem* text = p.find(u"title"_s);
    QQuickItem* pencil = p.find(u"pencil"_s);
    QQuickItem* section = p.find(u"editInPlace"_s);
    QVERIFY(text && pencil && section);
    QCOMPARE(text->property("text").toString(), title);
    QCOMPARE(text->property("lineCount").toInt() > 1, title != kStartTitle);
    const double lineEnd = text->mapToItem(section, QPointF(text->property("contentWidth").toReal(), 0)).x();
    const double pencilAt = pencil->mapToItem(section, QPointF(0, 0)).x();
    QVERIFY2(std::abs(pencilAt - lineEnd - 8) < 1, qPrintable(u"%1 after the line"_s.arg(pencilAt - lineEnd)));
    QVERIFY2(pencilAt + pencil->width() <= section->width(), qPrintable(QString::number(pencilAt)));
}

// Texts that look like markup are shown as they are written.
void LayoutTest::textsStayPlain()
{
    OnePage p;
    QVERIFY(p.open());
    QStringList webs;
    for (QQuickItem* cell : p.all(u"web"_s)) {
        QCOMPARE(cell->property("textFormat").toInt(), int(Qt::PlainText));
        webs << cell->property("text").toString();
    }
    QVERIFY(webs.contains(u"<dialog>, focus trapped."_s));
    QStringList macs;
    for (QQuickItem* cell : p.all(u"mac"_s))
        macs << cell->property("text").toString();
    QCOMPARE(macs.first(), u"Sidebar selection, window title, \u2318-shortcuts in the Book menu."_s);
}

void LayoutTest::webAgainstMacGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("980 wide") << 980;
    QTest::newRow("1280 wide") << 1280;
}

// Each column is as wide as its widest cell while the three fit; in a
// narrower window the Mac answers, the widest, give way and wrap first.
void LayoutTest::webAgainstMacGrid()
{
    QFETCH(int, width);
    OnePage p;
    QVERIFY(p.open(width - 240));
    QQuickItem* section = p.find(u"webAndMac"_s);
    const QList<QQuickItem*> topics = p.all(u"topic"_s);
    const QList<QQuickItem*> webs = p.all(u"web"_s);
    const QList<QQuickItem*> macs = p.all(u"mac"_s);
    QCOMPARE(topics.size(), 8);
    QCOMPARE(webs.size(), 8);
    QCOMPARE(macs.size(), 8);

    auto x = [&](QQuickItem* item) { return item->mapToItem(section, QPointF(0, 0)).x(); };
    auto widest = [](const QList<QQuickItem*>& cells) {
        double most = 0;
        for (QQuickItem* cell : cells)
            most = std::max(most, cell->implicitWidth());
        return most;
    };
    const double webAt = x(topics[0]) + widest(topics) + 24;
    const double macAt = webAt + widest(webs) + 24;
    const double room = section->width() - macAt;
    bool wrapped = false;
    for (int i = 0; i < 8; ++i) {
        const QByteArray topic = topics[i]->property("text").toString().toUtf8();
        QCOMPARE(x(topics[i]), x(topics[0]));
        QVERIFY2(std::abs(x(webs[i]) - webAt) < 1, topic.constData());
        QVERIFY2(std::abs(x(macs[i]) - macAt) < 1, topic.constData());
        QCOMPARE(webs[i]->property("lineCount").toInt(), 1);
        QVERIFY(macs[i]->width() <= room + 0.5);
        QVERIFY(macs[i]->property("contentWidth").toReal() <= macs[i]->width() + 0.5);
        wrapped = wrapped || macs[i]->property("lineCount").toInt() > 1;
        // A row is as high as its tallest cell, and the next row starts 10 below it.
        if (i > 0) {
            const double top = webs[i]->mapToItem(section, QPointF(0, 0)).y();
            const double prev = std::max({topics[i - 1]->mapToItem(section, QPointF(0, topics[i - 1]->height())).y(),
                                          webs[i - 1]->mapToItem(section, QPointF(0, webs[i - 1]->height())).y(),
                                          macs[i - 1]->mapToItem(section, QPointF(0, macs[i - 1]->height())).y()});
            QVERIFY(top >= prev + 10 - 0.5);
        }
    }
    if (widest(macs) <= room)
        QVERIFY2(!wrapped, "an answer wraps while its column has room for it");
    else
        QVERIFY2(wrapped, "the Mac answers give way to the window");
    if (width == 1280)
        QVERIFY2(!wrapped, "at 1280 wide every answer stands on one line");
    if (width == 980)
        QVERIFY2(wrapped, "at 980 wide some Mac answer wraps");
}

void LayoutTest::onlyTheDashIsStruck()
{
    OnePage p;
    QVERIFY(p.open());
    QStringList struck;
    for (QQuickItem* title : p.all(u"tileTitle"_s)) {
        if (title->property("strikethrough").toBool()) {
            struck << title->property("text").toString();
            QCOMPARE(title->property("strikeColor").value<QColor>(), QColor(tokens::magma));
        }
    }
    QCOMPARE(struck, QStringList{u"\u2014"_s});
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
