#pragma once
// The world of the Computer tab tests: the Local's tab tests' world (a design screen, folders of
// the test's own, the application with a recording mode service, a recording tool manager and a
// program starter that only records), the drives of a fake listing (folders below the test's
// folder, one of them on USB), a device watcher that reports only the volumes a test announces,
// ffmpeg faked to write a green first frame for every video, and the Computer tab.

#include "ktpageresourcewidget/KtMyComputer.h"
#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/LocalWorld.h"

#include "platform/FakeDeviceWatcher.h"
#include "platform/FakeDrives.h"
#include "platform/FakeProgramRunner.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <memory>

struct ComputerWorld : LocalWorld
{
    explicit ComputerWorld(const QRect& screen = QRect(0, 0, 1920, 1080)) : LocalWorld(screen)
    {
        disk = dir.filePath("disk");
        stick = dir.filePath("stick");
        QDir().mkpath(disk);
        QDir().mkpath(stick);
        drives.roots = QStringList{"/", disk, stick};
        drives.usbRoots = QStringList{stick};
        runner.setBehaviour([](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
            QImage frame(100, 100, QImage::Format_RGB32);
            frame.fill(QColor(0, 160, 0));
            frame.save(call.arguments.last(), "PNG");
            return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 0);
        });
    }
    KtMyComputer& build()
    {
        computer = std::make_unique<KtMyComputer>(&app);
        return *computer;
    }

    QString disk;   // a drive of the tree
    QString stick;  // a drive on USB
    Platform::FakeDrives drives;
    Platform::FakeDeviceWatcher watcher;
    Platform::FakeProgramRunner runner;
    std::unique_ptr<KtMyComputer> computer;
};
