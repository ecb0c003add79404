// The listening setting the server writes into the teacher's LibreOffice profile: once, said in
// the server's log; and written again after a LibreOffice that ran meanwhile has closed and put
// its own settings back without it.

#include "ServerTestWorld.h"

#include "hotkey/OfficeListeningSetting.h"

#include "KtTestRegistry.h"
#include "platform/LibreOfficeLink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray settings(const QString& profile)
{
    QFile file(profile + QStringLiteral("/registrymodifications.xcu"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasSetting(const QString& profile)
{
    return settings(profile).contains(Platform::LibreOffice::acceptString().toUtf8());
}

} // namespace

class TestOfficeListeningSetting : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnceAndAgainAfterTheOfficeClosed();
};

void TestOfficeListeningSetting::writtenOnceAndAgainAfterTheOfficeClosed()
{
    ServerTestWorld world;
    QTemporaryDir home;
    const QString profile = home.filePath(QStringLiteral("libreoffice/4/user"));
    {
        OfficeListeningSetting setting(profile);
        QVERIFY(setting.ensure());
        QVERIFY(hasSetting(profile));
        QVERIFY(setting.ensure());
        QVERIFY(!setting.waitingForTheOffice());
    }
    QVERIFY(world.waitForLog(QStringLiteral("LibreOffice's listening setting")));
    const auto told = [&] { return world.logMessages().filter(QStringLiteral("listening setting")).size(); };
    QCOMPARE(told(), 1);

    // A LibreOffice holds the profile while the server starts, and closes with its own settings.
    const QString lock = home.filePath(QStringLiteral("libreoffice/4/.lock"));
    QFile(lock).open(QIODevice::WriteOnly);
    OfficeListeningSetting setting(profile);
    QVERIFY(setting.ensure());
    QVERIFY(setting.waitingForTheOffice());
    {
        QFile file(profile + QStringLiteral("/registrymodifications.xcu"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">\n"
                   "</oor:items>\n");
    }
    QVERIFY(QFile::remove(lock));
    QTRY_VERIFY_WITH_TIMEOUT(hasSetting(profile), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!setting.waitingForTheOffice(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(told(), 2, 10000);
}

KT_TEST(TestOfficeListeningSetting)
#include "TestOfficeListeningSetting.moc"
