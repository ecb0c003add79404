// An ordinary film (an .mp4 of H.264 and AAC) plays: its length is known and its frames are
// pictures. Without GStreamer's plug-in of the decoders the player tells the teacher once which
// package plays it.
#include "PlayerWorld.h"

#include "KtTestRegistry.h"

#include "platform/MissingHelper.h"
#include "platform/ScreenshotFolder.h"

#include <QDir>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

// In seconds. The test holds the player's length in milliseconds against it: 30 * 1000 = 30000.
constexpr int kFilmSeconds = 30;

QString filmClip()
{
    // Static, so the folder and its clip last until the program ends. The first call makes the
    // film; later calls, from either class, find the file and return its path at once.
    static QTemporaryDir s_folder;
    const QString path = s_folder.filePath(QStringLiteral("film.mp4"));
    if (!QFile::exists(path)) {
        PlayerTests::clipProblem() =
            KtTests::makeBarsClip(path, QSize(PlayerTests::kClipWidth, PlayerTests::kClipHeight), kFilmSeconds);
        // An empty problem means success. The empty path returned otherwise makes initTestCase
        // fail with ffmpeg's problem as its message.
        if (!PlayerTests::clipProblem().isEmpty())
            return {};
    }
    return path;
}

// The sentences told to the teacher while the object lives, counted from afresh.
struct ToldSentences
{
    ToldSentences()
    {
        // A helper already told of earlier in the process would add no sentence, so the memory of
        // it is emptied before the notice is taken over.
        Platform::forgetToldHelpers();
        Platform::setMissingHelperNotice([this](const QString& sentence) { told << sentence; });
    }
    ~ToldSentences()
    {
        // The notice holds a pointer to this object and is replaced before `told` goes; a later
        // sentence would otherwise be written into a dead object.
        Platform::setMissingHelperNotice({});
        Platform::forgetToldHelpers();
    }
    QStringList told;
};

} // namespace

class TestFilmDecoders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!filmClip().isEmpty(), qPrintable(PlayerTests::clipProblem())); }
    void ordinaryFilmPlays();
};

void TestFilmDecoders::ordinaryFilmPlays()
{
    // Declared before the player and so destroyed after it: a sentence told while the player
    // opens, plays or closes is still collected.
    const ToldSentences sentences;
    PlayerTests::ShownController shown;
    MediaPlayerController& controller = shown.controller;
    controller.openMedia(filmClip(), true);
    QTRY_VERIFY2_WITH_TIMEOUT(controller.duration() > 0, qPrintable(controller.lastErrorText()), PlayerTests::kMediaWaitMs);
    // A container's length seldom matches to the millisecond, so 29501 to 30499 passes for the
    // 30000 asked for.
    QVERIFY2(qAbs(controller.duration() - kFilmSeconds * 1000) < 500, qPrintable(QString::number(controller.duration())));
    QVERIFY(PlayerTests::videoKnown(controller));
    // A known length proves only that the file was read; a position that moves on proves that it
    // plays.
    QTRY_VERIFY_WITH_TIMEOUT(controller.position() > 300, PlayerTests::kMediaWaitMs);
    QSignalSpy taken(&controller, &MediaPlayerController::captured);
    controller.capture();
    QTRY_COMPARE_WITH_TIMEOUT(taken.count(), 1, PlayerTests::kMediaWaitMs);
    const QImage frame = taken.first().first().value<QImage>();
    QCOMPARE(frame.size(), QSize(PlayerTests::kClipWidth, PlayerTests::kClipHeight));
    QVERIFY(KtTests::showsBars(frame));
    // With the decoders installed nothing is missing, so the teacher must not have been told
    // anything.
    QCOMPARE(sentences.told, QStringList());
}

// GStreamer reads its plug-in folders once, when the first player is made: this class runs in a
// process of its own (ctest runs each class so), with the system folder's plug-ins but the decoders'.
class TestMissingFilmDecoders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void teacherIsToldOnce();
    void windowSaysWhichFilmAndWhy();

private:
    // A member, not a local of initTestCase, because the environment set there points GStreamer
    // into this folder for as long as the tests run.
    QTemporaryDir m_plugins;
};

void TestMissingFilmDecoders::initTestCase()
{
    QVERIFY2(!filmClip().isEmpty(), qPrintable(PlayerTests::clipProblem()));
    const QDir system(QLibraryInfo::location(QLibraryInfo::LibrariesPath) + QStringLiteral("/gstreamer-1.0"));
    const QStringList plugins = system.entryList({QStringLiteral("*.so")}, QDir::Files);
    // If the plug-in had another name here, the loop below would leave nothing out and the films
    // would simply play.
    QVERIFY2(plugins.contains(QLatin1String(MediaPlayer::kFilmDecodersPlugin)), "the decoders' plug-in is installed");
    for (const QString& plugin : plugins)
        if (plugin != QLatin1String(MediaPlayer::kFilmDecodersPlugin))
            QVERIFY(QFile::link(system.filePath(plugin), QDir(m_plugins.path()).filePath(plugin)));
    // Both are set before the first player exists. The registry gets a file of its own because the
    // usual one may still list the decoders from the system folder, and so that the user's is not
    // rewritten.
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(m_plugins.path()));
    qputenv("GST_REGISTRY_1_0", QFile::encodeName(m_plugins.filePath(QStringLiteral("registry.bin"))));
}

void TestMissingFilmDecoders::teacherIsToldOnce()
{
    const ToldSentences sentences;
    // A new controller for each film: the second failure must add no sentence, which shows that
    // the telling is remembered beyond one controller.
    for (int film = 0; film < 2; ++film) {
        PlayerTests::ShownController shown;
        shown.controller.openMedia(filmClip(), true);
        // Either outcome ends the wait. Video here means that the decoders were loaded after all,
        // and the test is skipped instead of failing after the full minute.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.controller.lastErrorText().isEmpty() || shown.controller.isVideoAvailable(),
                                 PlayerTests::kMediaWaitMs);
        if (shown.controller.isVideoAvailable())
            QSKIP("GStreamer was started with the decoders before this class: run it alone.");
    }
    const QString package = QLatin1String(MediaPlayer::kFilmDecodersPackage);
    QCOMPARE(sentences.told, (QStringList{Platform::missingHelperSentence(QLatin1String(MediaPlayer::kFilmDecodersFeature), package)}));
    // The name is written out too, since the comparison above takes it from the same constant as
    // the player and would follow a wrong one.
    QVERIFY(sentences.told.first().contains(QLatin1String("gstreamer1.0-libav")));
}

void TestMissingFilmDecoders::windowSaysWhichFilmAndWhy()
{
    // Not compared here. It takes the sentence that this film causes and has it forgotten
    // afterwards, so the order of the tests does not matter.
    const ToldSentences sentences;
    PlayerTests::PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    window.openMedia(filmClip(), true);
    // As large as the board opens it on a screen of 1920 x 1080.
    window.resize(768, 492);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.noticeLabel()->isHidden() || window.controller().isVideoAvailable(),
                             PlayerTests::kMediaWaitMs);
    if (window.controller().isVideoAvailable())
        QSKIP("GStreamer was started with the decoders before this class: run it alone.");
    QCOMPARE(window.noticeLabel()->text(),
             QStringLiteral("The film 'film.mp4' cannot be played: the decoders of its format are not installed (the "
                            "Debian package gstreamer1.0-libav)."));
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    Platform::saveScreenshot(window.grab().toImage(), QStringLiteral("mediaplayer_without_decoders.png"));
}

KT_TEST(TestFilmDecoders)
KT_TEST(TestMissingFilmDecoders)
#include "TestFilmDecoders.moc"
