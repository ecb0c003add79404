#include "platform/AutorunValues.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform;

// The autorun values on a root folder of the test's own and the test's own settings folder:
// written where their place exists, nothing made where it does not.
class TestAutorunValues : public QObject
{
    Q_OBJECT

private slots:
    void machineEntryOnlyInAnExistingFolder();
    void userValueOnlyInAnExistingFile();
};

void TestAutorunValues::machineEntryOnlyInAnExistingFolder()
{
    QTemporaryDir root;
    setAutorunRoot(root.path());
    const auto restore = qScopeGuard([] { setAutorunRoot(QString()); });
    QCOMPARE(machineAutostartFolder(), root.path() + QStringLiteral("/etc/xdg/autostart"));

    QVERIFY(!setMachineAutorun(QStringLiteral("hotKey"), QStringLiteral("/opt/x/hotKey")));
    QVERIFY(!QFile::exists(root.path() + QStringLiteral("/etc")));

    QVERIFY(QDir().mkpath(machineAutostartFolder()));
    // A program path with a blank, a quote and a dollar, as the entry's Exec key must quote them.
    QVERIFY(setMachineAutorun(QStringLiteral("hotKey"), QStringLiteral("/opt/Sprel Pro/a\"b$c")));
    QFile file(machineAutostartFolder() + QStringLiteral("/hotKey.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("[Desktop Entry]\nType=Application\nName=hotKey\n"), text.constData());
    QVERIFY2(text.contains("\nExec=\"/opt/Sprel Pro/a\\\\\"b\\\\$c\"\n"), text.constData());

    // A line break would smuggle a key of its own into the entry.
    QVERIFY(!setMachineAutorun(QStringLiteral("other"), QStringLiteral("/opt/x\nExec=/bin/false")));
    QVERIFY(!QFile::exists(machineAutostartFolder() + QStringLiteral("/other.desktop")));
}

void TestAutorunValues::userValueOnlyInAnExistingFile()
{
    const QString path = userAutorunFile(QStringLiteral("hotKey"));
    QFile::remove(path);
    QVERIFY(!setUserAutorunValue(QStringLiteral("hotKey"), QStringLiteral("AutoRun"), 1));
    QVERIFY(!QFile::exists(path));

    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nOther=2\n");
    file.close();
    QVERIFY(setUserAutorunValue(QStringLiteral("hotKey"), QStringLiteral("AutoRun"), 1));
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("AutoRun")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("Other")).toInt(), 2);
    QFile::remove(path);
}

KT_TEST(TestAutorunValues)
#include "TestAutorunValues.moc"
