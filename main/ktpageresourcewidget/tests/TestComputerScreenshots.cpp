// The Computer tab in the running main window's resource panel, as a person sees it on a real X
// server: fixture drives (one on USB), a stick mounted while the program runs, and a folder of
// pictures, a film with its first frame, a document and a sound.

#include "ktpageresourcewidget/tests/LibraryFixture.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktpageresourcewidget/KtMyComputer.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/FakeDeviceWatcher.h"
#include "platform/FakeDrives.h"
#include "platform/FakeProgramRunner.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

// Builds one scene and photographs it: the fakes stand in for the machine, the main window starts
// on top of them, the resource panel is opened, a stick is announced, the fixture folder is
// clicked, and the shot waits until nothing is pending. The order matters, since the window must
// find the fakes and the folder's files already in place.
class TestComputerScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void computerTab();
};

void TestComputerScreenshots::computerTab()
{
    Startup::applyStyleSheet();
    // The style sheet belongs to the whole application, so the guard clears it on every way out,
    // including the early return of a failed check. Otherwise later tests would run styled.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // The three fakes are declared before the world, so they are destroyed after it and the window
    // never outlives them.
    Platform::FakeDeviceWatcher watcher;
    Platform::FakeDrives drives;
    Platform::FakeProgramRunner runner;
    // A first frame: a sunset over a field.
    runner.setBehaviour([](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
        QImage frame(100, 100, QImage::Format_RGB32);
        QPainter painter(&frame);
        QLinearGradient sky(0, 0, 0, 100);
        sky.setColorAt(0, QColor(250, 140, 60));
        sky.setColorAt(1, QColor(120, 60, 140));
        painter.fillRect(frame.rect(), sky);
        painter.fillRect(QRect(0, 70, 100, 30), QColor(40, 110, 50));
        // The painter has to let go of the image before it is saved. The file goes to the call's
        // last argument.
        painter.end();
        frame.save(call.arguments.last(), "PNG");
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 0);
    });

    MainWindowWorld world;
    const QString disk = world.dir.filePath("Lessons");
    const QString stick = world.dir.filePath("STICK");
    QDir().mkpath(disk + "/Term 1");
    QDir().mkpath(disk + "/Term 2");
    QDir().mkpath(stick + "/Photos");
    writePicture(disk + "/beach.jpg", 160, 120, "#3a8fd8", "Beach");
    writePicture(disk + "/forest.png", 160, 120, "#2e9d4f", "Forest");
    writePicture(disk + "/sunflower.png", 120, 160, "#f2c21e", "Sunflower");
    writePicture(disk + "/map.bmp", 160, 100, "#c98a1c", "Map");
    writeFile(disk + "/volcano.mp4");
    writeFile(disk + "/worksheet.docx");
    writeFile(disk + "/song.mp3");
    // The stick is left out of the roots on purpose: it arrives later through the watcher.
    drives.roots = QStringList{"/", disk};
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    world.window->showSecondWidget(MainWindow::PopupResourcePanel, false);
    KtPageResourceWidget* panel = world.window->getPageResourceWidget();
    panel->nailButton()->click();
    KtMyComputer* tab = panel->myComputer();
    QVERIFY(tab->isVisible());

    watcher.announceVolume(true, stick);
    tab->onTreeWidgetItemClicked(KtResourceHistory::findItem(tab->folderTree(), disk, 1), 0);
    // Both counts must reach zero before the shot, or it could catch items still without their
    // pictures. QTRY_COMPARE keeps the event loop running while it waits.
    QTRY_COMPARE(tab->pendingThumbnails(), 0);
    QTRY_COMPARE(tab->pendingPictures(), 0);
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()), "resource_panel_computer.png");
}

KT_TEST(TestComputerScreenshots)
#include "TestComputerScreenshots.moc"
