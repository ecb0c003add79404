// The board in each of the languages the settings offer, on a real X server: the main window, its
// menu, its popups and the settings dialog show texts of that language only. A picture of each
// (language_<id>_<what>.png) goes to the screenshot folder for a person to look at.

#include "LanguageChecks.h"

#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "core/ProgramFlags.h"
#include "core/Startup.h"
#include "core/StartupLanguage.h"
#include "ktoptionswidget/KtOptionsWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

namespace {

// The domains the board's translation is made of (translations/CMakeLists.txt).
const QStringList kBoardDomains{"Board", "Canvas", "KtGuiWidget", "KetloCommon", "Platform"};

} // namespace

// Each language is one row and goes through the same steps: the application is put into the
// language, the board is opened, its windows are looked at one after another, and the verdict
// comes at the end.
class TestBoardLanguages : public QObject
{
    Q_OBJECT

private slots:
    void boardShowsItsLanguage_data();
    void boardShowsItsLanguage();
};

void TestBoardLanguages::boardShowsItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : LanguageChecks::kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestBoardLanguages::boardShowsItsLanguage()
{
    QFETCH(QString, language);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_languages_board_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // As the program starts in the language: its translation, the toolkit's, the direction.
    QTranslator program;
    QTranslator toolkit;
    // The board's translation file has no name in front of the id, hence the empty name: "1045"
    // loads Lang/1045.qm.
    QVERIFY(LanguageChecks::installBuiltTranslation(program, QString(), language));
    // Only the program's own translation is required; without a toolkit file the test goes on.
    if (toolkit.load(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_")
                     + StartupLanguage::localeName(language)))
        QCoreApplication::installTranslator(&toolkit);
    LanguageChecks::applyDirection(language);
    // The flag repeats what applyDirection has just set, and the two must agree. All of this
    // precedes the main window, which is then created in the language.
    rightToLeftFlag = language == QLatin1String(Core::kRightToLeftLanguageId);
    qApp->setProperty(Core::kCurrentLangIdProperty, language);
    Startup::retranslateSharedTexts();
    Startup::applyStyleSheet();
    // These settings belong to the whole process and would leak into the next row. The guard is
    // declared after the translators and before the world, so it runs once the window is gone and
    // while the translators still exist.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&toolkit);
        LanguageChecks::applyDirection(QStringLiteral("1033"));
        rightToLeftFlag = false;
        qApp->setProperty(Core::kCurrentLangIdProperty, QStringLiteral("1033"));
        Startup::retranslateSharedTexts();
        qApp->setStyleSheet(QString());
    });

    const LanguageChecks::Language check(language, kBoardDomains);
    // Declared before the world, so it outlives it.
    RecordingTools tools;
    MainWindowWorld world(screen, QStringLiteral("[Language]\nSelectLanguage=%1\n").arg(language).toUtf8());
    world.start();
    world.showAt(screen);
    QStringList foreign;
    // Each finding is prefixed with the window it was seen in, for example "pens: Save: not
    // translated".
    auto look = [&](const QString& what) {
        shootScreenArea(screen, QStringLiteral("language_%1_%2.png").arg(language, what));
        for (const QString& text : check.foreignTexts(LanguageChecks::shownTexts()))
            foreign.append(what + QStringLiteral(": ") + text);
    };
    look(QStringLiteral("board"));

    const QPair<int, const char*> popups[] = {
        {MainWindow::PopupMenuPanel, "menu"},          {MainWindow::PopupPens, "pens"},
        {MainWindow::PopupShapes, "shapes"},           {MainWindow::PopupEraser, "eraser"},
        {MainWindow::PopupToolsPanel, "tools"},        {MainWindow::PopupResourcePanel, "resources"},
        {MainWindow::PopupPageNavigator, "pages"},     {MainWindow::PopupPageProperty, "page_property"}};
    for (const auto& [popup, name] : popups) {
        world.window->showSecondWidget(popup, false);
        look(QLatin1String(name));
        // shownTexts reads every visible window, so a popup left open would be reported under the
        // next one's name.
        world.window->showSecondWidget(MainWindow::PopupCloseAll, false);
    }

    KtOptionsWidget* options = world.window->getOptionsWidget();
    QVERIFY(options);
    // rect().center() is half the dialog's size, so the difference is its top left corner: an
    // 800x600 dialog on a 1920x1080 screen at the origin goes to (959, 539) - (399, 299) = (560,
    // 240).
    options->move(screen.center() - options->rect().center());
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options, KtTests::kWaitMs));
    look(QStringLiteral("settings"));
    options->hide();

    // Checked once, after all windows, so that a single run lists every finding for the language.
    QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("Texts of another language under %1:\n").arg(language)
                                           + foreign.join(QLatin1Char('\n'))));
}

KT_TEST(TestBoardLanguages)

#include "TestBoardLanguages.moc"
