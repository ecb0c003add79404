// The language of a start: which id, which translations, which direction, and the shared texts
// translated afterwards.
#include "core/CoreConstants.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "core/Startup.h"
#include "core/StartupLanguage.h"

#include "KtGuiWidget/KtMultiGuiLanguage.h"
#include "canvas/MultiLanguage.h"
#include "platform/Folders.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Drives StartupLanguage against a temporary program and data folder, one row at a time. The
// language lives in process-wide state (a flag, properties of the application, the layout
// direction, shared strings), so every row has to be undone before the next one starts.
class TestStartupLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void language_data();
    void language();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
};

// The override takes its path from the temporary folder, so the folder has to exist first.
void TestStartupLanguage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->path());
}

// By now the StartupLanguage of the test has left its block, so fetching the shared texts again
// gives their source strings.
void TestStartupLanguage::cleanup()
{
    // Back to English, left to right, for the tests that follow.
    Startup::retranslateSharedTexts();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    rightToLeftFlag = false;
    // Setting an invalid QVariant removes a dynamic property, so a value left by one row cannot
    // satisfy the checks of the next.
    qApp->setProperty(Core::kCurrentLangIdProperty, QVariant());
    qApp->setProperty(Core::kDirectionProperty, QVariant());
    // The override is dropped before the directory it points into is deleted.
    m_folders.reset();
    m_dir.reset();
}

// The first three columns are the files a row sets up; the others are what must come out.
void TestStartupLanguage::language_data()
{
    QTest::addColumn<QString>("installed");      // Language.ini; empty: no file
    QTest::addColumn<QString>("chosen");         // Advance.ini; empty: no file
    QTest::addColumn<QStringList>("langFiles");  // in the program's Lang folder
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("programFile");    // relative to the test folder; empty: none
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("typeTextHere");

    QTest::newRow("no settings: 1033, left to right, English")
        << "" << "" << QStringList{} << "1033" << false << "" << "" << "Type Text Here";
    QTest::newRow("1031 with both translations in Lang")
        << "1031" << "" << QStringList{"1031.qm", "qt_1031.qm"} << "1031" << false << "program/Lang/1031.qm"
        << "program/Lang/qt_1031.qm" << "Hier Text eingeben";
    // With no qt_1031.qm in Lang, the toolkit's file comes from the folder handed to the
    // constructor, under its locale name: 1031 leads to qt_de.qm.
    QTest::newRow("1031, the toolkit's translation found by its locale")
        << "1031" << "" << QStringList{"1031.qm"} << "1031" << false << "program/Lang/1031.qm" << "qt/qt_de.qm"
        << "Hier Text eingeben";
    // The two settings disagree, which shows that Advance.ini wins. No translation exists for 1025
    // here, so the texts stay English while the direction still turns: it follows the id, not a
    // loaded file.
    QTest::newRow("1025 in Advance.ini over 1033 in Language.ini: right to left")
        << "1033" << "1025" << QStringList{} << "1025" << true << "" << "" << "Type Text Here";
}

void TestStartupLanguage::language()
{
    QFETCH(QString, installed);
    QFETCH(QString, chosen);
    QFETCH(QStringList, langFiles);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, programFile);
    QFETCH(QString, qtFile);

    if (!installed.isEmpty()) {
        // QSettings writes its changes at the latest when it is destroyed, so the narrow scope
        // puts the file on disk before the language is read.
        QSettings file(Platform::programFolder() + Core::kLanguageFile, QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        file.setValue(Core::kSelectLanguageKey, installed);
    }
    if (!chosen.isEmpty())
        QSettings(Platform::dataLocation() + Core::kAdvanceFile, QSettings::IniFormat)
            .setValue(Core::kSelectLanguageKey, chosen);
    const QDir root(m_dir->path());
    QVERIFY(root.mkpath("program/Lang") && root.mkpath("qt"));
    for (const QString& name : langFiles) {
        // The prefix picks the source: "qt_1031.qm" becomes a copy of qt_de.qm, "1031.qm" a copy
        // of program_de.qm.
        const QString source = QStringLiteral(KT_TEST_QM_DIR) + (name.startsWith("qt_") ? "/qt_de.qm" : "/program_de.qm");
        QVERIFY(QFile::copy(source, Platform::programFolder() + "/Lang/" + name));
    }
    // The toolkit's German file is present in every row. Rows that expect no toolkit translation
    // thus also prove that it is not picked up for another language, and the row with both files
    // in Lang proves that Lang comes first.
    QVERIFY(QFile::copy(QStringLiteral(KT_TEST_QM_DIR "/qt_de.qm"), root.filePath("qt/qt_de.qm")));

    {
        // The block bounds the life of the translators. The shared texts must be fetched inside
        // it, while the translators are still installed.
        const StartupLanguage language(root.filePath("qt"));
        Startup::retranslateSharedTexts();

        QTEST(language.languageId(), "id");
        QTEST(qApp->property(Core::kCurrentLangIdProperty).toString(), "id");
        QCOMPARE(rightToLeftFlag, rightToLeft);
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(qApp->property(Core::kDirectionProperty).toInt(), rightToLeft ? 1 : 0);
        QCOMPARE(language.programTranslation(), programFile.isEmpty() ? QString() : root.filePath(programFile));
        QCOMPARE(language.qtTranslation(), qtFile.isEmpty() ? QString() : root.filePath(qtFile));
        // A path alone would only show that the file was found; a translated "Cancel" shows that
        // the toolkit's translation is really in use.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtFile.isEmpty() ? "Cancel" : "Abbrechen");
        QTEST(MultiLanguage::strTypeTextHere, "typeTextHere");
        QCOMPARE(KtMultiGuiLanguage::m_Yes, programFile.isEmpty() ? "Yes" : "Ja");
    }
    // The translators leave with the object.
    QCOMPARE(QCoreApplication::translate("QObject", "Type Text Here"), QString("Type Text Here"));
}

KT_TEST(TestStartupLanguage)
#include "TestStartupLanguage.moc"
