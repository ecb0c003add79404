/*
 * Checks where a captured picture ends up and how the camera window opens and closes, with faked
 * camera devices and frames and a real board in a main window. CameraWorld installs its own tool
 * manager as the program's instance, and the tests drive it mostly by invoking its slots by name.
 * Results are read back from the board's slides, the folder of PNG files, the message boxes and
 * the manager's camera window.
 */
#include "tools/KtToolsManagement.h"
#include "tools/tests/TestableTools.h"
#include "KtTestRegistry.h"

#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtCameraWidget.h"
#include "testsupport/MainWindowFixtures.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/FakeCameraDevices.h"
#include "platform/FakeCameraFrames.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QGraphicsPolygonItem>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

int marksOn(KtCameraWidget& window)
{
    int count = 0;
    for (QGraphicsItem* item : window.view()->cameraScene()->items())
        count += item->type() == QGraphicsPolygonItem::Type;
    return count;
}

// The main window's world with a tool manager of the test's own in place of the program's.
struct CameraWorld
{
    CameraWorld()
    {
        // Installed before the start, so that code asking for the program's manager while the
        // world starts gets this one.
        KtToolsManagement::setInstanceForTests(&tools);
        world.start();
    }
    ~CameraWorld()
    {
        // The window goes while the test's manager is still alive and installed. Left to the
        // members, tools would be destroyed before world, since members go in reverse order of
        // declaration.
        world.window.reset();
        KtToolsManagement::setInstanceForTests(nullptr);
    }

    QString pictureFolder() const { return Platform::dataLocation() + QStringLiteral("/MyResources/Camera"); }
    QStringList pictures() const { return QDir(pictureFolder()).entryList({"*.png"}, QDir::Files); }
    Board* board() const { return world.window->getBoard(); }
    int elementsOnPage() const { return board()->currentSlide()->elements().size(); }

    void capture(MenuClickedType choice)
    {
        QPixmap picture(40, 30);
        picture.fill(Qt::darkGreen);
        // Called directly on the test's own thread, so the slot has finished on return and callers
        // can check at once. A failed QVERIFY leaves only this helper; the test runs on, marked
        // failed.
        QVERIFY(QMetaObject::invokeMethod(&tools, "on_captureFinishPixmap_slot", Q_ARG(QPixmap, picture),
                                          Q_ARG(MenuClickedType, choice)));
    }
    void chooseCamera(int index)
    {
        QVERIFY(QMetaObject::invokeMethod(&tools, "on_setCamera_slot", Q_ARG(int, index), Q_ARG(QString, "1280x720")));
    }

    // The fakes stand ahead of tools, so they are in place when the manager is constructed and are
    // destroyed after it.
    Platform::FakeCameraFrameSources sources;
    MainWindowWorld world;
    Platform::FakeCameraDevices cameras;
    TestableTools tools;
};

} // namespace

// The tool manager's camera window and the pictures it captures, in the main window's world.
class TestToolsCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }
    void capturesAreSavedAndPlaced_data();
    void capturesAreSavedAndPlaced();
    void aPictureThatCannotBeSavedIsNotInserted();
    void theWindowSaysInsertedOnlyForAPlacedPicture_data();
    void theWindowSaysInsertedOnlyForAPlacedPicture();
    void theCameraWindowOpensOnceAndGoesWhenClosed();
};

void TestToolsCamera::capturesAreSavedAndPlaced_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("newPages");
    QTest::addColumn<int>("newElements");  // on the page shown afterwards
    QTest::newRow("current page") << int(CaptureOk) << 0 << 1;
    QTest::newRow("new page") << int(CaptureSaveToBoard) << 1 << 1;
    QTest::newRow("saved only") << int(CaptureSaveToFile) << 0 << 0;
    QTest::newRow("cancelled, still saved") << int(CaptureCancel) << 0 << 0;
}

void TestToolsCamera::capturesAreSavedAndPlaced()
{
    QFETCH(int, choice);
    QFETCH(int, newPages);
    QFETCH(int, newElements);
    CameraWorld camera;
    const int pages = camera.board()->slides().size();
    const int elements = camera.elementsOnPage();
    camera.capture(MenuClickedType(choice));
    QCOMPARE(camera.board()->slides().size(), pages + newPages);
    // A new page starts empty, so the earlier count does not carry over: "new page" expects 0 + 1,
    // "current page" expects elements + 1.
    QCOMPARE(camera.elementsOnPage(), (newPages ? 0 : elements) + newElements);
    // Two captures at once get files of their own, named by a braced UUID.
    camera.capture(CaptureSaveToFile);
    const QStringList pictures = camera.pictures();
    QCOMPARE(pictures.size(), 2);
    // A UUID is 32 hex digits and 4 hyphens; with the 2 braces that makes 38, and ".png" adds 4.
    QCOMPARE(pictures[0].size(), 38 + 4);
    QVERIFY(pictures[0].startsWith('{') && pictures[0].endsWith("}.png"));
}

void TestToolsCamera::aPictureThatCannotBeSavedIsNotInserted()
{
    CameraWorld camera;
    // A file where the resource folder belongs (the Personal tab made the folder at its start):
    // no folder can be made below it.
    QVERIFY(QDir(Platform::dataLocation() + QStringLiteral("/MyResources")).removeRecursively());
    QFile blocker(Platform::dataLocation() + QStringLiteral("/MyResources"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The box is one shared instance, so an earlier message could still be showing; hidden first,
    // its being visible below is due to this capture.
    KtTimeMsgBox::instance()->hide();
    const int elements = camera.elementsOnPage();
    camera.capture(CaptureOk);
    QCOMPARE(camera.elementsOnPage(), elements);
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    const auto* text = KtTimeMsgBox::instance()->findChild<QLabel*>();
    QVERIFY(text && text->text().contains("Nothing was inserted"));
    KtTimeMsgBox::instance()->hide();
}

void TestToolsCamera::theWindowSaysInsertedOnlyForAPlacedPicture_data()
{
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("saved and inserted") << false;
    QTest::newRow("the save fails") << true;
}

void TestToolsCamera::theWindowSaysInsertedOnlyForAPlacedPicture()
{
    QFETCH(bool, saveFails);
    CameraWorld camera;
    camera.chooseCamera(0);
    QPointer<KtCameraWidget> window = camera.tools.cameraWindow();
    QVERIFY(window);
    if (saveFails) {
        QVERIFY(QDir(Platform::dataLocation() + QStringLiteral("/MyResources")).removeRecursively());
        // The file object closes at the end of this block, but the file itself stays on disk
        // through the capture.
        QFile blocker(Platform::dataLocation() + QStringLiteral("/MyResources"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const int elements = camera.elementsOnPage();
    QPixmap picture(40, 30);
    picture.fill(Qt::darkGreen);
    // Set up before the capture, as it gives the Ok to the box that reports the insertion and
    // keeps that box's text.
    MessageBoxAnswers answers({QMessageBox::Ok});
    window->onCaptureFinishPixmap(picture, CaptureOk);
    QCOMPARE(camera.elementsOnPage(), elements + (saveFails ? 0 : 1));
    QCOMPARE(answers.texts.size(), saveFails ? 0 : 1);
    if (!saveFails)
        QVERIFY(answers.texts.first().contains("The picture has been inserted into the drawing board."));
    KtTimeMsgBox::instance()->hide();
    window->onCloseWindow();
}

void TestToolsCamera::theCameraWindowOpensOnceAndGoesWhenClosed()
{
    CameraWorld camera;
    camera.chooseCamera(0);
    QPointer<KtCameraWidget> window = camera.tools.cameraWindow();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), camera.world.window.get());
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // The size does not follow the 1280x720 that chooseCamera passes.
    QCOMPARE(window->size(), QSize(1920, 1080));

    // Shrunk so that the size check after the second choice shows it being set again on the same
    // window.
    window->resize(400, 300);
    camera.chooseCamera(1);
    QCOMPARE(camera.tools.cameraWindow(), window.data());
    QCOMPARE(window->size(), QSize(1920, 1080));

    // A mark on the closing window does not come back with the next connection.
    KtCameraScene* scene = window->view()->cameraScene();
    scene->beginStroke(QPointF(100, 100));
    scene->continueStroke(QPointF(300, 140));
    scene->endStroke();
    QVERIFY(marksOn(*window) > 0);
    window->close();
    // The manager lets go of the window at once, while the object itself may be deleted later from
    // the event loop, hence the retry on the QPointer.
    QVERIFY(!camera.tools.cameraWindow());
    QTRY_VERIFY(!window);
    camera.chooseCamera(0);
    QVERIFY(camera.tools.cameraWindow());
    QCOMPARE(marksOn(*camera.tools.cameraWindow()), 0);
}

KT_TEST(TestToolsCamera)
#include "TestToolsCamera.moc"
