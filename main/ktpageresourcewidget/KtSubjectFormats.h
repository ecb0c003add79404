#pragma once
// The file formats of the online library's rows as the Subject tab and its items tell them apart:
// list membership ignores case ("JPG" is a picture, "MP4" a film), unlike the other tabs' kinds.

#include <QString>

namespace KtSubjectFormats {

bool isPicture(const QString& format);
bool isAudio(const QString& format);
bool isVideo(const QString& format);
// Exactly "gif" or "GIF": put on the page animated ("Gif" is a still picture).
bool isAnimated(const QString& format);
// Exactly "swf" or "SWF": a Flash movie for the board.
bool isFlash(const QString& format);
// The picture of a format that has no thumbnail (spreadsheets, presentations, documents, Flash,
// web pages, sounds, films), "" for any other.
QString typePicture(const QString& format);

// The list's picture while a thumbnail is missing or on its way.
inline constexpr char kPicturePlaceholder[] = ":/svg/images/svg/subjectresources/picture.png";

} // namespace KtSubjectFormats
