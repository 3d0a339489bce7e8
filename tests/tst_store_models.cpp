// The store's needs and log as list models: each change of the store's
// lists reaches them as the rows that came, went, moved or changed, and no
// more, whichever way the store changed its list.

#include "OrmselUI/store/comm.h"

#include "manualtime.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <numeric>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

const CommEvent kQuestion{Subject::Pr, u"asked"_s, Source::Agent, Ask::Required, Outcome::Ok, u"#317"_s};
const CommEvent kFyi{Subject::Ci, u"finished"_s, Source::System, Ask::None, Outcome::Ok, u"#317"_s};

struct Fixture {
    testing::ManualTime time;
    testing::ScriptedRandom random{{0.1, 0.5}};
    Comm comm{time.services(&random)};
};

// Every row signal a model sends, in order: "+0-1" rows 0 to 1 came,
// "-39-39" row 39 went, "~2" row 2 changed, ">3@0" row 3 moved to 0.
class RowLog : public QObject {
public:
    explicit RowLog(QAbstractItemModel* model)
        : m_tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { ops << u"+%1-%2"_s.arg(first).arg(last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { ops << u"-%1-%2"_s.arg(first).arg(last); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int row = from.row(); row <= to.row(); ++row)
                ops << u"~%1"_s.arg(row);
        });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                    ops << u">%1@%2"_s.arg(first).arg(to);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { ops << u"reset"_s; });
    }
    QStringList take() { return std::exchange(ops, {}); }

    QStringList ops;

private:
    QAbstractItemModelTester m_tester;
};

// How much a model is told: the row signals it sends and the rows they span,
// every row for a reset or a new layout.
class Work : public QObject {
public:
    explicit Work(QAbstractItemModel* model)
    {
        const auto span = [this](int first, int last) {
            ++m_sent;
            m_rows += last - first + 1;
        };
        const auto all = [this, model] {
            ++m_sent;
            m_rows += model->rowCount();
        };
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [span](const QModelIndex&, int first, int last) { span(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [span](const QModelIndex&, int first, int last) { span(first, last); });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [span](const QModelIndex&, int first, int last) { span(first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [span](const QModelIndex& from, const QModelIndex& to) { span(from.row(), to.row()); });
        connect(model, &QAbstractItemModel::modelReset, this, all);
        connect(model, &QAbstractItemModel::layoutChanged, this, all);
    }
    // The signals sent and the rows they spanned.
    QList<int> done() const { return {m_sent, m_rows}; }

private:
    int m_sent = 0;
    int m_rows = 0;
};

QList<int> rowIds(const QAbstractItemModel& model, int role)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(role).toInt();
    return ids;
}

template <typename Record> QList<int> ids(const QList<Record>& records)
{
    QList<int> list;
    for (const Record& record : records)
        list << record.id;
    return list;
}

LogLine line(int id, const QString& text = u"line"_s)
{
    LogLine l;
    l.id = id;
    l.text = text;
    l.channels = u"log"_s;
    l.trace = u"tr_%1"_s.arg(id);
    l.effect = u"nothing on screen"_s;
    return l;
}

QList<LogLine> lines(const QList<int>& ids)
{
    QList<LogLine> list;
    for (int id : ids)
        list << line(id);
    return list;
}

} // namespace

class StoreModels : public QObject {
    Q_OBJECT
private slots:
    void needsComeOneByOneAndSettleInPlace();
    void theLogTakesTheNewestFirstAndDropsTheFortyFirst();
    void aChangeCostsTheSameHoweverManyQuestionsAreOpen();
    void anyNewLogReachesTheModelRowByRow_data();
    void anyNewLogReachesTheModelRowByRow();
};

void StoreModels::needsComeOneByOneAndSettleInPlace()
{
    Fixture f;
    NeedModel* model = f.comm.needsModel();
    RowLog log(model);

    f.comm.send(kQuestion);
    f.comm.need(u"Pick a data model"_s);
    QCOMPARE(log.take(), (QStringList{u"+0-0"_s, u"+1-1"_s}));
    QCOMPARE(model->open(), 2);
    QCOMPARE(model->property("count").toInt(), 2);

    // Settling is a change of its row, nothing else; an unknown id changes nothing.
    const int first = f.comm.needs().first().id;
    f.comm.settle(first);
    QCOMPARE(log.take(), QStringList{u"~0"_s});
    QCOMPARE(model->open(), 1);
    const Need shown = model->index(0, 0).data(NeedModel::RecordRole).value<Need>();
    QCOMPARE(shown.id, first);
    QVERIFY(shown.done);
    f.comm.settle(first);
    f.comm.settle(9999);
    QCOMPARE(log.take(), QStringList{});

    // What the screen shows or forgets leaves the needs alone.
    f.comm.clear();
    f.comm.send(kFyi);
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(rowIds(*model, NeedModel::IdRole), ids(f.comm.needs()));
    QCOMPARE(model->roleNames().value(NeedModel::RecordRole), QByteArray("need"));
}

void StoreModels::theLogTakesTheNewestFirstAndDropsTheFortyFirst()
{
    Fixture f;
    LogModel* model = f.comm.logModel();
    RowLog log(model);

    for (int i = 0; i < kLogLines; ++i)
        f.comm.send(kFyi);
    QCOMPARE(log.ops.size(), kLogLines);
    QVERIFY(std::all_of(log.ops.begin(), log.ops.end(), [](const QString& op) { return op == u"+0-0"_s; }));
    log.take();
    const int oldest = f.comm.log().last().id;

    // The forty-first line: the oldest goes, the newest arrives on top.
    f.comm.send(kFyi);
    QCOMPARE(log.take(), (QStringList{u"-39-39"_s, u"+0-0"_s}));
    QCOMPARE(model->rowCount(), kLogLines);
    QCOMPARE(rowIds(*model, LogModel::IdRole), ids(f.comm.log()));
    QVERIFY(!rowIds(*model, LogModel::IdRole).contains(oldest));
    QCOMPARE(model->index(0, 0).data(LogModel::RecordRole).value<LogLine>().trace, f.comm.log().first().trace);

    // Emptying the log removes every line at once; a quiet question writes none.
    f.comm.clearLog();
    QCOMPARE(log.take(), QStringList{u"-0-39"_s});
    f.comm.send(kQuestion);
    QCOMPARE(log.take(), QStringList{});
    f.comm.send(kFyi);
    QCOMPARE(log.take(), QStringList{u"+0-0"_s});

    // A log handed in longer than the store keeps is cut to size by the next line.
    QList<int> many(kLogLines + 10);
    std::iota(many.begin(), many.end(), 1000);
    f.comm.setLog(lines(many));
    log.take();
    f.comm.send(kFyi);
    QCOMPARE(log.take(), (QStringList{u"-39-49"_s, u"+0-0"_s}));
    QCOMPARE(rowIds(*model, LogModel::IdRole), ids(f.comm.log()));
}

void StoreModels::aChangeCostsTheSameHoweverManyQuestionsAreOpen()
{
    // The same questions, settled and logged, on a store with ten questions
    // open (each a need and a bubble that stays) and on one with twenty
    // thousand. A change that went over a whole list would tell its model
    // of rows it never changed, a thousand times more on the second; the
    // time it takes is the bench's to measure.
    const auto work = [](int open) {
        Fixture f;
        for (int i = 0; i < open; ++i)
            f.comm.send(kQuestion);
        Work needs(f.comm.needsModel()), bubbles(f.comm.bubbleModel()), log(f.comm.logModel());
        for (int i = 0; i < 100; ++i) {
            f.comm.send(kQuestion);
            f.comm.settle(f.comm.needs().last().id);
            f.comm.send(kFyi);
        }
        // Each question asked is settled: as many open as before, every row in its place.
        [&] {
            QCOMPARE(f.comm.needsModel()->open(), open);
            QCOMPARE(rowIds(*f.comm.needsModel(), NeedModel::IdRole), ids(f.comm.needs()));
            QCOMPARE(rowIds(*f.comm.bubbleModel(), AckModel::IdRole), ids(f.comm.bubbles()));
        }();
        return QList<QList<int>>{needs.done(), bubbles.done(), log.done()};
    };
    const QList<QList<int>> few = work(10);
    QCOMPARE(work(20000), few);
    // Something was asked of every model: a store that told none would pass the comparison too.
    for (const QList<int>& model : few)
        QVERIFY(model.first() > 0);
}

void StoreModels::anyNewLogReachesTheModelRowByRow_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<LogLine>>("after");
    QTest::addColumn<QStringList>("ops");

    QTest::newRow("the same lines") << QList<int>{1, 2} << lines({1, 2}) << QStringList{};
    QTest::newRow("one from the middle goes") << QList<int>{1, 2, 3} << lines({1, 3}) << QStringList{u"-1-1"_s};
    QTest::newRow("neighbours go together") << QList<int>{1, 2, 3, 4} << lines({1, 4}) << QStringList{u"-1-2"_s};
    QTest::newRow("one comes into the middle") << QList<int>{1, 3} << lines({1, 2, 3}) << QStringList{u"+1-1"_s};
    QTest::newRow("all new") << QList<int>{1, 2} << lines({3, 4, 5}) << QStringList{u"-0-1"_s, u"+0-2"_s};
    QTest::newRow("the last moves to the top") << QList<int>{1, 2, 3} << lines({3, 1, 2}) << QStringList{u">2@0"_s};
    QTest::newRow("a line that stays but reads differently")
        << QList<int>{1, 2} << QList<LogLine>{line(1), line(2, u"other"_s)} << QStringList{u"~1"_s};
    QTest::newRow("one id twice") << QList<int>{1, 2} << lines({1, 1, 2}) << QStringList{u"+1-1"_s};
    QTest::newRow("from nothing") << QList<int>{} << lines({7, 8}) << QStringList{u"+0-1"_s};
    QTest::newRow("to nothing") << QList<int>{1, 2, 3} << QList<LogLine>{} << QStringList{u"-0-2"_s};
}

void StoreModels::anyNewLogReachesTheModelRowByRow()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<LogLine>, after);
    QFETCH(QStringList, ops);

    Fixture f;
    f.comm.setLog(lines(before));
    RowLog log(f.comm.logModel());
    f.comm.setLog(after);
    QCOMPARE(log.take(), ops);
    QCOMPARE(rowIds(*f.comm.logModel(), LogModel::IdRole), ids(after));
    for (int row = 0; row < after.size(); ++row)
        QCOMPARE(f.comm.logModel()->index(row, 0).data(LogModel::RecordRole).value<LogLine>().text, after[row].text);
}

QTEST_MAIN(StoreModels)
#include "tst_store_models.moc"
