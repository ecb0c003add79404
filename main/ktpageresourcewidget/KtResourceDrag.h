#pragma once
// The payloads of items dragged out of the resource library's lists onto the board: one MIME format
// per kind of item, its data a QDataStream of QStrings (the file path; the name of a web
// application; for a picture its path and its type text). The board reads them back with
// textsFromMimeData.

#include <QString>
#include <QStringList>

class QMimeData;

namespace KtResourceDrag {

inline constexpr char kApplicationFormat[] = "KtSourcesListWidget-Application";
inline constexpr char kImageFormat[] = "KtSourcesListWidget-Image";
inline constexpr char kFlashFormat[] = "KtSourcesListWidget-Flash";
inline constexpr char kMovieFormat[] = "KtSourcesListWidget-Movie";
inline constexpr char kMusicFormat[] = "KtSourcesListWidget-Music";
inline constexpr char kOtherFormat[] = "KtSourcesListWidget-other";
inline constexpr char kSubjectResourcesFormat[] = "KtSourcesListWidget-KtSubjectResources";

// A new payload of format carrying texts; the caller (or the drag it is given to) owns it.
QMimeData* createMimeData(const char* format, const QStringList& texts);

// The first count texts of the payload's format, in order; fewer when its data ends or is damaged
// before, none when the format is missing.
QStringList textsFromMimeData(const QMimeData* data, const char* format, int count);

} // namespace KtResourceDrag
