// The camera window over a fake camera: its toolbar, the popups' places and toggles, the pen,
// freeze, rotation with the curtain's handle, zoom and restore, snap and capture, and the camera
// going and coming back.

#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtClearPanel.h"
#include "Camera/KtColorForm.h"
#include "Camera/KtHandTool.h"
#include "Camera/KtPixmapWidget.h"
#include "Camera/KtResizeWidget.h"
#include "Camera/KtZoomForm.h"
#include "Camera/tests/CameraWindowWorld.h"
#include "KtTestRegistry.h"
#include "testsupport/MainWindowFixtures.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The picture's own point p in the scene.
QPointF onPicture(KtCameraWidget& window, const QPointF& p)
{
    // Goes through the picture item, so the result follows its position, turn and scale. Without a
    // picture the point is returned unchanged.
    return window.livePicture() ? window.livePicture()->mapToScene(p) : p;
}

// A mark on the picture, drawn as the pen draws it, through the picture's point (200, 120).
void drawMark(KtCameraWidget& window, const QColor& colour)
{
    // A stroke needs beginStroke() first and endStroke() last. The three points lie on one line,
    // 20 down for every 100 across, so (200, 120) is the middle of the stroke; with a pen 20 wide
    // it has about 10 on either side, which makes it a steady point to sample a colour at.
    KtCameraScene* scene = window.view()->cameraScene();
    scene->setPenColor(colour);
    scene->setPenWidth(20);
    scene->beginStroke(onPicture(window, QPointF(100, 100)));
    scene->continueStroke(onPicture(window, QPointF(200, 120)));
    scene->continueStroke(onPicture(window, QPointF(300, 140)));
    scene->endStroke();
}

// Strokes are polygon items in the scene, while the picture is a proxy widget and is not counted.
// One stroke may be made of several items, so the tests compare the result with zero and not with
// the number of strokes.
int marks(KtCameraWidget& window)
{
    int count = 0;
    for (QGraphicsItem* item : window.view()->cameraScene()->items())
        count += item->type() == QGraphicsPolygonItem::Type;
    return count;
}

} // namespace

class TestCameraWindow : public QObject
{
    Q_OBJECT

private slots:
    // The signal spies below store the signal's MenuClickedType argument in a QVariant, for which
    // Qt has to know the type by its name.
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }
    void toolBar();
    void popups_data();
    void popups();
    void pressOnTheViewClosesThePopups();
    void pens();
    void freezeStaysThroughOtherTools();
    void rotationsAndTheHandle();
    void zoomThenRestore();
    void snapCopiesTheBareFrame_data();
    void snapCopiesTheBareFrame();
    void snapWithoutAFrame();
    void captureKeepsTheMarksOfTheArea();
    void eraserClearsEveryMark();
    void unplugAndReplug();
};

void TestCameraWindow::toolBar()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // The order matters as well as the ids, since the lists are compared element by element; 125
    // is not among them.
    QCOMPARE(window.buttonIds(), (QList<int>{120, 121, 122, 123, 124, 126, 127, 128, 129, 130}));
    QCOMPARE(window.toolBar()->width(), 770);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // The window starts in the hand tool.
    QCOMPARE(window.view()->toolMode(), int(KtCameraView::Hand));
    QVERIFY(window.button(120)->getToolButton()->isSelectedState());
    QVERIFY(!window.notConnectedText()->isVisible());
    window.setCameraConnected(false);
    // Four of the ten buttons go and the bar loses 300 of its 770, which is 75 for each hidden
    // button. The unplug test reads the same two widths to tell the connected state from the
    // disconnected one.
    QCOMPARE(window.toolBar()->width(), 470);
    // isHidden() asks whether the button itself was hidden, so the answer does not depend on
    // whether its parents are on the screen.
    for (int id : {126, 127, 128, 129})
        QVERIFY(window.button(id)->isHidden());
    for (int id : {120, 121, 122, 123, 124, 130})
        QVERIFY(!window.button(id)->isHidden());
    QVERIFY(!window.livePicture()->isVisible());
    QVERIFY(window.notConnectedText()->isVisible());
    QCOMPARE(window.notConnectedText()->text(), QStringLiteral("Document camera is not connected"));
    QCOMPARE(window.notConnectedText()->font().pointSize(), 32);
}

void TestCameraWindow::popups_data()
{
    QTest::addColumn<int>("id");
    // The offsets are negative in both directions, so each popup starts to the left of its button
    // and above it.
    QTest::addColumn<QPoint>("offset");  // from the button's global position
    QTest::newRow("pens: colours") << 121 << QPoint(-59, -109);
    QTest::newRow("eraser") << 122 << QPoint(-38, -135);
    QTest::newRow("zoom") << 128 << QPoint(-72, -130);
}

void TestCameraWindow::popups()
{
    QFETCH(int, id);
    QFETCH(QPoint, offset);
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // The casts give the three branches one common type, which the conditional operator requires.
    QWidget* popup = id == 121 ? static_cast<QWidget*>(window.colorPopup())
                     : id == 122 ? static_cast<QWidget*>(window.eraserPopup())
                                 : static_cast<QWidget*>(window.zoomPopup());
    // Another popup open first: it closes when this one opens.
    world.click(id == 121 ? 128 : 121);
    world.click(id);
    QVERIFY(popup->isVisible());
    for (QWidget* other : {static_cast<QWidget*>(window.colorPopup()), static_cast<QWidget*>(window.eraserPopup()),
                           static_cast<QWidget*>(window.zoomPopup())})
        QCOMPARE(other->isVisible(), other == popup);
    const QPoint button = window.button(id)->mapToGlobal(QPoint(0, 0));
    // The position check below relies on the popup being one that slides into place, so the type
    // is checked first.
    auto* fading = qobject_cast<Vorin::Common::FadingPopup*>(popup);
    QVERIFY(fading);
    // The resting place is where the slide ends.
    QTRY_COMPARE_WITH_TIMEOUT(popup->mapToGlobal(QPoint(0, 0)), button + offset, KtTests::kWaitMs);
    // The mode is read after the popup has opened, because the first click may itself change the
    // tool, as it does for the pen and the eraser. Only the second click must leave it alone.
    const int mode = window.view()->toolMode();
    // A second click closes it and changes nothing else.
    world.click(id);
    QVERIFY(!popup->isVisible());
    QCOMPARE(window.view()->toolMode(), mode);
}

void TestCameraWindow::pressOnTheViewClosesThePopups()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    world.click(122);
    QVERIFY(window.eraserPopup()->isVisible());
    // Mouse events of a graphics view arrive at its viewport, so they are sent there and not to
    // the view. The release completes the press, so no button is left held down.
    QTest::mousePress(window.view()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(window.view()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!window.eraserPopup()->isVisible());
    QVERIFY(!window.colorPopup()->isVisible());
    QVERIFY(!window.zoomPopup()->isVisible());
}

void TestCameraWindow::pens()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // This is the cursor of the hand tool the window starts in, kept to prove that the pen brings
    // its own.
    const QCursor before = window.view()->cursor();
    world.click(121);
    KtCameraScene* scene = window.view()->cameraScene();
    // A single click on the pen button both opens the colours and makes the pen active, with black
    // and a width of 10 until something else is chosen.
    QCOMPARE(window.view()->toolMode(), int(KtCameraView::Pen));
    QCOMPARE(scene->penColor(), QColor(Qt::black));
    QCOMPARE(scene->penWidth(), 10.0);
    QCOMPARE(window.button(121)->getToolButton()->colorType(), 2);
    QCOMPARE(window.button(121)->getToolButton()->iconColor(), QStringLiteral("#000000"));
    // The cursor's picture is kept as an image so that it can be compared by its pixels after the
    // colour changes.
    const QImage blackPencil = window.view()->cursor().pixmap().toImage();
    QVERIFY(!blackPencil.isNull());
    QCOMPARE(window.view()->cursor().hotSpot(), QPoint(4, 16));
    QVERIFY(before.pixmap().toImage() != blackPencil);
    // A colour of the popup recolours the pen, the cursor and the icon.
    emit window.colorPopup()->changePenColor(QColor(Qt::blue));
    QCOMPARE(scene->penColor(), QColor(Qt::blue));
    QCOMPARE(window.button(121)->getToolButton()->iconColor(), QStringLiteral("#0000ff"));
    QVERIFY(window.view()->cursor().pixmap().toImage() != blackPencil);
    // Eraser: the pixel eraser at once.
    world.click(122);
    // The click sets the tool without waiting for a choice in the eraser popup, which opens at the
    // same time.
    QCOMPARE(window.view()->toolMode(), int(KtCameraView::PixelEraser));
}

void TestCameraWindow::freezeStaysThroughOtherTools()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    world.click(126);
    QVERIFY(window.isFrozen());
    // The window's own flag changes within the click, but the grabber's state may follow later, so
    // it is polled: 1 while frozen, 0 when running again.
    QTRY_COMPARE_WITH_TIMEOUT(window.liveView()->grabberState(), 1, KtTests::kWaitMs);
    // Pen, eraser, hand and rotate in turn. Freeze is a state beside the tool choice, so its
    // button must stay selected whichever of them is clicked; a failure names the button's id.
    for (int id : {121, 122, 120, 129}) {
        world.click(id);
        QVERIFY2(window.button(126)->getToolButton()->isSelectedState(), qPrintable(QString::number(id)));
    }
    QVERIFY(window.isFrozen());
    // The same button undoes the freeze; nothing clicked in between did.
    world.click(126);
    QVERIFY(!window.isFrozen());
    QVERIFY(!window.button(126)->getToolButton()->isSelectedState());
    QTRY_COMPARE_WITH_TIMEOUT(window.liveView()->grabberState(), 0, KtTests::kWaitMs);
}

void TestCameraWindow::rotationsAndTheHandle()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // The mark is drawn before any turn, so that the check at the end has polygon items to look
    // at.
    drawMark(window, Qt::red);
    world.click(127);  // split: the curtain opens with its handle
    QVERIFY(window.splitHandle() && window.splitHandle()->isVisible());
    // Opening the curtain also ends drawing, so the hand or pen mode is not kept under it.
    QCOMPARE(window.view()->toolMode(), int(KtCameraView::NoDrawing));
    QGraphicsProxyWidget* picture = window.livePicture();
    // The icon after turn n is at index n - 1: the first turn shows rotate2, and the fourth, which
    // closes the circle, shows rotate1 again.
    const QStringList icons{"rotate2", "rotate3", "rotate4", "rotate1"};
    // Turn 0 checks the handle before any rotation, and turn 4 checks that a full circle brings it
    // back to the first case.
    for (int turn = 0; turn <= 4; ++turn) {
        if (turn > 0) {
            world.click(129);
            QVERIFY(window.rotateIcon().endsWith(icons.at(turn - 1) + ".svg"));
        }
        // Places the handle for the present turn at once, so the comparison need not wait for the
        // window to do so by itself.
        window.updateHandlePosition();
        // The handle lies on the curtain's free edge, centred across the picture.
        const QPoint at = window.view()->mapFromScene(picture->pos());
        const double w = picture->size().width();
        const double h = picture->size().height();
        const int cx = int(at.x() + w / 2);
        const int cy = int(at.y() + h / 2);
        // The curtain's width is measured along the picture's unturned width. That is why w / 2
        // appears in all four cases, even in the two where the edge has moved to a vertical
        // direction.
        const double pw = window.liveView()->curtain()->width();
        const QPoint handle = window.splitHandle()->pos();
        // The remainder makes a full circle, 360, count as 0.
        const int r = int(picture->rotation()) % 360;
        QPoint expected;
        // w / 2 - pw is how far the free edge lies from the centre. With a width of 640 and a
        // curtain of 200 it is 120: unturned, the handle is at cx - 120 - 28 = cx - 148, and
        // upside down at cx + 120. The 28 is taken off only where the edge lies left of or above
        // the centre; the 41 centres the handle along the edge.
        switch (r) {
        case 0: expected = QPoint(int(cx - (w / 2 - pw) - 28), 25 + cy - 41); break;
        case 90: expected = QPoint(cx - 41, int(25 + (cy - (w / 2 - pw) - 28))); break;
        case 180: expected = QPoint(int(cx + (w / 2 - pw)), 25 + cy - 41); break;
        case 270: expected = QPoint(cx - 41, int(25 + cy + (w / 2 - pw))); break;
        default: QFAIL("a turn that is no quarter");
        }
        QCOMPARE(handle, expected);
    }
    // The marks do not turn with the picture.
    for (QGraphicsItem* item : window.view()->cameraScene()->items())
        if (item->type() == QGraphicsPolygonItem::Type)
            QCOMPARE(item->rotation(), 0.0);
}

void TestCameraWindow::zoomThenRestore()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    QGraphicsProxyWidget* picture = window.livePicture();
    drawMark(window, Qt::red);
    // The place is recorded before anything is changed, as it is what the restore has to bring
    // back.
    const QPointF place = picture->pos();
    // A turn, two zoom steps and a shift are applied one after another, so that a restore which
    // forgets any of them fails one of the comparisons below.
    world.click(129);
    world.click(128);
    window.zoomPopup()->onZoomIn();
    window.zoomPopup()->onZoomIn();
    QVERIFY(picture->scale() > 1.1);
    // The hand tool shifts the picture through the item's transform. This is why the end of the
    // test checks the transform as well as the position.
    window.view()->handTool()->moveItems(40, 30);
    QCOMPARE(QPointF(picture->transform().dx(), picture->transform().dy()), QPointF(40, 30));
    window.zoomPopup()->onRestore();
    // One restore call covers scale, turn, icon, position and shift; the rotation is taken modulo
    // 360 because a full circle is as good as none.
    QCOMPARE(picture->scale(), 1.0);
    QCOMPARE(int(picture->rotation()) % 360, 0);
    QVERIFY(window.rotateIcon().endsWith("rotate1.svg"));
    QCOMPARE(picture->pos(), place);
    QCOMPARE(QPointF(picture->transform().dx(), picture->transform().dy()), QPointF(0, 0));
}

void TestCameraWindow::snapCopiesTheBareFrame_data()
{
    // The flag is the answer that the test, standing in for the tool manager, gives back through
    // onCapturePlaced().
    QTest::addColumn<bool>("placed");  // the tool manager saved and inserted it
    QTest::newRow("inserted") << true;
    QTest::newRow("the save failed") << false;
}

void TestCameraWindow::snapCopiesTheBareFrame()
{
    QFETCH(bool, placed);
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // The mark passes through the very pixel sampled below, (200, 120); without it the check for a
    // bare frame would prove nothing.
    drawMark(window, Qt::red);
    QList<QPixmap> pictures;
    // The answer is given inside the signal handler, so the window learns the outcome while its
    // snap is still under way.
    QObject::connect(&window, &KtCameraWidget::signal_CaptureFinishPixmap, &window,
                     [&](const QPixmap& picture, MenuClickedType choice) {
                         // A failed comparison leaves only this lambda. The picture is then not
                         // appended, and the count after the click fails as well.
                         QCOMPARE(choice, CaptureOk);
                         pictures.append(picture);
                         window.onCapturePlaced(placed);
                     });
    // Set up before the click, because the message comes up during it and has to be answered
    // there.
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.click(124);
    QCOMPARE(pictures.size(), 1);
    const QImage frame = pictures.first().toImage();
    // The size is that of the camera's frame and not of the view, so the snap is no grab of the
    // screen.
    QCOMPARE(frame.size(), QSize(CameraWindowWorld::kFrameWidth, CameraWindowWorld::kFrameHeight));
    // The frame as the camera sent it: no mark on it.
    QCOMPARE(frame.pixelColor(200, 120), QColor(Qt::darkCyan));
    if (placed) {
        // The success message depends on the answer: with a failed save the window must not claim
        // an insertion.
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().contains("The picture has been inserted into the drawing board."));
    } else {
        QVERIFY(answers.texts.isEmpty());
    }
    // The hand tool is selected again after the snap, whether the picture was placed or not.
    QVERIFY(window.button(120)->getToolButton()->isSelectedState());
}

void TestCameraWindow::snapWithoutAFrame()
{
    // The argument sets this world apart from the other tests: the snap finds no picture here and
    // has to say so instead of signalling an empty one.
    CameraWindowWorld world(false);
    KtCameraWidget& window = *world.window;
    QSignalSpy pictures(&window, &KtCameraWidget::signal_CaptureFinishPixmap);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.click(124);
    QCOMPARE(pictures.count(), 0);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("No camera picture is available."));
    // Exactly one message was shown, and it was modal.
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    QVERIFY(window.button(120)->getToolButton()->isSelectedState());
}

void TestCameraWindow::captureKeepsTheMarksOfTheArea()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    drawMark(window, Qt::red);
    QSignalSpy pictures(&window, &KtCameraWidget::signal_CaptureFinishPixmap);
    world.click(123);
    // A guarded pointer, because the overlay belongs to the window and may be deleted once a
    // capture ends; it would then turn null instead of dangling.
    QPointer<KtScreenCapture> overlay = window.captureOverlay();
    QVERIFY(overlay && overlay->isVisible());
    // The overlay covers the view and shows it as it is, marks included; choosing an area in it
    // is the overlay's own.
    QCOMPARE(overlay->geometry().size(), window.view()->size());
    QPoint pos;
    QSize size;
    // The call fills in the position and size of the grabbed view besides returning its picture.
    const QImage shown = window.grabView(pos, size).toImage();
    QCOMPARE(size, window.view()->size());
    // Two mappings in a row: from the picture to the scene, then from the scene to the pixel of
    // the view.
    const QPoint markAt = window.view()->mapFromScene(onPicture(window, QPointF(200, 120)));
    const QColor mark = shown.pixelColor(markAt);
    // Limits are used instead of an exact red, which leaves room for smoothing of the stroke.
    QVERIFY2(mark.red() > 200 && mark.green() < 60, qPrintable(mark.name()));
    // The second sample lies 80 below the first, well clear of a stroke 20 wide, so it must show
    // the plain colour of the frame.
    QCOMPARE(shown.pixelColor(window.view()->mapFromScene(onPicture(window, QPointF(200, 200)))), QColor(Qt::darkCyan));
    // A pixmap of its own size, 240 by 80, plays the chosen area; finding that size in the
    // window's signal shows that the picture was passed on without scaling.
    QPixmap area(240, 80);
    area.fill(Qt::red);
    emit overlay->signal_finishPixmap(area, CaptureSaveToBoard);
    QCOMPARE(pictures.count(), 1);
    QCOMPARE(pictures.first().first().value<QPixmap>().size(), QSize(240, 80));
    // No message for a new page: the hand tool again.
    QVERIFY(window.button(120)->getToolButton()->isSelectedState());
}

void TestCameraWindow::eraserClearsEveryMark()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // Two strokes of different colours, so that clearing only the last one or only the current
    // colour would be noticed.
    drawMark(window, Qt::red);
    drawMark(window, Qt::blue);
    QVERIFY(marks(window) > 0);
    world.click(122);
    window.eraserPopup()->clearButton()->click();
    QCOMPARE(marks(window), 0);
    // The picture shares the scene with the marks, so clearing must not take it out too.
    QVERIFY(window.livePicture()->scene());
    QVERIFY(!window.eraserPopup()->isVisible());
}

void TestCameraWindow::unplugAndReplug()
{
    CameraWindowWorld world;
    KtCameraWidget& window = *world.window;
    // The second camera is made the current one by hand, through the same program-wide variables
    // the device dialog sets. Index 1 also makes a reconnection to the first entry visible as a
    // mistake.
    currentCameraName = cameraDeviceNames.at(1);
    currentCameraUsbId = QStringLiteral("vid_1bcf&pid_2284");
    const QString savedLost = lostCameraUsbId;
    // These variables outlive the test, so a guard resets them even when a comparison fails and
    // returns early.
    const auto restore = qScopeGuard([savedLost] { lostCameraUsbId = savedLost; currentCameraName.clear(); currentCameraUsbId.clear(); });
    lostCameraUsbId.clear();
    // Another device went: nothing changes.
    window.on_ChangeCameraDevices(cameraDeviceIds, false, QStringLiteral("USB\\VID_046D&PID_0825\\5&1"));
    // The id in the announcement belongs to another camera, so the toolbar keeps its full width
    // and the picture stays.
    QCOMPARE(window.toolBar()->width(), 770);
    QVERIFY(window.livePicture()->isVisible());
    // The current camera went (the case of its id does not matter).
    window.on_ChangeCameraDevices(QStringList{cameraDeviceIds.at(0)}, false, QStringLiteral("USB\\VID_1BCF&PID_2284\\6&2"));
    // Losing the current camera leads to the same narrow toolbar as setCameraConnected(false).
    QCOMPARE(window.toolBar()->width(), 470);
    QVERIFY(!window.livePicture()->isVisible());
    // The id is not dropped but moves from the current variable to the lost one; after the return
    // below it is the current one again.
    QVERIFY(currentCameraUsbId.isEmpty() && currentCameraName.isEmpty());
    QCOMPARE(lostCameraUsbId, QStringLiteral("vid_1bcf&pid_2284"));
    // It came back: reconnected at its place in the lists, without a dialog.
    window.on_ChangeCameraDevices(cameraDeviceIds, true, QString());
    QCOMPARE(window.toolBar()->width(), 770);
    QVERIFY(window.livePicture()->isVisible());
    // These are the four buttons that disappear without a camera, so their return shows that the
    // whole connected state is back.
    for (int id : {126, 127, 128, 129})
        QVERIFY(!window.button(id)->isHidden());
    QCOMPARE(currentCameraUsbId, QStringLiteral("vid_1bcf&pid_2284"));
    QCOMPARE(currentCameraName, cameraDeviceNames.at(1));
    // The device is opened some time after the call, hence the polling. The file has to be that of
    // list index 1, not of the first camera.
    QTRY_COMPARE_WITH_TIMEOUT(world.source()->device, QStringLiteral("/dev/video1"), KtTests::kWaitMs);
}

KT_TEST(TestCameraWindow)
#include "TestCameraWindow.moc"
