#pragma once
// Deleting and copying the folder trees of documents: working folders, staging folders, unpacked
// packages and the folders left by an earlier run.

#include <QString>

namespace KtFolderTree {

// Deletes the folder's content and, with removeRoot, the folder. Links are removed, never
// entered. False for "", "." and "..", and at the first file that cannot be removed.
bool deleteDirectory(const QString& path, bool removeRoot);
// Copies the tree; false at the first failure, a file already at the destination included.
bool copyDirectory(const QString& from, const QString& to);

} // namespace KtFolderTree
