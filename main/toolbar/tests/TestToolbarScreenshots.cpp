// Pictures of the toolbars for a person to look at, taken from the screen of a real X server
// (the test_toolbar_screens entry starts Xvfb at 1920 x 1080): the centre toolbar docked at the
// bottom and at the left, with the tips on and off, and the left toolbar light and dark; the tool
// panel's two views, the custom toolbar editor, its picture dialog and the application launcher.

#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "toolbar/customtools/KtUploadHead.h"
#include "tools/KtToolAddAplication.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolsWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "platform/FakeShellLinks.h"
#include "platform/Folders.h"

#include "KtGuiWidget/KtLineEdit.h"

#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

// QtTest runs the two slots in the order they are declared. Each builds its own style guard and
// main window world, so neither relies on what the other left behind. The pictures are not
// compared with anything; the checks cover only the exposed windows, the dark icons and the files
// created for the launcher.
class TestToolbarScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void toolbars();
    void toolPanelEditorAndLauncher();
};

namespace {

// The widget with a margin of the board around it, from the screen.
void shoot(const QWidget* widget, const QString& name)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The widget's rectangle is moved to screen coordinates, grown by 40 pixels on each side, then
    // cut to the screen, so a toolbar on an edge asks for no pixels outside it. A widget of 80 x
    // 400 at (0, 300) gives (-40, 260) with 160 x 480, and after the cut (0, 260) with 120 x 480.
    shootScreenArea(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).adjusted(-40, -40, 40, 40) & screen, name);
}

// The program's style sheet and a recording tool manager for the life of a test.
struct StyledProgram
{
    // Both tests declare this guard before their world, so it is destroyed after it: the window
    // goes away while the tools still exist and the style sheet is still set.
    StyledProgram() { Startup::applyStyleSheet(); }
    // The style sheet belongs to the whole application, so it is cleared here to keep it out of
    // tests that run later in the same process.
    ~StyledProgram() { qApp->setStyleSheet(QString()); }
    RecordingTools tools;
};

} // namespace

void TestToolbarScreenshots::toolbars()
{
    // The skip returns from the slot before any window or setting is made.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_toolbar_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const StyledProgram styled;
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    KtToolWidgetCenter* centre = world.window->getToolWidgetCenter();
    KtToolsWidget* container = world.window->getToolsWidget();
    // A light grey page shows the captions in black.
    container->updateToolbarColors(QColor(200, 200, 200));
    // Two tip modes times two docks give four pictures, from centre_toolbar_bottom_tips_off.png to
    // centre_toolbar_left_tips_on.png.
    for (bool tips : {false, true}) {
        container->setToolTipMode(tips);
        const QString state = tips ? QStringLiteral("tips_on") : QStringLiteral("tips_off");
        for (int dock : {int(CenterToolBottom), int(CenterToolLeft)}) {
            centre->setDockPosition(dock);
            const QString edge = dock == CenterToolBottom ? QStringLiteral("bottom") : QStringLiteral("left");
            shoot(centre, QStringLiteral("centre_toolbar_%1_%2.png").arg(edge, state));
        }
    }
    // The loop ends with the centre toolbar docked at the left, so it goes back to the bottom
    // before the left toolbar is taken.
    centre->setDockPosition(CenterToolBottom);
    KtToolWidgetLeft* left = world.window->getToolWidgetLeft();
    shoot(left, QStringLiteral("left_toolbar_light.png"));
    QTest::mouseClick(left->button(KtToolWidgetLeft::Tools)->getToolButton(), Qt::LeftButton);
    // Proves that the click on the tools button switched the icons; without it the second picture
    // could show the light state under the dark name.
    QVERIFY(left->hasDarkIcons());
    shoot(left, QStringLiteral("left_toolbar_dark.png"));
}

void TestToolbarScreenshots::toolPanelEditorAndLauncher()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_toolbar_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const StyledProgram styled;
    Platform::FakeShellLinks links;
    MainWindowWorld world(screen);
    QSettings& config = *world.toolConfig;
    // The settings are filled before the window starts, so that it can find them on start. The
    // count must match the list below, whose keys run from 1: Standard/Tool1 is Select and
    // Standard/Tool9 is Redo.
    config.setValue("Standard/ToolCnt", 9);
    const QStringList standard{"Select", "Pens", "Eraser", "Shapes", "Roaming", "Editor", "Capture", "Undo", "Redo"};
    for (int i = 0; i < standard.size(); ++i)
        config.setValue(QString("Standard/Tool%1").arg(i + 1), standard.at(i));
    const QStringList names{"Geometry", "Maths", "Physics", "Reading"};
    config.setValue("Custom/CustomCnt", QString::number(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        // A set is stored in two places joined by its name: Custom/Custom2 holds Maths, and the
        // group Maths holds the title, picture and tools. The numbers start at 1 here too.
        config.setValue(QString("Custom/Custom%1").arg(i + 1), names.at(i));
        config.setValue(names.at(i) + "/title", names.at(i));
        config.setValue(names.at(i) + "/image", ":/svg/images/svg/toolmode/custom.svg");
        config.setValue(names.at(i) + "/ToolCnt", 3);
        config.setValue(names.at(i) + "/Tool1", "Select");
        config.setValue(names.at(i) + "/Tool2", "Ruler");
        config.setValue(names.at(i) + "/Tool3", "Protractor");
    }
    // QSettings writes its changes with a delay; this pushes them out before the window starts.
    config.sync();
    world.start();
    world.showAt(screen);

    KtToolsFormWidget* panel = world.window->getToolsFormWidget();
    world.window->relayoutSidePanels(false);
    world.window->showSecondWidget(MainWindow::PopupToolsPanel, false);
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get(), KtTests::kWaitMs));
    shoot(panel, QStringLiteral("tool_panel_tools.png"));
    panel->on_customtoolbar_slot();
    shoot(panel, QStringLiteral("tool_panel_sets.png"));
    panel->on_editmode_slot();
    shoot(panel, QStringLiteral("tool_panel_sets_editing.png"));
    panel->on_editmode_slot();
    // The panel is closed so that it does not stand in the picture of the editor.
    world.window->showSecondWidget(MainWindow::PopupCloseAll, false);

    KtCustomToolsSetting* editor = world.window->getCustomToolsSetting();
    // Maths is the second of the sets written to the settings above.
    editor->prepare(CustomToolChanged, "Maths");
    // Half the editor's size is taken off the screen's centre to get its top left corner: on 1920
    // x 1080 the centre is (959, 539), so an editor of 800 x 600 would go to (559, 239).
    editor->move(screen.center() - QPoint(editor->width() / 2, editor->height() / 2));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor, KtTests::kWaitMs));
    shoot(editor, QStringLiteral("custom_toolbar_editor.png"));
    editor->hide();

    // A picture with something to cut: a gradient with a disc.
    QPixmap picture(1200, 900);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 1200, 900);
    sky.setColorAt(0, QColor(40, 120, 210));
    sky.setColorAt(1, QColor(250, 200, 90));
    // A new pixmap of a given size holds undefined pixels, so the gradient has to cover all of it
    // before the disc is drawn.
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(230, 60, 50));
    painter.drawEllipse(QPoint(600, 450), 160, 160);
    // The painter must let go of the pixmap before the dialog is given it.
    painter.end();
    KtUploadHead* crop = editor->pictureDialog();
    crop->setPixmap(picture);
    crop->show();
    QVERIFY(QTest::qWaitForWindowExposed(crop, KtTests::kWaitMs));
    shoot(crop, QStringLiteral("custom_toolbar_picture.png"));
    crop->hide();

    const QString folder = Platform::dataLocation() + "/ApplicationLink/";
    for (const char* name : {"Calculator.desktop", "notes.pdf", "Lesson 3.KTF", "world-map.png", "Timetable.ods"}) {
        QFile file(world.dir.filePath(name));
        // Opening for writing creates an empty file, so each link points to a file that exists; it
        // closes at the end of the loop step.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The links are entered before the launcher is built. A key is the folder, the full file
        // name and .lnk, such as Calculator.desktop.lnk, and its value is the file in the world's
        // directory.
        links.links.insert(folder + name + ".lnk", file.fileName());
    }
    // Declared after the world, so it is destroyed first, while the main window still exists.
    KtToolAddAplication launcher(world.window.get());
    launcher.moveToScreenUnderCursor();
    launcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher, KtTests::kWaitMs));
    shoot(&launcher, QStringLiteral("application_launcher.png"));
}

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
KT_TEST(TestToolbarScreenshots)
#include "TestToolbarScreenshots.moc"
