// The installed resource library's two index files, as the board reads them, and as the index
// generator writes them from a folder. For any bytes read as either index: the Local's tab reads
// them without running the stack out or expanding entities, and every file it takes from them
// lies inside the library folder. For any folder of files: the generator writes two files that
// parse, and every resource the tab reads back from them is a file or folder of the library.
//
// Input: read as both index files; and, split at line ends and "/", the relative paths of the
// files of the library folder the generator scans (at most 24 of them, 6 levels deep).

#include "FuzzFiles.h"

#include "ResourceScan.h"
#include "ktpageresourcewidget/KtLocalResources.h"

#include "platform/FakeProgramRunner.h"
#include "platform/Folders.h"
#include "platform/XmlNesting.h"

#include "ResourceIndexFormat.h"

#include <QApplication>
#include <QDomDocument>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace {

constexpr int kMaxFiles = 24;
constexpr int kMaxLevels = 6;

QString libraryFolder()
{
    return QDir::cleanPath(Platform::programFolder() + QLatin1String(Format::kResourceFolder));
}

bool insideLibrary(const QString& path)
{
    return QDir::cleanPath(path).startsWith(libraryFolder() + QLatin1Char('/'));
}

QMap<QString, QVector<LocalResourceInfo>> readBack(const QString& categories, const QString& resources)
{
    KtLocalResources tab(nullptr);
    tab.readCategoryIndex(categories);
    QMap<QString, QVector<LocalResourceInfo>> read;
    tab.readResourceIndex(resources, read);
    return read;
}

bool parses(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QDomDocument document;
    return Platform::checkXmlNesting(bytes, path).isOk() && document.setContent(bytes);
}

// The library folder made anew with the files the input names.
void makeLibrary(const QByteArray& input)
{
    QDir(libraryFolder()).removeRecursively();
    QDir().mkpath(libraryFolder());
    int files = 0;
    for (const QByteArray& line : input.split('\n')) {
        QStringList steps;
        for (const QByteArray& step : line.split('/')) {
            const QString name = QString::fromUtf8(step);
            if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QChar(0)))
                steps << name;
        }
        if (steps.isEmpty() || steps.size() > kMaxLevels || ++files > kMaxFiles)
            continue;
        const QString path = libraryFolder() + QLatin1Char('/') + steps.join(QLatin1Char('/'));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("resource");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at the exit the widgets' platform data would go before it.
    new QApplication(*argc, *argv);
    static Platform::FoldersOverride folders(FuzzFiles::sandbox() + QStringLiteral("/home"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sandbox = FuzzFiles::sandbox();
    const QString index = sandbox + QStringLiteral("/index.xml");
    FuzzFiles::write(index, data, size);
    for (const QVector<LocalResourceInfo>& category : readBack(index, index))
        for (const LocalResourceInfo& info : category)
            if (!insideLibrary(info.filePath) || (!info.thumbnailPath.startsWith(QLatin1Char(':')) && !insideLibrary(info.thumbnailPath)))
                std::abort();

    // A film's first frame would come from ffmpeg: no program runs here, a film goes without one.
    const Platform::FakeProgramRunner noPrograms;
    makeLibrary(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    IndexGen::setResourceFolder(libraryFolder() + QLatin1Char('/'));
    const QString categories = sandbox + QStringLiteral("/CategoryIndex.xml");
    const QString resources = sandbox + QStringLiteral("/SystemResourcesIndex.xml");
    const std::optional<IndexGen::IndexWriteFailure> failed = IndexGen::writeIndexFiles(categories, resources);
    if (failed) {
        if (failed->reason.isEmpty())
            std::abort();
        return 0;
    }
    if (!parses(categories) || !parses(resources))
        std::abort();
    for (const QVector<LocalResourceInfo>& category : readBack(categories, resources))
        for (const LocalResourceInfo& info : category)
            if (!insideLibrary(info.filePath) || !QFileInfo::exists(info.filePath))
                std::abort();
    return 0;
}
