// Colours from hex, and finding the resource bundle (or stopping without it).

#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/design/tokens.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace ormsel;

namespace {

// Run again as a child with TST_BUNDLE_STOP set, the test binary looks for two
// bundles that are not there and must stop before any test runs.
const bool kStopChild = [] {
    if (qEnvironmentVariableIsSet("TST_BUNDLE_STOP")) {
        Bundle::require(qEnvironmentVariable("TST_BUNDLE_FIRST"), qEnvironmentVariable("TST_BUNDLE_SECOND"));
        std::exit(0);
    }
    return false;
}();

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class DesignTokens : public QObject {
    Q_OBJECT

private slots:
    void hexIgnoresTheTopByte_data()
    {
        QTest::addColumn<quint32>("hex");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("magma") << 0xE61924u << Tokens::magma();
        QTest::newRow("magma, top byte set") << 0xFFE61924u << Tokens::magma();
        QTest::newRow("magma, top byte 01") << 0x01E61924u << Tokens::magma();
        QTest::newRow("ink, top byte 80") << 0x800B0B0Du << Tokens::ink();
        QTest::newRow("black stays opaque") << 0xFF000000u << QColor(0, 0, 0);
    }
    void hexIgnoresTheTopByte()
    {
        QFETCH(quint32, hex);
        QFETCH(QColor, expected);
        const QColor color = colorHex(hex);
        QCOMPARE(color, expected);
        QCOMPARE(color.alpha(), 255);
    }

    void lookupTriesBesideThenBuilt_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QString>("found"); // "beside", "built" or "" for the stop
        QTest::addColumn<QStringList>("probed");
        QTest::newRow("beside the executable, built is never tried")
            << true << true << "beside" << QStringList{"beside"};
        QTest::newRow("only the build tree's copy") << false << true << "built" << QStringList{"beside", "built"};
        QTest::newRow("neither") << false << false << "" << QStringList{"beside", "built"};
    }
    void lookupTriesBesideThenBuilt()
    {
        QFETCH(bool, beside);
        QFETCH(bool, built);
        QFETCH(QString, found);
        QFETCH(QStringList, probed);

        QStringList seen;
        const auto opens = [&](const QString& path) {
            seen << path;
            return path == u"beside" ? beside : built;
        };
        const Bundle::Lookup lookup = Bundle::find("beside", "built", opens);
        QCOMPARE(lookup.path, found);
        QCOMPARE(seen, probed);
        QCOMPARE(lookup.error,
                 found.isEmpty() ? QStringLiteral("could not load resource bundle: from beside or built") : QString());
    }

    void aBundleIsAFolder()
    {
        QTemporaryDir dir;
        const QString plainFile = dir.filePath("OrmselKit_OrmselUI.bundle");
        touch(plainFile);
        const QString folder = dir.filePath("build/OrmselKit_OrmselUI.bundle");
        QVERIFY(QDir().mkpath(folder));

        QCOMPARE(Bundle::find(plainFile, folder).path, folder);
        QVERIFY(!Bundle::find(dir.filePath("nowhere"), plainFile).found());
    }

    void missingBundleStopsWithBothPaths()
    {
        const QString first = QStringLiteral("/nonexistent/bin/OrmselKit_OrmselUI.bundle");
        const QString second = QStringLiteral("/nonexistent/build/OrmselKit_OrmselUI.bundle");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TST_BUNDLE_STOP", "1");
        env.insert("TST_BUNDLE_FIRST", first);
        env.insert("TST_BUNDLE_SECOND", second);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));

        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY(child.exitCode() != 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardError()),
                 "could not load resource bundle: from " + first + " or " + second + "\n");
        QCOMPARE(child.readAllStandardOutput(), QByteArray());
    }

    // The build puts the four folders in place even without fonts or art.
    void theBuildAssemblesTheBundle()
    {
        const Bundle& bundle = Bundle::module();
        QVERIFY(bundle.root() == Bundle::besidePath() || bundle.root() == Bundle::buildPath());
        for (QStringView folder : {Bundle::fonts, Bundle::art, Bundle::sticker, Bundle::brand})
            QVERIFY2(QFileInfo(bundle.root() + u'/' + folder.toString()).isDir(), qPrintable(folder.toString()));
    }

    void filesStayInsideTheirFolder()
    {
        QTemporaryDir dir;
        touch(dir.filePath("Resources/fonts/b.ttf"));
        touch(dir.filePath("Resources/fonts/a.ttf"));
        touch(dir.filePath("Resources/fonts/c.woff2"));
        touch(dir.filePath("Resources/fonts/d.otf"));
        touch(dir.filePath("Resources/brand/mark.png"));
        const Bundle bundle(dir.path());

        QCOMPARE(bundle.files(Bundle::fonts, u"ttf"),
                 (QStringList{dir.filePath("Resources/fonts/a.ttf"), dir.filePath("Resources/fonts/b.ttf")}));
        QCOMPARE(bundle.file(Bundle::brand, u"mark", u"png"), dir.filePath("Resources/brand/mark.png"));
        QCOMPARE(bundle.file(Bundle::art, u"mark", u"png"), QString());
        QCOMPARE(bundle.file(Bundle::art, u"../brand/mark", u"png"), QString());
        QCOMPARE(Bundle(dir.filePath("nowhere")).files(Bundle::fonts, u"ttf"), QStringList());
    }
};

QTEST_MAIN(DesignTokens)
#include "tst_design_tokens.moc"
