#pragma once
// Ends a QSaveFile so that it replaces its target only when every byte reached the disk. Qt 5's
// QSaveFile::commit() flushes the last buffered bytes itself and passes over a failure of that
// flush: on a full disk it renames the cut-off file over the document it was to replace. The
// buffered bytes are flushed here first, and a failure leaves the target as it was.

class QSaveFile;

namespace Platform {

// True when the file was written whole and now stands in its target's place; false when the
// target is left untouched (the reason in file.errorString(); the partial file goes when `file`
// closes or is destroyed).
bool commitWhole(QSaveFile& file);

} // namespace Platform
