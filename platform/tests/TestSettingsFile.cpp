/*
 * Drives the opening of settings files through damaged, good, missing and mended files. A helper
 * writes a file with a readable key followed by a chosen kind of damage, the file is opened
 * through the platform layer, and the test looks at the refusal, the values answered and the
 * collected log lines. The log collector has to exist before the first open, or the line that open
 * writes would be missed. Each case works in a temporary folder of its own.
 */
#include "platform/SettingsFile.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The log collector is given this category, so it must be the one the settings code logs under.
constexpr char kCategory[] = "kt.platform.settings";

// A damaged settings file as an unlucky classroom makes one; the key "Group/Key" sits in each,
// so that a reader that read it would find the value.
bool writeDamaged(const QString& path, const QString& damage)
{
    // Handled before the QFile is opened, since a folder takes the path and no bytes are written.
    if (damage == "a folder in its place")
        return QDir().mkpath(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The good part comes first and the damage is appended. A damage name that matches no branch,
    // such as "none", therefore yields a healthy file.
    QByteArray bytes = "[Group]\nKey=from the file\n";
    if (damage == "random bytes") {
        // The fixed seed gives the same bytes on every run. Among 4096 values from 0 to 255 about
        // 16 zeros are to be expected, which is why this row waits for the reason "NUL bytes".
        QRandomGenerator random(18);
        for (int i = 0; i < 4096; ++i)
            bytes.append(char(random.bounded(256)));
    } else if (damage == "NUL bytes") {
        bytes.append(QByteArray(512, '\0'));
    } else if (damage == "a 20 MB line") {
        // 20 * 1024 * 1024 is 20,971,520 characters on one line, far above the 4.0 MB named in the
        // expected reason.
        bytes.append("Long=").append(QByteArray(20 * 1024 * 1024, 'x'));
    }
    const bool written = file.write(bytes) == bytes.size();
    // The permissions go last, after the bytes are written through the open handle; without them
    // the file could not be opened for writing at all.
    if (damage == "cannot be opened")
        file.setPermissions(QFileDevice::Permissions());
    return written;
}

} // namespace

// The one gate of every settings file: damaged files are not read, named once in the log, and
// their keys answer their defaults.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileIsRefusedOnce_data();
    void damagedFileIsRefusedOnce();
    void goodAndMissingFilesAreRead();
    void mendedFileIsReadAndALaterDamageNamedAgain();
};

void TestSettingsFile::damagedFileIsRefusedOnce_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");  // in the log line
    QTest::newRow("random bytes") << "random bytes" << "NUL bytes";
    QTest::newRow("NUL bytes") << "NUL bytes" << "NUL bytes";
    QTest::newRow("a 20 MB line") << "a 20 MB line" << "more than the 4.0 MB";
    QTest::newRow("a folder in its place") << "a folder in its place" << "a folder is in its place";
    // The row's title differs from the damage value here; the value "cannot be opened" is the one
    // writeDamaged() and the tests compare with.
    QTest::newRow("a file that cannot be opened") << "cannot be opened" << "cannot be opened";
}

void TestSettingsFile::damagedFileIsRefusedOnce()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    // The superuser is not held back by permission bits, so the file would open and the expected
    // refusal would not come.
    if (damage == "cannot be opened" && ::geteuid() == 0)
        QSKIP("root opens any file");
    QTemporaryDir dir;
    const QString path = dir.filePath("Advance.ini");
    QVERIFY(writeDamaged(path, damage));

    KtTests::CategoryLines log(kCategory);
    // Three opens of the same damaged file must each be refused, yet leave a single log line
    // between them.
    for (int i = 0; i < 3; ++i) {
        const std::unique_ptr<QSettings> settings = Platform::openSettingsFile(path);
        QVERIFY(Platform::isRefusedSettings(*settings));
        QCOMPARE(settings->value("Group/Key", "default").toString(), QString("default"));
        // Nothing set is written over the damaged file.
        settings->setValue("Group/Key", "set");
        // Forces the value towards the disk at once, so that a settings object wrongly bound to
        // the file would show up in the check below.
        settings->sync();
    }
    QCOMPARE(log.lines().size(), 1);
    const QString line = log.lines().first();
    QVERIFY2(line.contains(path) && line.contains(reason) && line.contains("built-in defaults"), qPrintable(line));
    QVERIFY(!Platform::checkSettingsFile(path));
    // A folder has no bytes to read and the file without permissions cannot be opened, so these
    // two rows stop here. For the others the first 64 KB hold the small files whole and spare
    // reading 20 MB.
    if (damage != "a folder in its place" && damage != "cannot be opened") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.read(64 * 1024).contains("set"));
    }
}

void TestSettingsFile::goodAndMissingFilesAreRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Option.ini");
    {
        // QSettings writes its pending values at the latest when destroyed, so the block makes
        // sure the file is on disk before it is opened again.
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue("Shortcut/Save", "Alt+C");
    }
    KtTests::CategoryLines log(kCategory);
    const std::unique_ptr<QSettings> good = Platform::openSettingsFile(path);
    QVERIFY(!Platform::isRefusedSettings(*good));
    QCOMPARE(good->value("Shortcut/Save").toString(), QString("Alt+C"));
    const std::unique_ptr<QSettings> missing = Platform::openSettingsFile(dir.filePath("none.ini"));
    QVERIFY(!Platform::isRefusedSettings(*missing));
    // A missing file is no damage: it is not refused, answers the caller's default and leaves the
    // log empty.
    QCOMPARE(missing->value("Shortcut/Save", "Alt+X").toString(), QString("Alt+X"));
    QVERIFY(log.lines().isEmpty());
}

void TestSettingsFile::mendedFileIsReadAndALaterDamageNamedAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ToolConfig.ini");
    QVERIFY(writeDamaged(path, "NUL bytes"));
    KtTests::CategoryLines log(kCategory);
    // The sentence handed over must end the logged line, so a caller can say what the refusal
    // means for its own settings.
    QVERIFY(Platform::isRefusedSettings(*Platform::openSettingsFile(path, nullptr, "The tools keep their places.")));
    QVERIFY2(log.lines().value(0).endsWith("The tools keep their places."), qPrintable(log.lines().value(0)));

    QVERIFY(QFile::remove(path));
    // "none" matches no kind of damage, so just the readable group is written.
    QVERIFY(writeDamaged(path, "none"));
    const std::unique_ptr<QSettings> mended = Platform::openSettingsFile(path);
    QCOMPARE(mended->value("Group/Key").toString(), QString("from the file"));

    // Same path and same damage as at first, but with a good read in between. The second log line
    // shows that being named once does not silence the path for good.
    QVERIFY(writeDamaged(path, "NUL bytes"));
    QVERIFY(Platform::isRefusedSettings(*Platform::openSettingsFile(path)));
    QCOMPARE(log.lines().size(), 2);
}

KT_TEST(TestSettingsFile)
#include "TestSettingsFile.moc"
