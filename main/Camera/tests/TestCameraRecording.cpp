// Recording in the camera window over a fake camera and a played-back ffmpeg: the folder of each
// recording, the save dialog's choices with the copy and its messages, the guards while the video
// is saved or recorded, the timer window and its save dialog, and the screen-area frame.

#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtSaveRecordingWidget.h"
#include "Camera/KtSelectScreenRect.h"
#include "Camera/tests/CameraWindowWorld.h"
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "testsupport/MainWindowFixtures.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QDir>
#include <QLCDNumber>
#include <QMessageBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives bare file names, not paths, so callers can measure and compare them directly. A folder
// that does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Starts a recording with one frame in it.
void startRecording(CameraWindowWorld& world)
{
    // Tool 125 begins the recording and brings up the timer window. The frame is delivered only
    // once the live view reports that it is recording. A QVERIFY that fails in here leaves just
    // this helper, and the calling test runs on with the failure noted.
    world.window->executeTool(125);
    QVERIFY(world.window->timerWindow());
    QVERIFY(world.window->liveView()->isRecording());
    QVERIFY(world.deliver(Qt::darkMagenta, 1));
}

// Ends the recording with the save dialog's action, as the timer window's signal brings it.
void endRecording(CameraWindowWorld& world, int action, const QString& name, const QString& folder)
{
    // Emitting the signal directly skips the save dialog, so a test can pick any action without
    // clicking. Callers pass the name without its suffix: "lesson" arrives as "lesson.avi". The
    // action codes are those listed in saveDialogActions_data().
    emit world.window->timerWindow()->stopRecording(action, name + QStringLiteral(".avi"), folder);
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that test once
// per row. The tests share no members, so each run builds its own window or widget.
class TestCameraRecording : public QObject
{
    Q_OBJECT

private slots:
    void secondRecordingEmptiesTheFolder();
    void saving_data();
    void saving();
    void exitIsRefusedWhileSaving();
    void closingWhileRecordingAsks_data();
    void closingWhileRecordingAsks();
    void timerCounts();
    void saveDialogActions_data();
    void saveDialogActions();
    void timerWindowDrags();
    void screenAreaSelection();
};

// Old files are to go when the next recording starts, not when the previous one ends, so the test
// needs two recordings in one window.
void TestCameraRecording::secondRecordingEmptiesTheFolder()
{
    CameraWindowWorld world;
    MessageBoxAnswers answers({QMessageBox::Ok});
    startRecording(world);
    const QString folder = world.window->temporaryFolder();
    QCOMPARE(folder, world.files.getTempPath() + QStringLiteral("/tempCamera"));
    // Action 2 is a cancel. The conversion still runs and leaves its files behind, which gives the
    // second recording something to clear away.
    endRecording(world, 2, "first", world.dir.path());
    // Saving ends later than the signal returns, so the test polls while events are processed.
    // Reading the folder earlier could miss the video.
    QTRY_VERIFY_WITH_TIMEOUT(world.window->canExit(), KtTests::kWaitMs);
    // The recording's picture and its converted video lie in the folder.
    const QStringList first = filesIn(folder);
    QVERIFY2(first.size() >= 2, qPrintable(first.join(',')));
    for (const QString& name : first)
        QCOMPARE(name.size(), 36 + 4);  // a UUID without braces and its suffix
    // startRecording() accepts any timer window as its sign of success. The old one must be gone
    // first, or it could be mistaken for the second recording's.
    QTRY_VERIFY_WITH_TIMEOUT(!world.window->timerWindow(), KtTests::kWaitMs);
    startRecording(world);
    // Only the first recording's names are looked for. The folder itself need not be empty,
    // because the second recording may already have put files of its own there.
    for (const QString& name : first)
        QVERIFY2(!filesIn(folder).contains(name), qPrintable(name));
    QVERIFY(answers.texts.isEmpty());  // a cancel says nothing
}

// Two things can turn a save into "Save Failed": a file already at the destination, or a
// conversion that does not succeed. Either one also stops the insertion, while actions 2 and 3 end
// without a message.
void TestCameraRecording::saving_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<bool>("nameTaken");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("save") << 0 << true << false << "Save Successful" << false;
    QTest::newRow("save and insert") << 1 << true << false << "The video has been inserted into the drawing board." << true;
    QTest::newRow("save under a taken name") << 0 << true << true << "Save Failed" << false;
    QTest::newRow("save and insert under a taken name") << 1 << true << true << "Save Failed" << false;
    QTest::newRow("save and insert, the conversion fails") << 1 << false << false << "Save Failed" << false;
    QTest::newRow("cancel") << 2 << true << false << "" << false;
    QTest::newRow("dialog closed") << 3 << true << false << "" << false;
}

// Each row runs one recording to its end, then compares three results: the message shown, the
// signal that hands the video to the page, and the file at the destination.
void TestCameraRecording::saving()
{
    QFETCH(int, action);
    QFETCH(bool, converts);
    QFETCH(bool, nameTaken);
    QFETCH(QString, message);
    QFETCH(bool, inserted);
    CameraWindowWorld world;
    world.convertSucceeds = converts;
    const QString folder = world.dir.filePath("videos");
    QVERIFY(QDir().mkpath(folder));
    // This must match what endRecording() builds from "lesson" and the folder, as the existence
    // and content checks below read this path.
    const QString destination = folder + "/lesson.avi";
    if (nameTaken) {
        QFile taken(destination);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("an older video");
    }
    QSignalSpy videos(world.window.get(), &KtCameraWidget::addVideoToCurrentPage);
    MessageBoxAnswers answers({QMessageBox::Ok});
    startRecording(world);
    endRecording(world, action, "lesson", folder);
    // Checked straight after the signal and for every row, cancel included: the window counts as
    // busy from the moment the recording ends. Button 130, which closes the window, follows the
    // same state and comes back when saving is over.
    QVERIFY(!world.window->canExit());
    QVERIFY(!world.window->button(130)->getToolButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(world.window->canExit(), KtTests::kWaitMs);
    QVERIFY(world.window->button(130)->getToolButton()->isEnabled());
    QCOMPARE(answers.texts.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QVERIFY2(answers.texts.first().contains(message), qPrintable(answers.texts.first()));
        QCOMPARE(answers.modalFlags, QList<bool>{true});
    }
    QCOMPARE(videos.count(), inserted ? 1 : 0);
    if (inserted) {
        // The signal carries the copied video first and then a picture. The video is named by its
        // final destination, while the picture still lies in the temporary folder.
        QCOMPARE(videos.first().at(0).toString(), destination);
        const QString picture = videos.first().at(1).toString();
        QVERIFY(picture.startsWith(world.window->temporaryFolder()) && picture.endsWith(".png"));
    }
    QFile kept(destination);
    // A taken name must never cost the user the older file, so its bytes are compared and not just
    // its existence.
    if (nameTaken) {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("an older video"));
    } else {
        // A new file is expected only for the two saving actions with a working conversion. Action
        // 1 with a failed conversion gives false, and so does action 2 with a good one.
        QCOMPARE(kept.exists(), converts && action <= 1);
    }
    QVERIFY(!modalDialogOpen);
}

void TestCameraRecording::exitIsRefusedWhileSaving()
{
    CameraWindowWorld world;
    // The conversion waits until the test lets it end.
    QSemaphore release;
    // Calls with a negative inputBytes are held at the semaphore, which keeps the window in its
    // saving state for as long as the test needs. The limit of 60000 milliseconds lets the call
    // end even if the test stops before releasing it.
    world.ffmpeg.setBehaviour([&](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.inputBytes < 0)
            release.tryAcquire(1, 60000);
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, "Invalid data", 1);
    });
    QSignalSpy closed(world.window.get(), &KtCameraWidget::closeCameraWidget);
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    startRecording(world);
    endRecording(world, 2, "lesson", world.dir.path());
    // The button is disabled meanwhile; the tool itself refuses.
    QVERIFY(!world.window->button(130)->getToolButton()->isEnabled());
    world.window->executeTool(130);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("The video has been inserting into the drawing board,not exit."));
    QVERIFY(world.window->isVisible());
    QCOMPARE(closed.count(), 0);
    release.release();
    // The released conversion reports "Invalid data", yet the window must become free to close. A
    // failed conversion may not leave it locked.
    QTRY_VERIFY_WITH_TIMEOUT(world.window->canExit(), KtTests::kWaitMs);
    world.click(130);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!world.window->isVisible());
}

void TestCameraRecording::closingWhileRecordingAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

// Closing during a recording depends on the answer: Yes stops the recording and closes the window,
// No leaves both as they were. The row's "closes" value therefore decides nearly all the checks.
void TestCameraRecording::closingWhileRecordingAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    CameraWindowWorld world;
    QSignalSpy closed(world.window.get(), &KtCameraWidget::closeCameraWidget);
    QSignalSpy videos(world.window.get(), &KtCameraWidget::addVideoToCurrentPage);
    startRecording(world);
    MessageBoxAnswers answers({answer});
    world.window->onCloseWindow();
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("Is recording screen, whether to quit?"));
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(world.window->isVisible(), !closes);
    QCOMPARE(world.window->liveView()->isRecording(), !closes);
    // Neither answer may hand a video to the page, since quitting is not the same as saving.
    QCOMPARE(videos.count(), 0);
    if (!closes)
        QVERIFY(world.window->button(120)->getToolButton()->isSelectedState());
}

// Ticks are made by calling onUpdateTime() directly, so a whole day passes without waiting. No
// events are processed in between, so the running clock cannot add a tick of its own.
void TestCameraRecording::timerCounts()
{
    KtRecordTimeWidget timer;
    // It shows the first second at once.
    QCOMPARE(timer.shownTime(), QStringLiteral("00:00:01"));
    QVERIFY(timer.clock()->isActive());
    QCOMPARE(timer.clock()->interval(), 1000);
    // The count starts at 1, so 58 ticks give 59 and the next one carries into the minutes.
    for (int i = 0; i < 58; ++i)
        timer.onUpdateTime();
    QCOMPARE(timer.shownTime(), QStringLiteral("00:00:59"));
    timer.onUpdateTime();
    QCOMPARE(timer.shownTime(), QStringLiteral("00:01:00"));
    // Six digits and two colons need eight places.
    QCOMPARE(timer.findChild<QLCDNumber*>()->digitCount(), 8);
    // Round the clock: after 23:59:59 comes 00:00:00.
    for (int i = 60; i < 24 * 3600 - 1; ++i)
        timer.onUpdateTime();
    QCOMPARE(timer.shownTime(), QStringLiteral("23:59:59"));
    timer.onUpdateTime();
    QCOMPARE(timer.shownTime(), QStringLiteral("00:00:00"));
}

void TestCameraRecording::saveDialogActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("action");
    QTest::newRow("Save") << "saveButton" << 0;
    QTest::newRow("Save and Insert") << "saveAndInsertButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 2;
    QTest::newRow("the close button") << "" << 3;
}

// The chosen action travels in the stopRecording signal and not in the return value:
// onCloseWindow() gives Rejected for all four ways out, Save included.
void TestCameraRecording::saveDialogActions()
{
    QFETCH(QString, button);
    QFETCH(int, action);
    QTemporaryDir dir;
    // Declared after the temporary folder so that it is destroyed first, while that folder still
    // exists.
    Platform::FoldersOverride folders(dir.path());
    KtRecordTimeWidget timer;
    QSignalSpy stopped(&timer, &KtRecordTimeWidget::stopRecording);
    KtSaveRecordingWidget* dialog = timer.saveDialog();
    bool flagWhileOpen = false;
    // The click has to be arranged beforehand, because onCloseWindow() returns only after the
    // dialog has closed. The flag is read inside the callback, as it is false again by the time
    // the call returns.
    KtTests::whenShown(KtTests::isA<KtSaveRecordingWidget>(), [&](QWidget&) {
        flagWhileOpen = modalDialogOpen;
        if (button.isEmpty())
            dialog->closeButton()->click();
        else
            dialog->findChild<QToolButton*>(button)->click();
    });
    const int result = timer.onCloseWindow();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(flagWhileOpen);
    QVERIFY(!modalDialogOpen);
    QVERIFY(!timer.clock()->isActive());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.first().at(0).toInt(), action);
    const QString name = stopped.first().at(1).toString();
    QVERIFY(name.endsWith(".avi"));
    // A UUID in Qt's default text form has 38 characters with its braces. Without them it has 36,
    // and ".avi" adds four.
    QCOMPARE(name.size(), 36 + 4);
    QVERIFY(!name.contains('{'));
    QCOMPARE(stopped.first().at(2).toString(), Platform::dataLocation() + "/MyResources/Camera");
}

void TestCameraRecording::timerWindowDrags()
{
    KtRecordTimeWidget timer;
    timer.move(300, 200);
    timer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timer, KtTests::kWaitMs));
    // The position is read back because a window manager may not place the window exactly at (300,
    // 200). The later checks are relative to it.
    const QPoint start = timer.pos();
    QWidget* display = timer.findChild<QLCDNumber*>();
    // The press lies over the digits, where a user would grab the window, but it is given in the
    // timer window's coordinates because the events go to that window.
    const QPoint at = display->mapTo(&timer, display->rect().center());
    sendWidgetMouse(&timer, QEvent::MouseButtonPress, at);
    sendWidgetMouse(&timer, QEvent::MouseMove, at + QPoint(40, 25));
    sendWidgetMouse(&timer, QEvent::MouseButtonRelease, at + QPoint(40, 25));
    QTRY_COMPARE_WITH_TIMEOUT(timer.pos(), start + QPoint(40, 25), KtTests::kWaitMs);
    // Moves without a press move nothing.
    sendWidgetMouse(&timer, QEvent::MouseMove, at + QPoint(90, 90));
    QCOMPARE(timer.pos(), start + QPoint(40, 25));
}

// The state runs 0 when selecting starts, 1 while dragging, 2 once an area is chosen and 3 while
// recording.
void TestCameraRecording::screenAreaSelection()
{
    KtSelectScreenRect frame;
    QSignalSpy selected(&frame, &KtSelectScreenRect::selectRect);
    frame.onStartSelectRect();
    QCOMPARE(frame.state(), 0);
    sendWidgetMouse(&frame, QEvent::MouseButtonPress, QPoint(100, 100));
    QCOMPARE(frame.state(), 1);
    sendWidgetMouse(&frame, QEvent::MouseMove, QPoint(50, 300));
    sendWidgetMouse(&frame, QEvent::MouseButtonRelease, QPoint(50, 300));
    QCOMPARE(frame.state(), 2);
    // The drag went down and to the left, so its corners are sorted: x runs from 50 to 100
    // although the press was at 100.
    QCOMPARE(frame.selection(), QRect(QPoint(50, 100), QPoint(100, 300)));
    QCOMPARE(selected.count(), 1);
    const QRect inside = selected.first().first().toRect();
    // The signal reports a smaller rectangle than the selection. It is moved in by 4 on the left
    // and 5 at the top, and by 5 on the right and 4 at the bottom: 50 becomes 54 and 100 becomes
    // 95.
    QCOMPARE(inside.topLeft(), QPoint(54, 105));
    QCOMPARE(inside.bottomRight(), QPoint(95, 296));
    // Recording blinks the frame; a pause stops the blinking.
    frame.onRecordStart();
    QCOMPARE(frame.state(), 3);
    QCOMPARE(frame.frameColor(), QColor(Qt::red));
    // The tick is called by hand, so the change from red to black needs no waiting.
    frame.onTimeOut();
    QCOMPARE(frame.frameColor(), QColor(Qt::black));
    frame.onRecordPause();
    frame.onHideSelect();
    QVERIFY(frame.selection().isNull());
    QVERIFY(!frame.isVisible());
}

// The class has Q_OBJECT and is defined in a .cpp file, so its generated moc code must be included
// after it.
KT_TEST(TestCameraRecording)
#include "TestCameraRecording.moc"
