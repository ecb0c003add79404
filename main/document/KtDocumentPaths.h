#pragma once
// Paths of the files of one page in the "Slides" folder and of the resources of a package. Slide
// ids come from the engine and from the Board.xml of opened packages, relation ids from relation
// files of opened packages, so an id is refused unless it is a plain file name: a page or a
// relation can never name a file outside its folder.

#include "platform/Result.h"

#include <QString>

namespace KtDocumentPaths {

// folder + "/" + slideId + suffix (the slide file without suffix, the relation file with ".rels").
Result<QString> slideFile(const QString& folder, const QString& slideId, const QString& suffix = QString());
// folder + "/" + relationId, where a relation's file goes in the package's "Resources" folder.
Result<QString> resourceFile(const QString& folder, const QString& relationId);

} // namespace KtDocumentPaths
