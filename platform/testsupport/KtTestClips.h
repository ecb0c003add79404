#pragma once
// Video clips for the tests, made by Debian's ffmpeg (through the program runner, on a worker
// thread) rather than shipped: SMPTE colour bars of a given size and length, in a format the
// installed GStreamer plug-ins decode: Theora for ".ogv" and Motion JPEG for ".avi", without a
// sound track (the test machines have no sound device); ".mp4" is an ordinary film, H.264 with an
// AAC tone. And how to tell the bars in a picture.

#include "KtTestWaits.h"

#include "platform/ProgramRunner.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <chrono>
#include <future>

namespace KtTests {

inline constexpr int kClipMakingLimitMs = 120000;

// Writes the clip at `path` (its suffix chooses the format). Empty when it was written, else why not.
inline QString makeBarsClip(const QString& path, const QSize& size, int seconds, int framesPerSecond = 10)
{
    const bool motionJpeg = path.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive);
    const bool film = path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
    const QString source = QStringLiteral("smptebars=duration=%1:size=%2x%3:rate=%4")
                               .arg(seconds)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(framesPerSecond);
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                          QStringLiteral("-y"),       QStringLiteral("-f"),        QStringLiteral("lavfi"),
                          QStringLiteral("-i"),       source};
    if (film)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440:duration=%1").arg(seconds) << QStringLiteral("-c:v")
                  << QStringLiteral("libx264") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
                  << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-shortest");
    else if (motionJpeg)
        arguments << QStringLiteral("-an") << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-q:v")
                  << QStringLiteral("3");
    else
        arguments << QStringLiteral("-an") << QStringLiteral("-c:v") << QStringLiteral("libtheora")
                  << QStringLiteral("-q:v") << QStringLiteral("7");
    // "file:" keeps a name that reads like an option or a protocol a plain file name.
    arguments << QStringLiteral("file:") + path;
    std::future<Platform::ProgramRun> run = std::async(std::launch::async, [arguments] {
        return Platform::programRunner().run(QStringLiteral("ffmpeg"), arguments, kClipMakingLimitMs, nullptr);
    });
    const bool ended = QTest::qWaitFor(
        [&run] { return run.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        kClipMakingLimitMs + kWaitMs);
    if (!ended)
        return QStringLiteral("ffmpeg did not end");
    const Platform::ProgramRun result = run.get();
    if (result.succeeded())
        return {};
    return result.problem + QLatin1Char(' ') + QString::fromLocal8Bit(result.errorOutput);
}

// The seven bars across the upper two thirds of the clip, left to right, at 75 %.
inline QVector<QColor> barColours()
{
    return {QColor(191, 191, 191), QColor(191, 191, 0), QColor(0, 191, 191), QColor(0, 191, 0),
            QColor(191, 0, 191),   QColor(191, 0, 0),   QColor(0, 0, 191)};
}

inline bool nearColour(const QColor& seen, const QColor& expected, int tolerance)
{
    return qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
        && qAbs(seen.blue() - expected.blue()) <= tolerance;
}

// Whether the picture is a frame of the bars: the middle of each bar, a quarter down, within
// `tolerance` per channel (the codecs move the colours a little).
inline bool showsBars(const QImage& picture, int tolerance = 40)
{
    if (picture.isNull())
        return false;
    const QVector<QColor> bars = barColours();
    for (int i = 0; i < bars.size(); ++i) {
        const QPoint middle(int((i + 0.5) * picture.width() / bars.size()), picture.height() / 4);
        if (!nearColour(picture.pixelColor(middle), bars.at(i), tolerance))
            return false;
    }
    return true;
}

// How many pixels of the picture lie near the colour.
inline int pixelsNear(const QImage& picture, const QColor& colour, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += nearColour(picture.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// Whether a screen picture shows the bars somewhere, scaled or framed by other things: enough of
// it in their yellow and their cyan.
inline bool showsBarsAmongOthers(const QImage& shot)
{
    const int enough = shot.width() * shot.height() / 40;
    return pixelsNear(shot, barColours().at(1)) > enough && pixelsNear(shot, barColours().at(2)) > enough;
}

} // namespace KtTests
