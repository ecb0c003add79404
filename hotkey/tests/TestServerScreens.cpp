// Pictures of the server's windows for a person to look at, on a real X server: the settings
// window at two screen sizes, with the "Virtual Mouse" branch shown and right to left, the pen
// function pages with both tabs (the board page at both sizes, the presentation page with its
// palette open), the tray menu, the About box and the desktop logo (which only this test shows),
// and the window base with a sample page of the base's widgets and the waiting overlay.

#include "ServerWindowWorld.h"

#include "hotkey/gui/AboutWidget.h"
#include "hotkey/gui/DesktopLogoWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/PenColorRow.h"
#include "hotkey/gui/PenImageWidget.h"
#include "hotkey/gui/TavroPptWidget.h"
#include "hotkey/UIBase/BaseWidget.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/MyTreeWidget.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/UIBase/WaitingWidget.h"

#include "KtTestRegistry.h"
#include "platform/ScreenshotFolder.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The widget as it draws itself, once it is shown and painted.
void save(QWidget* widget, const QString& name)
{
    // A check that fails here marks the test as failed but returns only from this helper, so the
    // calling test goes on to its next step.
    QVERIFY(QTest::qWaitForWindowExposed(widget, 10000));
    // grab() has the widget paint itself and its children into a pixmap, so other windows lying
    // over it on the screen do not get into the picture.
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    // The picture is measured in device pixels and the widget in logical ones, so this also
    // demands a device pixel ratio of 1.
    QVERIFY(picture.width() == widget->width() && picture.height() == widget->height());
    Platform::saveScreenshot(picture, name);
}

// The event is delivered synchronously and past the window system, so the caller can check the
// effect on the next line. The point (1, 1) is in the widget's own coordinates.
void doubleClickCorner(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The window base with a sample page: the tree with a highlighted row, buttons in their three
// looks, switches, a colour list with its add button, and the pen picture.
struct SamplePage
{
    // The window is a plain member and the other widgets hang below it as Qt children. The two
    // pointers are therefore only for access: nothing here deletes them, and they are valid as
    // long as the window lives.
    BaseWidget window;
    MyTreeWidget* tree;
    QWidget* page;

    SamplePage()
    {
        window.resize(1024, 600);
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 28, 28);
        outer->addLayout(window.titleLayout());
        auto* row = new QHBoxLayout;
        outer->addLayout(row);
        tree = new MyTreeWidget(&window);
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        // Without indentation the child rows start at the same left edge as their groups.
        tree->setIndentation(0);
        tree->setFixedWidth(260);
        row->addWidget(tree);
        for (const char* group : {"Tavro", "Pentray"}) {
            auto* item = new QTreeWidgetItem(QStringList{QLatin1String(group)});
            tree->addTopLevelItem(item);
            item->setSizeHint(0, QSize(245, 40));
            tree->setItemWidgetStyle(item, 0, QStringLiteral(":/res/Settings/TavroConfig.svg"), true);
            for (const char* child : {"Sprel Pro", "Hardware"}) {
                // This local name hides the member of the same name, which is not set until the
                // tree is filled.
                auto* page = new QTreeWidgetItem(item, QStringList{QLatin1String(child)});
                page->setSizeHint(0, QSize(200, 32));
                tree->setItemWidgetStyle(page, 0, QString(), false);
            }
            item->setExpanded(true);
        }
        // Calling the handler directly stands in for the pointer: it enters the second child of
        // the first group, "Hardware", without a real mouse being moved.
        tree->onItemEntered(tree->topLevelItem(0)->child(1), 0);

        page = new QWidget(&window);
        // The tree has a fixed width of 260, so the stretch of 1 gives this widget the rest of the
        // row. It has no layout of its own: the parts below are placed by fixed coordinates.
        row->addWidget(page, 1);
        auto* pen = new PenImageWidget(page);
        pen->setGeometry(0, 0, 340, 340);
        pen->setImage(QStringLiteral(":/res/Settings/TavroA__8Lines.svg"));
        for (int i = 0; i < 3; ++i) {
            auto* control = new SwitchControl(page);
            // The switches come at y 60, 90 and 120, and the middle one is off, so that both
            // states are in one picture.
            control->setGeometry(360, 60 + 30 * i, 45, 20);
            control->setChecked(i != 1);
        }
        const char* colours[] = {"#000000", "#ff0000", "#00a000", "#0000ff"};
        auto* colourList = new QWidget(page);
        colourList->setGeometry(360, 170, 300, 40);
        auto* colourRow = new QHBoxLayout(colourList);
        colourRow->setSpacing(1);
        // Four swatches take the colours of the array, and the fifth, index 4, becomes the add
        // button. The bound below keeps that fifth round from reading past the array.
        for (int i = 0; i < 5; ++i) {
            auto* swatch = new QWidgetwithDelete(colourList);
            swatch->setFixedSize(45, 28);
            if (i < 4)
                swatch->color = QColor(QLatin1String(colours[i]));
            swatch->isAddButton = i == 4;
            colourRow->addWidget(swatch);
        }
        // The buttons start at x 360, 460 and 560, each 90 wide, which leaves gaps of 10.
        int x = 360;
        for (const char* text : {"Save", "&Apply", "Reset"}) {
            auto* button = new QPushButton(QLatin1String(text), page);
            button->setGeometry(x, 240, 90, 30);
            x += 100;
        }
        // This has to come after the buttons are made: a button added later gets no filter, and so
        // not this look, until the next call.
        MySubClassButtonsHelper::instance()->subclassButtons(page);
    }
};

} // namespace

// Each test makes its ServerWindowWorld before any window, so the windows are destroyed first and
// the world outlasts them. The checks cover the state that leads up to a picture; the pictures are
// saved, not compared with stored ones.
class TestServerScreens : public QObject
{
    Q_OBJECT

private slots:
    void settingsWindow_data();
    void settingsWindow();
    void rightToLeft();
    void devicePages_data();
    void devicePages();
    void penPages_data();
    void penPages();
    void presentationPalette();
    void trayMenuAboutAndLogo();
    void windowBaseAndOverlay();
};

void TestServerScreens::settingsWindow_data()
{
    // The column's name and type must match the QFETCH in the test, which looks the value up by
    // that name.
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestServerScreens::settingsWindow()
{
    QFETCH(QSize, screen);
    ServerWindowWorld world(screen);
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    // On its first page.
    QCOMPARE(controller.pageStack()->currentWidget(), controller.page(CPT_Tavro_Board));
    // The size goes into the file name, as in server_settings_1920x1080.png, so that the second
    // row does not overwrite the pictures of the first.
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    save(&controller, QStringLiteral("server_settings_%1.png").arg(size));
    doubleClickCorner(&controller);
    // Without this check, a double click that had no effect would save the first view again under
    // the second name.
    QVERIFY(!controller.isVirtualMouseHidden());
    save(&controller, QStringLiteral("server_settings_%1_virtual_mouse.png").arg(size));
}

void TestServerScreens::rightToLeft()
{
    ServerWindowWorld world;
    world.installEnglish();
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    // The option is written only after the window is up, so the switch to 1025, Arabic, has to
    // come through onChangeLanguage() and not through the window's construction.
    world.writeOption("[LanguageHWR]\nServerLan=1025\n");
    controller.onChangeLanguage();
    QCOMPARE(controller.layoutDirection(), Qt::RightToLeft);
    save(&controller, QStringLiteral("server_settings_right_to_left.png"));
}

void TestServerScreens::devicePages_data()
{
    // The rows cast the page constants to int because a value must have exactly its column's type.
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("name");
    QTest::newRow("pen receiver, none plugged") << int(CPT_Tavro_Hardware) << "server_settings_pen_receiver_no_device.png";
    QTest::newRow("hotkey page and its shortcut table")
        << int(CPT_IWBHotkeySettings) << "server_settings_hotkey_page.png";
    QTest::newRow("calibration, no touch frame") << int(CPT_IWBDevCali) << "server_settings_calibration_no_device.png";
}

// The device pages in the window with no device plugged: each says what to plug in.
void TestServerScreens::devicePages()
{
    QFETCH(int, node);
    QFETCH(QString, name);
    ServerWindowWorld world;
    const EnglishTranslation english;
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    // As a click presses it: the row highlighted too.
    emit controller.configTree()->itemPressed(treeNode(controller.configTree(), node), 0);
    QWidget* page = controller.page(node);
    QVERIFY(page);
    // This proves that the signal reached the window and changed the page; otherwise the picture
    // could show the wrong page under this name.
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    save(&controller, name);
}

void TestServerScreens::penPages_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("screen");
    // The name is only a part of the file name here. With the tab and the screen size this row
    // gives server_pen_board_A_1920x1080.png and its B twin, and the size keeps the last row's
    // pictures apart from them.
    QTest::newRow("board") << int(CPT_Tavro_Board) << "board" << QSize(1920, 1080);
    QTest::newRow("presentation") << int(CPT_Tavro_PPT) << "presentation" << QSize(1920, 1080);
    QTest::newRow("camera") << int(CPT_Tavro_Camera) << "camera" << QSize(1920, 1080);
    QTest::newRow("board 3840x2160") << int(CPT_Tavro_Board) << "board" << QSize(3840, 2160);
}

// The settings window showing the page, pen A's tab and then pen B's.
void TestServerScreens::penPages()
{
    QFETCH(int, node);
    QFETCH(QString, name);
    QFETCH(QSize, screen);
    ServerWindowWorld world(screen);
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    // The window's slot is called directly here, while devicePages() emits the tree's signal.
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), node), 0);
    QWidget* page = controller.page(node);
    QVERIFY(page);
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    // A page may be the tab widget itself or only contain one. findChild() searches below the page
    // and never returns the page, so the cast has to be tried first.
    auto* tabs = qobject_cast<QTabWidget*>(page);
    if (!tabs)
        tabs = page->findChild<QTabWidget*>();
    QVERIFY(tabs);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        save(&controller, QStringLiteral("server_pen_%1_%2_%3.png").arg(name, QLatin1String(tab == 0 ? "A" : "B"), size));
    }
}

// The presentation page with the palette opened at pen A's second colour, as the screen shows it.
void TestServerScreens::presentationPalette()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_Tavro_PPT), 0);
    auto* page = qobject_cast<TavroPptWidget*>(controller.page(CPT_Tavro_PPT));
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(&controller, 10000));
    // value(1) gives null when the row has fewer than two swatches, so a short list fails the next
    // check instead of being read out of range.
    QWidgetwithDelete* red = page->colorRow(0)->swatches().value(1);
    QVERIFY(red);
    // The swatch opens the palette as it is pressed.
    QTest::mousePress(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() / 2));
    // The pointer is tested first because the condition is evaluated again and again, possibly
    // before there is a palette.
    QTRY_VERIFY_WITH_TIMEOUT(page->colorPopup() && page->colorPopup()->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(page->colorPopup(), 10000));
    // The palette is a window of its own, which a grab of the settings window would miss. So the
    // screen itself is copied, over the rectangle that holds both frames, cut to the screen's
    // edges.
    const QRect area = controller.frameGeometry().united(page->colorPopup()->frameGeometry())
                           .intersected(QGuiApplication::primaryScreen()->geometry());
    // Each call copies the screen afresh, which lets the wait below see the palette change.
    const auto grab = [&area] {
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    // The popup draws once it is exposed: the grab once the red button shows its checked frame.
    const QPoint checked = page->colorPopup()->findChild<QPushButton*>(QStringLiteral("ColorButton1"))
                               ->mapToGlobal(QPoint(1, 1)) - area.topLeft();
    // The point was turned from screen to picture coordinates: with the area at (100, 50), a
    // screen point (400, 300) is pixel (300, 250) of the grab.
    QTRY_VERIFY_WITH_TIMEOUT(grab().pixelColor(checked) == QColor(Qt::black), 10000);
    const QImage picture = grab();
    Platform::saveScreenshot(picture, QStringLiteral("server_pen_presentation_palette.png"));
    page->colorPopup()->hide();
}

void TestServerScreens::trayMenuAboutAndLogo()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    QMenu* menu = controller.trayMenu();
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu->popup(QPoint(1500, 800));
    save(menu, QStringLiteral("server_tray_menu.png"));
    menu->hide();

    AboutWidget about;
    about.show();
    save(&about, QStringLiteral("server_about.png"));
    about.close();

    DesktopLogoWidget* logo = controller.desktopLogo();
    logo->show();
    save(logo, QStringLiteral("server_desktop_logo.png"));
    logo->hide();
}

void TestServerScreens::windowBaseAndOverlay()
{
    ServerWindowWorld world;
    SamplePage sample;
    sample.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sample.window, 10000));
    // Only the page is searched, and the buttons come in the order they were made: Save, Apply,
    // Reset. The count is checked before they are used by index.
    const QList<QPushButton*> buttons = sample.page->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 3);
    QEvent enter(QEvent::Enter);
    // The three looks in one picture: Save stays at rest, Apply gets the hover look from this
    // event, and Reset is disabled.
    QCoreApplication::sendEvent(buttons[1], &enter);
    buttons[2]->setEnabled(false);
    save(&sample.window, QStringLiteral("server_window_base.png"));

    auto* overlay = new WaitingWidget(sample.page, &sample.window);
    overlay->setWindowFlags(Qt::FramelessWindowHint);
    sample.window.installEventFilter(overlay);
    // The page is a direct child of the window, so its geometry is in window coordinates. The
    // overlay covers the page and leaves the tree and title bar free.
    overlay->setGeometry(sample.page->geometry());
    overlay->show();
    // A frame number above 0 means that the animation has moved past its first frame, so it is
    // running when the picture is taken.
    QTRY_VERIFY_WITH_TIMEOUT(overlay->movie() && overlay->movie()->currentFrameNumber() > 0, 10000);
    save(&sample.window, QStringLiteral("server_waiting_overlay.png"));
}

KT_TEST(TestServerScreens)
#include "TestServerScreens.moc"
