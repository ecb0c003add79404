// A camera recording from the tool manager's camera window to the board, with the real ffmpeg:
// three seconds of a fake camera and a tone for the microphone, ended through the timer window's
// save dialog with "Save and Insert", become a video of about three seconds on the current page,
// a file in the personal "Camera" folder, and an entry of the Personal tab.

#include "tools/KtToolsManagement.h"
#include "tools/tests/TestableTools.h"
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"

#include "Camera/CameraFiles.h"
#include "Camera/KtCameraWidget.h"
#include "Camera/KtSaveRecordingWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/tests/RealRecording.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "testsupport/MainWindowFixtures.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/VideoElement.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeCameraDevices.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

class TestCameraRecordingEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void saveAndInsert();
};

void TestCameraRecordingEndToEnd::saveAndInsert()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed (scripts/packages-run.txt installs it).");
    Platform::FakeCameraFrameSources sources;
    Platform::FakeAudioInputDevices microphone({{QStringLiteral("Microphone"), QStringLiteral("Mic")}});
    ToneRecorders sound;
    MainWindowWorld world;
    Platform::FakeCameraDevices cameras;
    cameras.lists.names = QStringList{"USB Camera"};
    cameras.lists.ids = QStringList{"vid_046d&pid_0825"};
    cameras.lists.nodes = QStringList{"/dev/video0"};
    TestableTools tools;
    KtToolsManagement::setInstanceForTests(&tools);
    const auto unset = qScopeGuard([] { KtToolsManagement::setInstanceForTests(nullptr); });
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    QVERIFY(QMetaObject::invokeMethod(&tools, "on_connectionChanged_slot", Q_ARG(bool, false), Q_ARG(QString, QString())));
    QVERIFY(QMetaObject::invokeMethod(&tools, "on_setCamera_slot", Q_ARG(int, 0), Q_ARG(QString, "320x240")));
    QPointer<KtCameraWidget> window = tools.cameraWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(window->liveView()->grabberState(), 0, KtTests::kWaitMs);
    RunningCamera camera(sources.last(), QSize(320, 240));
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames > 0, KtTests::kWaitMs);

    window->executeTool(125);
    QVERIFY(window->liveView()->isRecording());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(QTest::qWaitFor([&clock] { return clock.elapsed() >= 3000; }, 10000));

    // Record again ends it: the save dialog, answered with "Save and Insert" under the name given.
    QString saved;
    KtTests::whenShown(KtTests::isA<KtSaveRecordingWidget>(), [&saved](QWidget& shown) {
        auto& dialog = static_cast<KtSaveRecordingWidget&>(shown);
        dialog.setNameAndPath(QStringLiteral("Volcano lesson"), dialog.getSavePath());
        saved = dialog.getSavePath() + QLatin1Char('/') + dialog.getFileName();
        dialog.findChild<QToolButton*>(QStringLiteral("saveAndInsertButton"))->click();
    });
    MessageBoxAnswers answers({QMessageBox::Ok});
    Board* board = world.window->getBoard();
    const int before = board->currentSlide()->elements().size();
    window->executeTool(125);
    QCOMPARE(saved, cameraResourceFolder() + QStringLiteral("/Volcano lesson.avi"));

    QTRY_VERIFY_WITH_TIMEOUT(window->canExit(), 120000);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains("The video has been inserted into the drawing board."),
             qPrintable(answers.texts.first()));
    QVERIFY(QFileInfo(saved).size() > 0);
    QVERIFY(world.window->getPageResourceWidget()->mySourcesPaths().contains(saved));
    // The element follows once ffmpeg has told the duration.
    VideoElement* video = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (IElement* element : board->currentSlide()->elements())
                if (auto* found = dynamic_cast<VideoElement*>(element))
                    video = found;
            return video != nullptr;
        },
        60000));
    QCOMPARE(board->currentSlide()->elements().size(), before + 1);
    QCOMPARE(video->mediaDetail().strFilePath, saved);
    // Whole seconds, a begun one counted.
    const int seconds = video->mediaDetail().nDuration;
    QVERIFY2(seconds >= 3 && seconds <= 4, qPrintable(QString::number(seconds)));
    window->onCloseWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!window, KtTests::kWaitMs);
}

KT_TEST(TestCameraRecordingEndToEnd)
#include "TestCameraRecordingEndToEnd.moc"
