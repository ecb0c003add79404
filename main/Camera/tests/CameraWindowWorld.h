#pragma once
// The world of the camera window's tests: the parts' world (design screen, fake cameras), the
// command catalogue and a file service in folders of the test's own, ffmpeg played back (a
// conversion writes its file, or fails when told to), no microphone, and the window itself,
// shown at 1920 x 1080 with camera 0 open and a first frame delivered.

#include "Camera/KtCameraWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/tests/CameraParts.h"
#include "KtTestWaits.h"
#include "core/ButtonCatalogue.h"
#include "service/FileService.h"
#include "testsupport/CoreFixtures.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeProgramRunner.h"
#include "platform/Folders.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

struct CameraWindowWorld
{
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 480;

    explicit CameraWindowWorld(bool openCamera = true) : folders(dir.path())
    {
        ButtonCatalogue::build(app.getButtonInfos(), app.getButtonIds());
        files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        files.initialize();
        app.fileService = &files;
        // A conversion (ffmpeg given no input) writes the file named last, unless told to fail.
        ffmpeg.setBehaviour([this](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
            if (call.inputBytes >= 0)
                return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 0);
            if (!convertSucceeds)
                return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, "Invalid data", 1);
            QFile out(call.arguments.value(call.arguments.size() - 1));
            if (out.open(QIODevice::WriteOnly))
                out.write("converted video");
            return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 0);
        });
        window.reset(new KtCameraWidget(&app, nullptr));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (openCamera) {
            window->onSetCamera(0, QStringLiteral("640x480"));
            QTRY_COMPARE_WITH_TIMEOUT(window->liveView()->grabberState(), 0, KtTests::kWaitMs);
            deliver(Qt::darkCyan);
        }
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), KtTests::kWaitMs));
    }

    Platform::FakeCameraFrameSource* source() const { return live.sources.last(); }
    bool deliver(const QColor& colour, int number = 0)
    {
        return source()->deliver(cameraFrame(QSize(kFrameWidth, kFrameHeight), colour, number));
    }
    void click(int id) { window->button(id)->getToolButton()->click(); }

    LiveCameraWorld live;
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    Platform::FakeProgramRunner ffmpeg;
    Platform::FakeAudioInputDevices noMicrophone;
    std::atomic_bool convertSucceeds{true};
    FakeApplication app;
    FileService files;
    std::unique_ptr<KtCameraWidget> window;
};
