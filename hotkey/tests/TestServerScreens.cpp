// Pictures of the server's windows for a person to look at, on a real X server: the settings
// window at two screen sizes, with the "Virtual Mouse" branch shown and right to left, the tray
// menu, the About box and the desktop logo (which only this test shows).

#include "ServerWindowWorld.h"

#include "hotkey/gui/AboutWidget.h"
#include "hotkey/gui/DesktopLogoWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestRegistry.h"
#include "platform/ScreenshotFolder.h"

#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {

// The widget as it draws itself, once it is shown and painted.
void save(QWidget* widget, const QString& name)
{
    QVERIFY(QTest::qWaitForWindowExposed(widget, 10000));
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() == widget->width() && picture.height() == widget->height());
    Platform::saveScreenshot(picture, name);
}

void doubleClickCorner(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestServerScreens : public QObject
{
    Q_OBJECT

private slots:
    void settingsWindow_data();
    void settingsWindow();
    void rightToLeft();
    void trayMenuAboutAndLogo();
};

void TestServerScreens::settingsWindow_data()
{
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
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    save(&controller, QStringLiteral("server_settings_%1.png").arg(size));
    doubleClickCorner(&controller);
    QVERIFY(!controller.isVirtualMouseHidden());
    save(&controller, QStringLiteral("server_settings_%1_virtual_mouse.png").arg(size));
}

void TestServerScreens::rightToLeft()
{
    ServerWindowWorld world;
    world.installEnglish();
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    world.writeOption("[LanguageHWR]\nServerLan=1025\n");
    controller.onChangeLanguage();
    QCOMPARE(controller.layoutDirection(), Qt::RightToLeft);
    save(&controller, QStringLiteral("server_settings_right_to_left.png"));
}

void TestServerScreens::trayMenuAboutAndLogo()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    QMenu* menu = controller.trayMenu();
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

KT_TEST(TestServerScreens)
#include "TestServerScreens.moc"
