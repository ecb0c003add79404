#include "platform/Folders.h"
#include "platform/Result.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void foldersOverrideRestores();
    void programFileHasNoSuffix();
    void resultCarriesValueOrMessage();
};

void TestPlatform::foldersOverrideRestores()
{
    const QString systemData = Platform::dataLocation();
    QTemporaryDir tmp;
    {
        Platform::FoldersOverride guard(tmp.path());
        QCOMPARE(Platform::dataLocation(), tmp.filePath("data"));
        QCOMPARE(Platform::genericDataLocation(), tmp.filePath("generic"));
        QCOMPARE(Platform::programFolder(), tmp.filePath("program"));
    }
    QCOMPARE(Platform::dataLocation(), systemData);
    QCOMPARE(Platform::programFolder(), QCoreApplication::applicationDirPath());
}

void TestPlatform::programFileHasNoSuffix()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    QCOMPARE(Platform::programFile("Sprel Pro Server"), tmp.filePath("program/Sprel Pro Server"));
}

void TestPlatform::resultCarriesValueOrMessage()
{
    const auto good = Result<int>::ok(7);
    QVERIFY(good.isOk());
    QCOMPARE(good.value(), 7);
    QVERIFY(good.error().isEmpty());

    const auto bad = Result<int>::fail("Could not read 'a.ini'.");
    QVERIFY(!bad);
    QCOMPARE(bad.valueOr(3), 3);
    QCOMPARE(bad.error(), QString("Could not read 'a.ini'."));

    QVERIFY(Status::ok().isOk());
    QVERIFY(!Status::fail("x").isOk());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "TestPlatform.moc"
