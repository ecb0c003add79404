// The camera device dialog as a person sees it, on a real X server: two cameras of a fake listing,
// the second one connected, and its frame sizes from a played-back ffmpeg listing, with the list
// of sizes open.

#include "Camera/KtDeviceListWidget.h"
#include "Camera/tests/CameraWorld.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "testsupport/ScreenShots.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestCameraScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void deviceDialog();
};

void TestCameraScreenshots::deviceDialog()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_camera_screens entry takes these pictures.");
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    CameraWorld world({{"HD Webcam C270", "vid_046d&pid_0825", "/dev/video0"},
                       {"USB2.0 Camera: USB2.0 Camera", "vid_1bcf&pid_2284", "/dev/video2"}});
    world.listings.insert("/dev/video0", v4l2Listing("640x480 160x120 320x240 1280x720", "1280x720 1920x1080"));
    world.listings.insert("/dev/video2", v4l2Listing("640x480 800x600 800x448 1280x960", "1024x768"));
    const auto forget = qScopeGuard([] { currentCameraName.clear(); });

    KtDeviceListWidget dialog;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    dialog.show();
    dialog.move(screen.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    QTRY_VERIFY(!dialog.isListingResolutions() && dialog.resolutionCombo()->count() > 0);
    const QRect area = dialog.frameGeometry().adjusted(-20, -20, 20, 20) & screen;
    shootScreenArea(area, QStringLiteral("camera_device_dialog.png"));

    // The second camera is the connected one: Disconnect, and its sizes listed open.
    dialog.hide();
    currentCameraName = "USB2.0 Camera: USB2.0 Camera";
    dialog.initCameraDevices();
    dialog.show();
    QTRY_VERIFY(!dialog.isListingResolutions() && dialog.resolutionCombo()->count() == 5);
    shootScreenArea(area, QStringLiteral("camera_device_dialog_connected.png"));
    dialog.resolutionCombo()->showPopup();
    QTRY_VERIFY(dialog.resolutionCombo()->view()->isVisible());
    const QRect popup = dialog.resolutionCombo()->view()->window()->frameGeometry();
    shootScreenArea(area.united(popup.adjusted(-20, -20, 20, 20)) & screen,
                    QStringLiteral("camera_device_dialog_sizes_open.png"));
    dialog.resolutionCombo()->hidePopup();
}

KT_TEST(TestCameraScreenshots)
#include "TestCameraScreenshots.moc"
