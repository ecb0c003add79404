#pragma once
// The free helpers of the presentation imports: names for their short-lived files, the copy of a
// file into the board program's cache, Office's colour values, the media and animated pictures a
// presentation package holds per slide, and a few HTML helpers. No state; every function may run
// on an import's worker thread (getTempFilePath on any thread).

#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>

// One map per slide, slide 1 first: the picture's id (the "id" of its p:cNvPr, the same number
// the automation reports as the shape's Id) to the file inside the unpacked package.
using SlideFileTable = QList<QMap<int, QString>>;

// A new random UUID without braces: 36 characters, lower-case hexadecimal and four hyphens.
QString getUuidName();
// The board program's data folder + "/Cache/Temp", without a separator at the end.
QString getCacheTempDir();
// getCacheTempDir() (this user's alone, made when missing) + "/" + a new getUuidName() + suffix
// (".png", with its dot). Only the name: no file is created.
QString getTempFilePath(const QString& suffix);
// getCacheTempDir() + "/{uuid}.png", a new UUID each call; folderOut gets the same
// name without ".png" and with a "/" at the end: the folder the slides' pictures are exported
// into. Nothing is created.
QString getTempPngPath(QString& folderOut);
// The slide pictures an export wrote into folder, slide 1 first: the files named a prefix, the
// slide's number and ".png" in any case ("Slide7.PNG", pdftoppm's "Slide-07.png"), of the prefix
// that numbers slide 1, in the order of their numbers from 1 up to the first number missing.
QStringList getSlidePictures(const QString& folder);
// The part of path before its first ".tmp" (case-sensitive); path itself when it holds none.
QString getTmpBaseName(const QString& path);
// A copy of the file in getCacheTempDir(), named by a new UUID and the file's suffix; empty when
// the file cannot be read, holds no bytes, or the copy cannot be written (the cache folder is
// not created here).
QString copyToCacheTemp(const QString& path);
// Office's 0x00BBGGRR as an opaque QRgb 0xFFRRGGBB; the top byte is ignored.
QRgb officeColorToRgb(int colour);

// The unpacked package in folder: for each slide part "ppt/slides/slide<n>.xml", n from 1 to the
// number of files in that folder, the pictures among the direct children of its shape tree that
// play a video or a sound (the video when both) and the file each refers to. Stops at the first
// slide (or its relationship part) that cannot be read or parsed, keeping the slides before it,
// and is false then; also false without any slide part. A reference that names no file inside
// the folder is logged and left out.
bool getExtractPptMedia(const QString& folder, SlideFileTable& out);
// The same for the pictures whose picture file ends with ".gif" (exactly: ".GIF" is not taken).
bool getExtractPptGif(const QString& folder, SlideFileTable& out);

// Removes, while any is left, the first attribute="digits" that follows a tag named tag (case
// ignored) in html.
void removeHtmlTagAttribute(QString& html, const QString& tag, const QString& attribute);
// removeHtmlTagAttribute(html, "table", "width").
void removeHtmlTableWidth(QString& html);
// Removes the absolutely placed spans that hold only a picture, then puts folder in front of the
// source of every picture; false (html keeping the first change) when no picture was found.
bool adjustHtmlImages(QString& html, const QString& folder);
// folder + "/Media/" with "/" separators, UTF-8 and percent-encoded but for letters, digits and
// "-._~" (so "/" and ":" are encoded too).
QString getMediaFolderUrl(const QString& folder);
