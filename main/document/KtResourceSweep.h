#pragma once
// What an IWB import may leave in a working folder's "Resources": the folder it unpacks a package
// into ("Resources/<uuid>") keeps only the files its pages use, and what an interrupted unpacking
// or import left there is swept at the next start, before the folder is offered for recovery.
// Nothing outside the folder given is ever deleted. Any thread; no state.

#include <QSet>
#include <QString>
#include <QStringList>

namespace KtResourceSweep {

// The files below `folder` that the element record names in any of its text values, as cleaned
// absolute paths.
QStringList filesNamedIn(const QString& record, const QString& folder);

// Deletes every file below `folder` that is not in `kept` (cleaned absolute paths), then the
// folders that are left empty, `folder` itself included. Links are deleted, never followed.
// Returns the number of files deleted.
int keepOnly(const QString& folder, const QSet<QString>& kept);

// A working folder left by an earlier run: the staging folders of interrupted unpackings in its
// "Resources" go, and of each package folder ("Resources/<uuid>") only the files its pages still
// name stay (named by a relation file, or by their name in a page file: in doubt a file stays).
void sweepWorkingFolder(const QString& workingFolder);

} // namespace KtResourceSweep
