// Board.xml as an opened package or a left-over working folder may hold it. For any bytes: the
// board reader returns its lists or a sentence saying why not, without running the stack out on a
// deep file, and the group lists it returns agree with each other.
//
// Input: the file.

#include "FuzzFiles.h"

#include "document/KtReadBoardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzFiles::sandbox() + QStringLiteral("/Board.xml");
    FuzzFiles::write(path, data, size);
    KtReadBoardFile reader;
    const Status read = reader.onReadFileCount(path, true);
    if (!read && read.error().isEmpty())
        std::abort();
    for (auto it = reader.m_mapGroupSlides.cbegin(); it != reader.m_mapGroupSlides.cend(); ++it) {
        if (!reader.m_lsGroupIDs.contains(it.key()) || !reader.m_mapGroupName.contains(it.key()))
            std::abort();
    }
    return 0;
}
