#pragma once
// Paths of the files of one page in the "Slides" folder. Slide ids come from the engine and from
// the Board.xml of opened packages, so an id is refused unless it is a plain file name: a page can
// never name a file outside its folder.

#include "platform/Result.h"

#include <QString>

namespace KtDocumentPaths {

// folder + "/" + slideId + suffix (the slide file without suffix, the relation file with ".rels").
Result<QString> slideFile(const QString& folder, const QString& slideId, const QString& suffix = QString());

} // namespace KtDocumentPaths
