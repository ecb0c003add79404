// The device server's settings window and two tool programs (pick-a-student with its settings
// panel, the caption's settings dialog) in each of the languages the settings offer, on a real X
// server: they show texts of that language only. A picture of each goes to the screenshot folder
// (language_<id>_server_<page>.png, language_<id>_pickout.png, language_<id>_caption.png).

#include "LanguageChecks.h"

#include "ServerWindowWorld.h"

#include "hotkey/ServerLanguage.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/SettingsTree.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtSettingWid.h"
#include "ToolPickoutProgram.h"
#include "ToolProcess.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "KtTestSockets.h"
#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

void save(QWidget* widget, const QString& name)
{
    // A check that fails in here ends this function only; the calling test is marked as failed but
    // goes on to collect its texts.
    QVERIFY(QTest::qWaitForWindowExposed(widget, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    // grab() renders the widget itself rather than the screen, so another window on top of it does
    // not get into the picture.
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, name);
}

void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : LanguageChecks::kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

} // namespace

// The two tests reach the language in different ways: the server's window is built in English and
// switched while it is open, whereas the tools' windows are created after the language has been
// set.
class TestProgramLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverShowsItsLanguage_data() { languageRows(); }
    void serverShowsItsLanguage();
    void toolsShowTheirLanguage_data() { languageRows(); }
    void toolsShowTheirLanguage();
};

void TestProgramLanguages::initTestCase()
{
    // A skip in initTestCase skips the tests of the whole class.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_languages_programs_xvfb takes these pictures.");
    installToolPickout();
    // The windows' links go to a port nobody listens on.
    ToolProcess::setLinkPort(KtTests::freeTcpPort());
}

void TestProgramLanguages::serverShowsItsLanguage()
{
    QFETCH(QString, language);
    // Declared first, so it is still there when the settings window below is destroyed.
    ServerWindowWorld world;
    // The server loads its language from where the build puts the translations.
    Platform::setProgramFolder(KtTests::programDir());
    const LanguageChecks::Language check(language, {"SprelServer", "KetloCommon", "Platform"});
    // Started in English as the program starts (main.cpp), then changed to the language as the
    // board's settings change it.
    qApp->setProperty(Server::kCurrentLangIdProperty, QString());
    // Installing does not hand over ownership. The pointer stays with the test and, declared
    // before the window, outlives it.
    const std::unique_ptr<QTranslator> english = ServerLanguage::loadTranslator(QStringLiteral("1033"));
    QVERIFY(english);
    QCoreApplication::installTranslator(english.get());
    ServerLanguage::applyLanguage(*qApp, QStringLiteral("1033"));
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    // onChangeLanguage takes no argument, so the new language has to be in the options before it
    // is called. The window already exists by then, which makes this a test of changing its texts
    // in place.
    world.writeOption(QStringLiteral("[LanguageHWR]\nServerLan=%1\n").arg(language).toUtf8());
    controller.onChangeLanguage();
    // For 1025 this shows that the change has arrived, since the window started left to right; for
    // the other languages the direction must simply stay.
    QCOMPARE(controller.layoutDirection(), language == QLatin1String("1025") ? Qt::RightToLeft : Qt::LeftToRight);

    QStringList foreign;
    const QPair<int, const char*> pages[] = {{CPT_Tavro_Board, "pens"},
                                             {CPT_Tavro_Hardware, "receiver"},
                                             {CPT_IWBHotkeySettings, "hotkeys"},
                                             {CPT_IWBDevCali, "calibration"}};
    // Each page is selected before its texts are read, because shownTexts passes over hidden
    // widgets and so sees nothing of a page in the background.
    for (const auto& [id, name] : pages) {
        QTreeWidgetItem* item = treeNode(controller.configTree(), id);
        QVERIFY(item);
        // The slot is called directly, in place of a mouse press on the item's first column.
        controller.on_configTreeWidget_itemPressed(item, 0);
        save(&controller, QStringLiteral("language_%1_server_%2.png").arg(language, QLatin1String(name)));
        for (const QString& text : check.foreignTexts(LanguageChecks::shownTexts()))
            foreign.append(QLatin1String(name) + QStringLiteral(": ") + text);
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("Texts of another language under %1:\n").arg(language)
                                           + foreign.join(QLatin1Char('\n'))));
}

void TestProgramLanguages::toolsShowTheirLanguage()
{
    QFETCH(QString, language);
    // Both tools' translations are installed together. Qt asks the one installed last first, so
    // the caption's answers before the other where both hold the same text in the same context.
    QTranslator pickout;
    QTranslator caption;
    QVERIFY(LanguageChecks::installBuiltTranslation(pickout, QStringLiteral("ToolPickout"), language));
    QVERIFY(LanguageChecks::installBuiltTranslation(caption, QStringLiteral("ToolSubtitle"), language));
    LanguageChecks::applyDirection(language);
    // The tools' own direction setting has to agree with the layout direction set just before.
    ToolProcess::setRightToLeft(language == QLatin1String("1025"));
    // The windows live in inner blocks and are gone when this runs; the translators, declared
    // earlier, still exist. Later tests then start left to right again.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&pickout);
        QCoreApplication::removeTranslator(&caption);
        LanguageChecks::applyDirection(QStringLiteral("1033"));
        ToolProcess::setRightToLeft(false);
    });
    QStringList foreign;
    auto look = [&](QWidget* window, const QString& name, const QStringList& domains) {
        save(window, QStringLiteral("language_%1_%2.png").arg(language, name));
        // A Language is built for each window because the domains differ: a source text known only
        // to the caption's files is not held against the other tool.
        for (const QString& text : LanguageChecks::Language(language, domains).foreignTexts(LanguageChecks::shownTexts()))
            foreign.append(name + QStringLiteral(": ") + text);
    };

    {
        // The block destroys this window before the caption's dialog opens; otherwise its texts
        // would be read again and checked against the wrong domains.
        KtChosePeople window;
        window.placeOnCursorScreen();
        window.show();
        // Shown as well, so that shownTexts finds the panel's texts visible.
        window.settingsPanel()->show();
        look(&window, QStringLiteral("pickout"), {"ToolPickout", "TSCommon", "KetloCommon", "Platform"});
    }
    {
        KtSettingWid settings;
        settings.show();
        look(&settings, QStringLiteral("caption"), {"ToolSubtitle", "TSCommon", "KetloCommon", "Platform"});
    }
    // The prefix of each finding, "pickout" or "caption", tells which tool showed the text.
    QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("Texts of another language under %1:\n").arg(language)
                                           + foreign.join(QLatin1Char('\n'))));
}

KT_TEST(TestProgramLanguages)

#include "TestProgramLanguages.moc"
