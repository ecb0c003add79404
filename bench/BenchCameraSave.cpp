// Saving a camera recording of 60 s: the camera window records 1280 x 720 frames of a fake camera
// (25 a second, the video takes 15) with a tone for the microphone, then the recording ends with
// "Save" as the save dialog sends it. Timed: from that choice until the window may be left again
// (the video finished, joined with the sound by ffmpeg and copied to its folder). The ratio is
// that time over the recording's length.

#include "BenchSupport.h"

#include "Camera/CameraDeviceLists.h"
#include "Camera/KtCameraWidget.h"
#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/tests/RealRecording.h"
#include "core/ButtonCatalogue.h"
#include "service/FileService.h"
#include "testsupport/CoreFixtures.h"
#include "testsupport/MainWindowFixtures.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeCameraFrames.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kRecordMs = 60000;
const QSize kFrameSize(1280, 720);

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        Bench::out() << "ffmpeg is not installed" << Qt::endl;
        return 1;
    }
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    cameraDeviceNames = QStringList{QStringLiteral("Desk camera")};
    cameraDeviceIds = QStringList{QStringLiteral("vid_046d&pid_0825")};
    cameraDeviceNodes = QStringList{QStringLiteral("/dev/video0")};
    Platform::FakeCameraFrameSources sources;
    Platform::FakeAudioInputDevices microphone({{QStringLiteral("Microphone"), QStringLiteral("Mic")}});
    ToneRecorders sound;
    FakeApplication application;
    ButtonCatalogue::build(application.getButtonInfos(), application.getButtonIds());
    FileService files;
    files.initialize();
    application.fileService = &files;

    KtCameraWidget window(&application, nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.onSetCamera(0, QStringLiteral("%1x%2").arg(kFrameSize.width()).arg(kFrameSize.height()));
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    Bench::waitOrStop([&window] { return window.liveView()->grabberState() == 0; }, 10000, QStringLiteral("the camera's opening"));
    RunningCamera camera(sources.last(), kFrameSize);

    window.executeTool(125);
    QElapsedTimer recording;
    recording.start();
    Bench::waitOrStop([&recording] { return recording.elapsed() >= kRecordMs; }, kRecordMs + 10000,
                      QStringLiteral("the recording's time"));
    const double recordedSeconds = recording.elapsed() / 1000.0;

    MessageBoxAnswers answers({QMessageBox::Ok});
    const QString folder = dir.filePath(QStringLiteral("Saved"));
    QDir().mkpath(folder);
    QElapsedTimer saving;
    saving.start();
    emit window.timerWindow()->stopRecording(0, QStringLiteral("lesson.avi"), folder);
    Bench::waitOrStop([&window] { return window.canExit(); }, 600000, QStringLiteral("the saving of the recording"));
    const double savedSeconds = saving.elapsed() / 1000.0;
    camera.timer.stop();

    const QFileInfo video(folder + QStringLiteral("/lesson.avi"));
    Bench::print(QStringLiteral("recorded_s"), recordedSeconds);
    Bench::print(QStringLiteral("frames_sent"), camera.frames, 0);
    Bench::print(QStringLiteral("save_s"), savedSeconds);
    Bench::print(QStringLiteral("saved_video_mb"), video.size() / 1e6);
    Bench::print(QStringLiteral("saved"), answers.texts.value(0).contains(QStringLiteral("Save Successful")) ? 1 : 0, 0);
    Bench::print(QStringLiteral("ratio"), savedSeconds / recordedSeconds);
    return 0;
}
