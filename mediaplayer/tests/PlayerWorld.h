#pragma once
// What the media player's tests share: clips of colour bars made once per test program, and the
// player window in a world of its own: its data folder in a temporary folder (the board's folder
// beside it), the board's end of the link on a free port, and the program's quits counted instead
// of ending the test.

#include "LinkPeer.h"

#include "KtTestClips.h"
#include "KtTestWaits.h"

#include "MediaPlayerController.h"
#include "MyVideoPlayerWidget.h"
#include "ToolProcess.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkConstants.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace PlayerTests {

inline constexpr int kClipWidth = 320;
inline constexpr int kClipHeight = 240;
// Long enough to be playing still when a test looks, on a loaded machine too.
inline constexpr int kClipSeconds = 120;
// How long a test waits for what the media back end does: its first use in a test's home builds
// GStreamer's plug-in registry anew, which takes many seconds on a loaded machine.
inline constexpr int kMediaWaitMs = 60000;

// A clip of the bars, made on first use and kept until the program ends; empty when ffmpeg
// failed (the test then fails on QVERIFY2 of clipProblem()).
inline QString& clipProblem()
{
    static QString s_problem;
    return s_problem;
}

inline QString barsClip(const QString& suffix = QStringLiteral("ogv"))
{
    static QTemporaryDir s_folder;
    const QString path = s_folder.filePath(QStringLiteral("bars.") + suffix);
    if (!QFile::exists(path)) {
        clipProblem() = KtTests::makeBarsClip(path, QSize(kClipWidth, kClipHeight), kClipSeconds);
        if (!clipProblem().isEmpty())
            return {};
    }
    return path;
}

// A copy of the bars clip under another name, in `folder`.
inline QString copyOfClip(const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    return QFile::copy(barsClip(), target) ? target : QString();
}

// Waits until the player has taken the file and found its video.
inline bool videoKnown(MediaPlayerController& controller)
{
    return QTest::qWaitFor([&controller] { return controller.isVideoAvailable(); }, PlayerTests::kMediaWaitMs);
}

// The controller with its video widget shown in a window of the test. Its captures wait for their
// frame as long as the test waits, unless it keeps the player's own time.
struct ShownController
{
    explicit ShownController(bool ownGiveUpTime = false)
    {
        if (!ownGiveUpTime)
            controller.setCaptureGiveUpInterval(kMediaWaitMs);
        controller.videoWidget(&window);
        window.resize(400, 300);
        window.show();
    }
    QWidget window;
    MediaPlayerController controller;
};

class PlayerWorld
{
public:
    PlayerWorld()
        : folders(dir.path())
        , previousBoard(ToolProcess::boardApplicationName())
        , previousPort(ToolProcess::linkPort())
    {
        ToolProcess::setBoardApplicationName(QLatin1String(Platform::ToolLink::kBoardApplicationName));
        ToolProcess::setLinkPort(board.port());
        window = std::make_unique<MyVideoPlayerWidget>();
    }
    ~PlayerWorld()
    {
        window.reset();
        ToolProcess::setBoardApplicationName(previousBoard);
        ToolProcess::setLinkPort(previousPort);
    }

    // The board's data folder beside the player's own ("<root>/data").
    QString boardFolder(const QString& boardName) const { return dir.filePath(boardName); }
    QString pictureFolder(const QString& boardName) const { return boardFolder(boardName) + QStringLiteral("/Cache/Temp"); }

    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    const QString previousBoard;
    const quint16 previousPort;
    QuitCounter quits;
    LinkPeer board;
    std::unique_ptr<MyVideoPlayerWidget> window;
};

} // namespace PlayerTests
