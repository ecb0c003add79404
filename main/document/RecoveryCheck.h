#pragma once
// The start-up check for documents of a run that ended abnormally. Every document is edited in a
// working folder under the cache folder; the folder is deleted when the program ends normally, so
// a working folder found at the next start belongs to a run that did not.

#include <QString>
#include <QStringList>

namespace RecoveryCheck {

// Looks at every sub-folder of cacheFolder except "Temp" and workingFolder (the folder this run
// works in, which is never touched): deletes those that hold nothing worth keeping (the marker
// "empty.txt" of a document never changed, no sub-folder, or no file in "Slides") and the
// staging folders of interrupted unpackings, sweeps what interrupted imports left in the others
// (KtResourceSweep) and returns their absolute paths, in listing order. In "Temp" it deletes the
// staging folders of interrupted saves. A folder that cannot be deleted completely stays and is
// looked at again at the next start.
QStringList sweepLeftOverFolders(const QString& cacheFolder, const QString& workingFolder);

} // namespace RecoveryCheck
