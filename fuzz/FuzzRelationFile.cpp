// A relation file as an opened package may hold it. For any bytes: the relation reader returns
// its map or a sentence saying why not, without running the stack out on a deep file, and a
// failed read leaves the map empty.
//
// Input: the file.

#include "FuzzFiles.h"

#include "document/KtReadSlideRelationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzFiles::sandbox() + QStringLiteral("/s1.rels");
    FuzzFiles::write(path, data, size);
    KtReadSlideRelationFile reader;
    const Status read = reader.onReadRelation(path);
    if (!read && (read.error().isEmpty() || !reader.getRelations().isEmpty()))
        std::abort();
    return 0;
}
