// The content file of an IWB package as anyone may send it. For any bytes: the reader either
// refuses it with a sentence or reads it, without running the stack out however deep the file
// nests and without expanding entities; what it reads holds together: no more pages read than
// the limit, each page id once, and every record a JSON object with an id and a type.
//
// Input: content.xml. The first byte sets the page limit (1 + its value % 8); the rest is the file.

#include "FuzzFiles.h"

#include "document/KtReadIWBFile.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text elements are laid out as rich text, which needs the font database.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int limit = 1 + data[0] % 8;
    const QString folder = FuzzFiles::sandbox() + QStringLiteral("/package");
    const QString content = folder + QStringLiteral("/content.xml");
    FuzzFiles::write(content, data + 1, size - 1);

    KtReadIWBFile reader(folder, content);
    KtIwbReadContext context;
    context.screen = QRect(0, 0, 1920, 1080);
    context.defaultFont = QFont(QStringLiteral("Arial"), 12);
    context.textColour = Qt::black;
    reader.setContext(context);
    reader.setPageLimit(limit);
    const Status parsed = reader.parse();
    if (!parsed) {
        if (parsed.error().isEmpty() || !reader.getPageIds().isEmpty())
            std::abort();
        return 0;
    }
    const QStringList ids = reader.getPageIds();
    if (ids.size() > limit || ids.size() > reader.getPageCount() || QSet<QString>(ids.begin(), ids.end()).size() != ids.size())
        std::abort();
    const QMap<QString, QStringList> pages = reader.getPageRecords();
    for (const QString& id : ids) {
        if (!pages.contains(id))
            std::abort();
        for (const QString& record : pages.value(id)) {
            const QJsonObject object = QJsonDocument::fromJson(record.toUtf8()).object();
            if (!object.contains(QStringLiteral("id")) || !object.contains(QStringLiteral("type")))
                std::abort();
        }
    }
    return 0;
}
