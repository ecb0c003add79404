/*
 * Has the converter program write a video's first frame to a picture file, within the caller's
 * time limit.
 */
#include "platform/VideoFrames.h"

#include <QFileInfo>

namespace Platform::VideoFrames {

QStringList firstFrameArguments(const QString& video, const QString& picture, const QSize& size)
{
    // The "file:" prefix and absolute path keep a colon in the name from reading as a protocol; -y
    // overwrites without asking.
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"),
                          QStringLiteral("file:") + QFileInfo(video).absoluteFilePath(),
                          QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-frames:v"),
                          QStringLiteral("1")};
    // A default QSize is invalid and adds no scaling; 320 by 180 gives "-s 320x180".
    if (size.isValid())
        arguments << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // Output options apply to the file named after them, so the picture comes last.
    arguments << picture;
    return arguments;
}

ProgramRun writeFirstFrame(const QString& video, const QString& picture, const QSize& size, int timeLimitMs)
{
    return programRunner().run(QLatin1String(kConverterProgram), firstFrameArguments(video, picture, size),
                               timeLimitMs, nullptr);
}

} // namespace Platform::VideoFrames
