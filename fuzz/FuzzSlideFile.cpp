// A slide file as an opened package may hold it. For any bytes: the slide reader returns the
// page's records or a sentence saying why not, without running the stack out on a deep file; the
// records and their tags pair up, and every group it opens it closes, never one it did not open.
//
// Input: the file.

#include "FuzzFiles.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadSlideFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString slides = FuzzFiles::sandbox() + QStringLiteral("/Slides");
    FuzzFiles::write(slides + QStringLiteral("/s1"), data, size);
    KtReadSlideFile reader(slides);
    const Status read = reader.onReadFileCount(QStringLiteral("s1"), QStringLiteral("s1"));
    if (!read && read.error().isEmpty())
        std::abort();
    const KtSlideContent& content = reader.content();
    if (content.elements.size() != content.tags.size() || (!read && !content.tags.isEmpty()))
        std::abort();
    int open = 0;
    for (const QString& tag : content.tags) {
        if (tag == QLatin1String(KtDocument::kGroupOpen))
            ++open;
        else if (tag == QLatin1String(KtDocument::kGroupClose) && --open < 0)
            std::abort();
    }
    if (open != 0)
        std::abort();
    return 0;
}
