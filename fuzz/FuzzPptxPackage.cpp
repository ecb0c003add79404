// A presentation as anyone may send one. For any parts: the presentation reader either refuses
// the package with a sentence or reads it, without running the stack out or expanding entities;
// the object model the imports walk answers every member asked of every slide and shape without
// failing, and when the reader goes, its unpacked folder goes with it and nothing of it is left in
// the imports' temporary folder.
//
// Input: the package's entries, each a name and its bytes, all separated by NUL bytes (which
// neither a name nor XML can hold): "ppt/presentation.xml\0<p:presentation ...>\0ppt/slides/...".
// Entries are stored, not compressed, so that the mutations reach the XML.

#include "FuzzFiles.h"

#include "msoffice/ImpExpHelper.h"
#include "msoffice/PptxObjectModel.h"
#include "msoffice/PptxPackage.h"

#include "platform/Folders.h"
#include "platform/OfficeAutomation.h"
#include "platform/OfficeObject.h"

#include <QApplication>
#include <QDirIterator>

#include <quazip.h>
#include <quazipfile.h>

namespace {

using Platform::IOfficeObject;
using Object = std::unique_ptr<IOfficeObject>;

// At most this many slides and shapes a slide are walked: the reader's own limits are fuzzed,
// not the time a walk of everything takes.
constexpr int kWalkedSlides = 8;
constexpr int kWalkedShapes = 32;

void writePackage(const QString& path, const QList<QByteArray>& parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        std::abort();
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromUtf8(parts.at(i))), nullptr, 0, 0, 0))
            continue;   // a name QuaZip will not write
        file.write(parts.at(i + 1));
        file.close();
    }
    zip.close();
}

Object item(IOfficeObject& collection, int index)
{
    return collection.querySubObject("Item(const QVariant&)", {index});
}

// What the object imports ask of a shape, as they ask it.
void walkShape(IOfficeObject& shape)
{
    for (const char* name : {"Type", "Left", "Top", "Width", "Height", "Rotation", "Id", "AutoShapeType",
                             "HorizontalFlip", "VerticalFlip", "Name"})
        shape.property(name);
    for (const char* member : {"Type()", "HasTextFrame()", "Visible()"})
        shape.dynamicCall(member);
    if (Object fill = shape.querySubObject("Fill")) {
        fill->property("Transparency");
        if (Object colour = fill->querySubObject("ForeColor"))
            colour->property("RGB");
    }
    if (Object line = shape.querySubObject("Line")) {
        line->dynamicCall("Weight()");
        line->dynamicCall("DashStyle()");
        line->dynamicCall("Visible()");
        if (Object colour = line->querySubObject("ForeColor"))
            colour->property("RGB");
    }
    if (Object frame = shape.querySubObject("TextFrame()")) {
        frame->dynamicCall("HasText()");
        if (Object range = frame->querySubObject("TextRange()"))
            range->property(Platform::kTextRangeHtml);
    }
    if (Object nodes = shape.querySubObject("Nodes")) {
        const int count = qMin(nodes->property("Count").toInt(), 64);
        for (int i = 1; i <= count; ++i)
            nodes->dynamicCall("Item(int Index)", {i});
    }
    if (Object adjustments = shape.querySubObject("Adjustments"))
        adjustments->property("Count");
    if (Object placeholder = shape.querySubObject("PlaceHolderFormat"))
        placeholder->property("Type");
}

void walkPresentation(const QString& path)
{
    Platform::OfficePictureSlot slot;
    Platform::OfficeObjectOptions options;
    options.pictureSlot = &slot;
    const Object application = createPresentationReader(options);
    const Object presentations = application ? application->querySubObject("Presentations") : nullptr;
    if (!presentations)
        std::abort();
    const Object presentation = presentations->querySubObject(
        "Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)", {path, 0, 0, 0});
    if (!presentation)
        return;
    if (Object setup = presentation->querySubObject("PageSetup")) {
        setup->property("SlideWidth");
        setup->property("SlideHeight");
    }
    const Object slides = presentation->querySubObject("Slides");
    const int slideCount = slides ? qMin(slides->property("Count").toInt(), kWalkedSlides) : 0;
    for (int s = 1; s <= slideCount; ++s) {
        const Object slide = item(*slides, s);
        const Object shapes = slide ? slide->querySubObject("Shapes") : nullptr;
        const int shapeCount = shapes ? qMin(shapes->property("Count").toInt(), kWalkedShapes) : 0;
        for (int i = 1; i <= shapeCount; ++i) {
            if (Object shape = item(*shapes, i))
                walkShape(*shape);
        }
    }
    presentation->dynamicCall("Close()");
}

bool emptyFolder(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text is laid out as rich text, which needs the font database; the folders lie in the sandbox.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at the exit the widgets' platform data would go before it.
    new QApplication(*argc, *argv);
    static Platform::FoldersOverride folders(FuzzFiles::sandbox() + QStringLiteral("/home"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString package = FuzzFiles::sandbox() + QStringLiteral("/Lesson.pptx");
    writePackage(package, QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)).split('\0'));
    const QString temporary = getCacheTempDir();
    {
        const Result<std::shared_ptr<PptxPackage>> opened = PptxPackage::open(package);
        if (!opened && opened.error().isEmpty())
            std::abort();
        if (opened && (opened.value()->slideCount() < 0 || !QFileInfo(opened.value()->folder()).isDir()))
            std::abort();
    }
    if (!emptyFolder(temporary))
        std::abort();
    walkPresentation(package);
    if (!emptyFolder(temporary))
        std::abort();
    QFile::remove(package);
    return 0;
}
