#pragma once
// The payloads of items dragged out of the resource library's lists onto the board: one MIME format
// per kind of item, its data a QDataStream of QStrings (the file path; the name of a web
// application; for a picture its path and its type text). The board reads them back with
// textsFromMimeData. Which format an item of the resource tabs' lists gets is chosen by
// dragContentFor, from the item's descriptor alone.

#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;
struct KtResourceDescriptor;

namespace KtResourceDrag {

inline constexpr char kApplicationFormat[] = "KtSourcesListWidget-Application";
inline constexpr char kImageFormat[] = "KtSourcesListWidget-Image";
inline constexpr char kFlashFormat[] = "KtSourcesListWidget-Flash";
inline constexpr char kMovieFormat[] = "KtSourcesListWidget-Movie";
inline constexpr char kMusicFormat[] = "KtSourcesListWidget-Music";
inline constexpr char kOtherFormat[] = "KtSourcesListWidget-other";
inline constexpr char kSubjectResourcesFormat[] = "KtSourcesListWidget-KtSubjectResources";

// What a drag of one list item carries: no format (the drag still runs, and the board ignores it)
// or one format with its texts.
struct DragContent
{
    const char* format = nullptr;
    QStringList texts;
};

// The format and texts for an item, by the tag of the tab that made it and its kind:
//  - Computer: office files and "app" open with their program ("other"), "swf" Flash, a film or a
//    sound kind Movie or Music, anything else a picture (path, kind);
//  - Personal and Search: a shortcut ("...lnk") is replaced by its target first (linkTarget);
//    office files other than spreadsheets carry nothing; the rest as for Computer (spreadsheets
//    are pictures there);
//  - Local's: by the index's type (an application by its name, a picture with the text after the
//    path's last "."); other types nothing;
//  - Subject: the online file's address.
// Every comparison is exact and case-sensitive. Another tag gives no format.
DragContent dragContentFor(const KtResourceDescriptor& descriptor,
                           const std::function<QString(const QString&)>& linkTarget);

// A new payload of format carrying texts; the caller (or the drag it is given to) owns it.
QMimeData* createMimeData(const char* format, const QStringList& texts);

// The first count texts of the payload's format, in order; fewer when its data ends or is damaged
// before, none when the format is missing.
QStringList textsFromMimeData(const QMimeData* data, const char* format, int count);

} // namespace KtResourceDrag
