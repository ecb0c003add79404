#pragma once
// The media player's fixed texts, resource paths and times. The board program starts the player
// with these options, and the captions are the player's own.

#include <QtGlobal>

namespace MediaPlayer {

// The program's name (its data folder's name) and the title it shows ("Player" with a capital P,
// unlike the program file).
inline constexpr char kProgramName[] = "VrMediaplayer";
inline constexpr char kTitle[] = "VrMediaPlayer";
inline constexpr char kTitleSuffix[] = " - VrMediaPlayer";

// The command line, every option compared by prefix.
inline constexpr char kMediaPathOption[] = "-mediapath";
inline constexpr char kAutoStartOption[] = "-autostart";
inline constexpr char kHelpOption[] = "-help";
// Where the window goes, "x,y,w,h" on the desktop (FilmPlayerPlace): over the film's place on the
// board's page.
inline constexpr char kPlaceOption[] = "-place";
inline constexpr char kHelpShortOption[] = "/?";
inline constexpr char kUsageText[] = QT_TRANSLATE_NOOP("PlayerStartup", "Parameters:\n-mediapath \"[path]\"\n-autostart\n");
// The exit code of the usage box and of a start without a file.
inline constexpr int kNoMediaExitCode = 1;

// Pictures and style sheets.
inline constexpr char kThumbnailPicture[] = ":/resource/MovieThumbnail.png";
inline constexpr char kPlayIcon[] = ":/resource/v_play.svg";
inline constexpr char kPauseIcon[] = ":/resource/v_pause.svg";
inline constexpr char kStopIcon[] = ":/resource/v_stop.svg";
inline constexpr char kCaptureIcon[] = ":/resource/v_capture.svg";
inline constexpr char kCloseIcon[] = ":/resource/v_close.svg";
inline constexpr char kSliderStyleSheet[] = ":/StyleSheet/resource/qslider.css";
inline constexpr char kButtonStyleSheet[] = ":/StyleSheet/resource/pushbutton.css";
inline constexpr char kWindowObjectName[] = "MyVideoPlayerWidget";
inline constexpr char kWindowStyleSheet[] = "#MyVideoPlayerWidget {background-color:black;}";
inline constexpr char kVideoWidgetStyleSheet[] = "QVideoWidget { background-color:black; }";
inline constexpr char kTimeLabelStyleSheet[] = "QLabel { color: white }";
inline constexpr char kNoticeStyleSheet[] = "QLabel { color: white; font-size: 14pt; padding: 12px; }";
inline constexpr char kTimeLabelStart[] = "0:0/0:0";

// The decoders of the H.264 picture and AAC sound of most .mp4 films: GStreamer's plug-in of
// the ffmpeg library, its file and its Debian package.
inline constexpr char kFilmDecodersPlugin[] = "libgstlibav.so";
inline constexpr char kFilmDecodersPackage[] = "gstreamer1.0-libav";
inline constexpr char kFilmDecodersFeature[] = QT_TRANSLATE_NOOP("PlayerStartup", "Playing films of H.264 and AAC (most .mp4 files)");

// Drops.
inline constexpr char kUriListFormat[] = "text/uri-list";
inline constexpr char kFileScheme[] = "file://";

// Design sizes for a 1920 x 1080 desktop (PlayerScale).
inline constexpr int kIconSize = 32;
inline constexpr int kThumbnailMinimumSize = 200;
inline constexpr int kToolbarLeftMargin = 5;
inline constexpr int kTimeLabelHeight = 12;
inline constexpr int kSliderHeight = 22;
inline constexpr int kToolbarCornerRadius = 16;

// Times, in milliseconds.
inline constexpr int kStationaryIntervalMs = 2000;  // the bar hides after a tick without movement
inline constexpr int kMovePollIntervalMs = 100;     // and comes back at the first poll with one
inline constexpr int kSmallestSeekMs = 100;         // a slider change closer than this is no seek
inline constexpr int kCaptureGiveUpMs = 2000;       // a capture whose frame has not come gives up

} // namespace MediaPlayer
