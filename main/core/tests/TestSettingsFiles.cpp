/*
 * Checks how the program's INI files are found, shared, read and defaulted. Before each test the
 * folder functions are pointed at a fresh temporary directory, and the tests then put files where
 * SettingsFiles will look for them. Some tests go through the map of shared QSettings objects,
 * whose pointers must stay usable; others call the static readers, which pick a value from the
 * files or fall back to a default. The last test mixes both on damaged files and counts the log
 * lines, so its order of writing, logging and reading matters.
 */
#include "core/CoreConstants.h"
#include "KtTestLog.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "core/SettingsFiles.h"
#include "document/KtDocumentConstants.h"
#include "document/KtZipFile.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapPointsAtTheFourFolders();
    void objectsStayValidAndSeeOtherWriters();
    void movedFolderGetsNewObject();
    void languageId_data();
    void languageId();
    void langConfig_data();
    void langConfig();
    void installedFilesHoldTheDefaults();
    void damagedFilesGiveTheDefaults();

private:
    void writeIni(const QString& path, const QString& key, const QVariant& value, const char* codec = nullptr);

    // Declared before the override, so even plain destruction ends the override first and removes
    // the directory afterwards.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
};

void TestSettingsFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->path());
}

// The reverse order of init: the folder functions must stop pointing at the directory before it is
// deleted.
void TestSettingsFiles::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

// The QSettings object is local, and its destructor writes the file, so a reader called after this
// returns finds the value on disk. Keys from an earlier call on the same path are kept. A null
// codec leaves the plain INI escaping.
void TestSettingsFiles::writeIni(const QString& path, const QString& key, const QVariant& value, const char* codec)
{
    QSettings file(path, QSettings::IniFormat);
    // The codec has to be set before the object touches any data.
    if (codec)
        file.setIniCodec(codec);
    file.setValue(key, value);
}

void TestSettingsFiles::mapPointsAtTheFourFolders()
{
    SettingsFiles files;
    const QMap<int, QSettings*>& map = files.settings();
    // QMap returns its keys in ascending order, so the expected list is in that order too. The
    // inner parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(map.keys(), (QList<int>{Core::kToolConfigSettings, Core::kAdvanceSettings, Core::kLanguageSettings}));
    QCOMPARE(map[Core::kToolConfigSettings]->fileName(), Platform::dataLocation() + "/ToolConfig.ini");
    QCOMPARE(map[Core::kAdvanceSettings]->fileName(), Platform::dataLocation() + "/Advance.ini");
    QCOMPARE(map[Core::kLanguageSettings]->fileName(), Platform::programFolder() + "/Language.ini");
    for (QSettings* settings : map) {
        QCOMPARE(settings->format(), QSettings::IniFormat);
        // Without a parent, no other QObject deletes these behind the back of whoever holds the
        // pointers.
        QVERIFY(settings->parent() == nullptr);
    }
}

void TestSettingsFiles::objectsStayValidAndSeeOtherWriters()
{
    SettingsFiles files;
    QSettings* first = files.settings()[Core::kAdvanceSettings];
    first->setValue("Colors/DrawingColor", "#ff0000");
    // Puts the value on disk now instead of at some later pass of the event loop.
    first->sync();
    QSettings direct(Platform::dataLocation() + "/Advance.ini", QSettings::IniFormat);
    QCOMPARE(direct.value("Colors/DrawingColor").toString(), QString("#ff0000"));

    // Another object writes; the next call hands out the same object, which now sees the change.
    direct.setValue("ExPort/DragPixSize", 300);
    direct.sync();
    QSettings* second = files.settings()[Core::kAdvanceSettings];
    QCOMPARE(second, first);
    QCOMPARE(second->value("ExPort/DragPixSize").toInt(), 300);
    QCOMPARE(first->value("Colors/DrawingColor").toString(), QString("#ff0000"));

    // Non-ASCII text goes out as INI escapes, without a codec.
    first->setValue("Names/Title", QString::fromUtf8("Stra\u00dfe"));
    // Needed because the next lines read the raw bytes of the file and not the values QSettings
    // keeps in memory.
    first->sync();
    QFile raw(first->fileName());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // The letter is U+00DF, so the file must hold the four characters \xdf in its place. On
    // failure the whole content is printed.
    QVERIFY2(bytes.contains("Stra\\xdf"), bytes.constData());
}

void TestSettingsFiles::movedFolderGetsNewObject()
{
    SettingsFiles files;
    QSettings* before = files.settings()[Core::kToolConfigSettings];
    before->setValue("ToolBar/Mode", 1);

    QTemporaryDir other;
    // Declared after its directory, so the override ends before the directory is removed.
    Platform::FoldersOverride moved(other.path());
    QSettings* after = files.settings()[Core::kToolConfigSettings];
    // Asking again after a move must not redirect or delete the earlier object; callers may still
    // hold it.
    QVERIFY(after != before);
    QCOMPARE(after->fileName(), Platform::dataLocation() + "/ToolConfig.ini");
    // The object handed out before still works on its own file.
    QCOMPARE(before->value("ToolBar/Mode").toInt(), 1);
    // The value set before the move stays with the old file and is not carried into the new one.
    QVERIFY(!after->contains("ToolBar/Mode"));
}

void TestSettingsFiles::languageId_data()
{
    QTest::addColumn<QString>("installed");  // Language.ini in the program folder; empty: no file
    QTest::addColumn<QString>("chosen");     // Advance.ini in the data location; empty: no file
    QTest::addColumn<QString>("expected");

    // The rows fix the order of precedence: the key in Advance.ini, then the one in Language.ini,
    // then 1033. With 1033 installed and 1025 chosen, the answer is 1025.
    QTest::newRow("neither file") << "" << "" << "1033";
    QTest::newRow("installed only") << "1031" << "" << "1031";
    QTest::newRow("chosen wins") << "1033" << "1025" << "1025";
    QTest::newRow("chosen without installed") << "" << "2052" << "2052";
}

void TestSettingsFiles::languageId()
{
    QFETCH(QString, installed);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    if (!installed.isEmpty())
        writeIni(Platform::programFolder() + "/Language.ini", Core::kSelectLanguageKey, installed, "UTF-8");
    if (!chosen.isEmpty())
        writeIni(Platform::dataLocation() + "/Advance.ini", Core::kSelectLanguageKey, chosen);
    else
        writeIni(Platform::dataLocation() + "/Advance.ini", "Colors/FillColor", "#00ff00");  // file without the key

    QCOMPARE(SettingsFiles::languageId(), expected);
    // Reading writes nothing back.
    QVERIFY(QFileInfo::exists(Platform::programFolder() + "/Language.ini") == !installed.isEmpty());
}

void TestSettingsFiles::langConfig_data()
{
    QTest::addColumn<QString>("softVersion");  // empty: key absent
    QTest::addColumn<QString>("startLogo");
    QTest::addColumn<int>("expectedSoftVersion");
    QTest::addColumn<int>("expectedStartLogo");

    QTest::newRow("missing keys") << "" << "" << 2 << 1;
    QTest::newRow("set") << "3" << "2" << 3 << 2;
    // A key that is present but not numeric gives 0, not the default: "new" yields 0, while a
    // missing key yields 2.
    QTest::newRow("not a number") << "new" << "x" << 0 << 0;
}

void TestSettingsFiles::langConfig()
{
    QFETCH(QString, softVersion);
    QFETCH(QString, startLogo);
    const QString path = Platform::programFolder() + "/Lang/Config.ini";
    QVERIFY(QDir().mkpath(Platform::programFolder() + "/Lang"));
    // Each value is written by its own QSettings object; the second write adds its key to the file
    // and leaves the first in place.
    if (!softVersion.isEmpty())
        writeIni(path, Core::kSoftVersionKey, softVersion);
    if (!startLogo.isEmpty())
        writeIni(path, Core::kStartLogoKey, startLogo);

    QTEST(SettingsFiles::softVersion(), "expectedSoftVersion");
    QTEST(SettingsFiles::startLogo(), "expectedStartLogo");
}

void TestSettingsFiles::installedFilesHoldTheDefaults()
{
    // The build copies Language.ini and Lang/Config.ini into the program folder.
    Platform::setProgramFolder(KtTests::programDir());
    QVERIFY(QFileInfo::exists(KtTests::programDir() + QStringLiteral("/Language.ini")));
    QVERIFY(QFileInfo::exists(KtTests::programDir() + QStringLiteral("/Lang/Config.ini")));
    // A language chosen in Advance.ini would win, but the fresh data location has none, so this
    // reads the installed Language.ini.
    QCOMPARE(SettingsFiles::languageId(), QString(Core::kDefaultLanguageId));
    QCOMPARE(SettingsFiles::softVersion(), Core::kDefaultSoftVersion);
    QCOMPARE(SettingsFiles::startLogo(), Core::kDefaultStartLogo);
}

// Damaged settings files, each read by several readers more than once: every key answers its
// default, nothing is written over them, and each is named once in the log.
void TestSettingsFiles::damagedFilesGiveTheDefaults()
{
    const QString advance = Platform::dataLocation() + "/Advance.ini";
    const QString toolConfig = Platform::dataLocation() + "/ToolConfig.ini";
    const QString option = SettingsFiles::optionSettingsPath();
    // A folder takes the place of ToolConfig.ini, so the path exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(toolConfig));
    QVERIFY(QDir().mkpath(QFileInfo(option).path()));
    // These lines are valid and differ from the defaults on purpose: if the file were read after
    // all, languageId would answer 1025 and the entry limit would be 1,048,576 bytes.
    const QByteArray keys = "[Language]\nSelectLanguage=1025\n[Package]\nMaxEntrySizeMB=1\nLong=";
    {
        QFile file(advance);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(keys);
        // Stretches the last value by 20,971,520 bytes. The syntax stays correct; the size alone
        // is the damage.
        file.write(QByteArray(20 * 1024 * 1024, '7'));
    }
    {
        QFile file(option);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The shortcut line is readable, but the 64 zero bytes after it must make the whole file
        // count as damaged.
        file.write(QByteArray("[Shortcut]\nSave=Alt+Q\n") + QByteArray(64, '\0'));
    }

    // Listens from before the first read, since a file is named only the first time.
    KtTests::CategoryLines log("kt.platform.settings");
    SettingsFiles files;
    // The second round must give the same answers and add no log lines.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(SettingsFiles::languageId(), QString(Core::kDefaultLanguageId));
        const QMap<int, QSettings*>& map = files.settings();
        QVERIFY(map[Core::kAdvanceSettings]->allKeys().isEmpty());
        QVERIFY(map[Core::kToolConfigSettings]->allKeys().isEmpty());
        // The cast comes first so that the product is computed in 64 bits; as int it would
        // overflow from 2048 MB on.
        QCOMPARE(KtPackageLimits::fromSettings().maxEntrySize, qint64(KtDocument::kDefaultMaxEntrySizeMB) * 1024 * 1024);
        // The fallback Alt+C differs from the Alt+Q in the file, so the result shows which of the
        // two was used.
        QCOMPARE(SettingsFiles::readOptionSettings()->value("Shortcut/Save", "Alt+C").toString(), QString("Alt+C"));
    }
    QStringList named;
    // The quotes stop one path from matching inside a longer one. A file named in two lines is
    // listed twice and fails the comparison below.
    for (const QString& line : log.lines())
        for (const QString& path : {advance, toolConfig, option})
            if (line.contains("'" + path + "'"))
                named << path;
    named.sort();
    QStringList expected{advance, toolConfig, option};
    expected.sort();
    QCOMPARE(named, expected);
    // Also rules out a further line that names none of the three files.
    QCOMPARE(log.lines().size(), 3);
    // An unchanged size shows that no reader or closing QSettings object replaced the damaged
    // file.
    QCOMPARE(QFileInfo(advance).size(), qint64(20 * 1024 * 1024 + keys.size()));

    // Mended, a file is read again.
    QVERIFY(QFile::remove(option));
    // The temporary object is destroyed at the end of the statement, which writes the file before
    // the next line reads it.
    QSettings(option, QSettings::IniFormat).setValue("Shortcut/Save", "Alt+Q");
    QCOMPARE(SettingsFiles::readOptionSettings()->value("Shortcut/Save").toString(), QString("Alt+Q"));
    QVERIFY(QFile::remove(advance));
    QSettings(advance, QSettings::IniFormat).setValue(Core::kSelectLanguageKey, "1031");
    // Uses the same SettingsFiles object that reported no keys before, so a file once found
    // damaged must not stay ruled out.
    QCOMPARE(files.settings()[Core::kAdvanceSettings]->value(Core::kSelectLanguageKey).toString(), QString("1031"));
}

KT_TEST(TestSettingsFiles)
#include "TestSettingsFiles.moc"
