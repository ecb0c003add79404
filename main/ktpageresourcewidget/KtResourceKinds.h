#pragma once
// How the resource tabs tell a film and a sound by the kind of a file (its suffix), and how they
// play a film: in the media player program, started detached. The tests are plain, case-sensitive
// substring searches in the pattern texts below, as every tab has always made them: "mid" is a
// sound (it lies in "*.midi"), an empty kind is found in every text, "MP4" in none. Each tab keeps
// the order in which it asks them.

#include <QRect>
#include <QString>

namespace KtResourceKinds {

inline constexpr char kVideoPatterns[] = "*.mp4 *.rmvb *.wmv *.rm *.avi *.mpg";
inline constexpr char kAudioPatterns[] = "*.wav *.midi *.mp3 *.wma";
inline constexpr char kFlashPatterns[] = "*.swf";
inline constexpr char kFlashKind[] = "swf";

// The file dialogs' filter after the translated "all files" (and the four kinds named after it).
inline constexpr char kOpenFileFilter[] =
    "(*.bmp *.png *.jpe *.jpg *.jpge *.ico *.svg *.gif *.wav *.midi *.mp3 *.wma *.mp4 *.rmvb *.wmv *.rm *.avi "
    "*.mpg *.swf);;image files (*.bmp *.png *.jpe *.jpg *.jpge *.ico *.svg *.gif);;audio files (*.wav *.midi "
    "*.mp3 *.wma);;video files (*.mp4 *.rmvb *.wmv *.rm *.avi *.mpg);;flash files (*.swf)";

bool isVideoKind(const QString& kind);
bool isAudioKind(const QString& kind);
bool isFlashPatternKind(const QString& kind);
// A kind that names a program, a script or a desktop launcher ("desktop", "sh", "exe" ...; any
// case): such a file is never handed to the desktop to open.
bool isProgramKind(const QString& kind);

// Starts the media player of the program folder with "-mediapath", the file and "-autostart" (and
// "-place" with its window's rectangle on the desktop when one is given), detached; false when it
// could not start, which the teacher is told in a timed message, with the reason, and the log too.
// Paths keep "/".
bool startMediaPlayer(const QString& path, const QRect& place = QRect());

} // namespace KtResourceKinds
