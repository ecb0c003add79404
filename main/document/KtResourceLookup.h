#pragma once
// The resources an element record of a page names, and where their files are: in the relation map
// of the page, or by name in a resource folder.

#include <QMap>
#include <QString>

namespace KtResourceLookup {

// The resource id an element record names: kind 7 "inkTextureID", 20 "source", 34 "soundFileID",
// 38 "thumbnailID" (IElement's property numbers); "" for another kind, a missing key or no JSON
// object.
QString resourceIdFromJson(const QString& json, int kind);
// The file of a resource id: the map's target when it has the id (whether or not a file is there),
// else the entry of folder whose name is exactly fileName, else "".
QString resourceFilePath(const QString& fileName, const QString& folder, const QMap<QString, QString>& nameToPath);

} // namespace KtResourceLookup
