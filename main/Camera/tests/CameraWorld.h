#pragma once
// The world of the camera tests: a design screen, folders of the test's own, the program-wide
// camera lists filled as the tool manager fills them (its listing over FakeCameraDevices) and put
// back afterwards, and ffmpeg's format listings played back per device file.

#include "Camera/CameraDeviceLists.h"
#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeCameraDevices.h"
#include "platform/FakeProgramRunner.h"
#include "platform/Folders.h"

#include <QMap>
#include <QTest>
#include <QTemporaryDir>

// ffmpeg's error output for a camera whose raw and compressed formats have these sizes.
inline QString v4l2Listing(const QString& raw, const QString& compressed = QString())
{
    QStringList lines{QStringLiteral("[video4linux2,v4l2 @ 0x5555] Raw       :     yuyv422 :           YUYV 4:2:2 : ")
                      + raw};
    if (!compressed.isEmpty())
        lines << QStringLiteral("[video4linux2,v4l2 @ 0x5555] Compressed:       mjpeg :          Motion-JPEG : ")
                     + compressed;
    lines << QStringLiteral("/dev/video0: Immediate exit requested");
    return lines.join(QLatin1Char('\n'));
}

struct CameraWorld
{
    struct Camera
    {
        QString name;
        QString id;
        QString node;
    };

    explicit CameraWorld(const QList<Camera>& present = {}) : folders(dir.path())
    {
        for (const Camera& camera : present) {
            cameras.lists.names << camera.name;
            cameras.lists.ids << camera.id;
            cameras.lists.nodes << camera.node;
        }
        // ffmpeg answers with the sizes given for the device file, and fails for any other.
        runner.setBehaviour([this](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
            const QString listing = listings.value(call.arguments.value(call.arguments.size() - 1));
            Platform::ProgramRun run = Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 1);
            run.errorOutput = listing.isEmpty() ? QByteArray("Cannot open video device") : listing.toUtf8();
            return run;
        });
        listCameras();
    }
    ~CameraWorld()
    {
        cameraDeviceNames = savedNames;
        cameraDeviceIds = savedIds;
        cameraDeviceNodes = savedNodes;
        currentCameraName = savedName;
        currentCameraUsbId = savedUsbId;
    }

    // The tool manager's own listing, as after a camera came or went.
    void listCameras()
    {
        QVERIFY(QMetaObject::invokeMethod(&tools, "on_connectionChanged_slot", Q_ARG(bool, false), Q_ARG(QString, QString())));
    }

    QStringList savedNames = cameraDeviceNames;
    QStringList savedIds = cameraDeviceIds;
    QStringList savedNodes = cameraDeviceNodes;
    QString savedName = currentCameraName;
    QString savedUsbId = currentCameraUsbId;
    DesignScreen design{QRect(0, 0, 1920, 1080)};
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    Platform::FakeCameraDevices cameras;
    Platform::FakeProgramRunner runner;
    RecordingTools tools;
    // Device file -> ffmpeg's error output for it.
    QMap<QString, QString> listings;
};
