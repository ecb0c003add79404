#pragma once
// A picture of a video's first frame, written by ffmpeg, for every part that shows a film by a
// still of it (the board's video elements, the resource index generator's thumbnails). The video
// is named "file:" and absolute, so that no file name reads as an option or another protocol.
// The run is ProgramRunner's, on the calling thread.

#include "platform/ProgramRunner.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace Platform::VideoFrames {

inline constexpr char kConverterProgram[] = "ffmpeg";

// ffmpeg writing the first frame of `video` to `picture` (its format by its suffix), scaled to
// `size` when that is valid.
QStringList firstFrameArguments(const QString& video, const QString& picture, const QSize& size = QSize());
// Runs it, at most timeLimitMs.
ProgramRun writeFirstFrame(const QString& video, const QString& picture, const QSize& size, int timeLimitMs);

} // namespace Platform::VideoFrames
