// Reading a slide back: a pasted page is rebuilt from its source page's slide file, then gets its
// own copies of the source page's files, and only then reports its changes.

#include "service/SlideService.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtResourceLookup.h"
#include "service/BackgroundFill.h"
#include "service/DrawingArea.h"
#include "service/FileService.h"

#include "canvas/Board.h"
#include "canvas/ElementRecord.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/VideoElement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

enum class Treatment { None, Resource, Ink, WritingBrush, Plain };

struct TagKind
{
    Q_CANVAS_ENUM::ElementType type;
    Treatment treatment;
};

// Where the page's last run of strokes that can wait starts (count when there is none): plain ink
// whose record names no texture or sound, so that the page's files are known without building it.
// A key found anywhere in the record's text is taken as named.
int firstOfTrailingPlainStrokes(const QStringList& records, const QStringList& tags, int count)
{
    static const QString inkTag = QStringLiteral("Ink");
    static const QStringList fileKeys{QLatin1Char('"') + QLatin1String(ElementRecord::kInkTextureId) + QLatin1Char('"'),
                                      QLatin1Char('"') + QLatin1String(ElementRecord::kSoundFileId) + QLatin1Char('"')};
    int first = count;
    while (first > 0 && tags[first - 1] == inkTag
           && std::none_of(fileKeys.cbegin(), fileKeys.cend(),
                           [&](const QString& key) { return records[first - 1].contains(key); }))
        --first;
    return first;
}

// What each tag of a slide file builds.
const QHash<QString, TagKind>& tagKinds()
{
    using namespace Q_CANVAS_ENUM;
    static const QHash<QString, TagKind> kinds{
        {QStringLiteral("Image"), {ElementType_Image, Treatment::Resource}},
        {QStringLiteral("Audio"), {ElementType_Audio, Treatment::Resource}},
        {QStringLiteral("Gif"), {ElementType_Gif, Treatment::Resource}},
        {QStringLiteral("Widget"), {ElementType_Widget, Treatment::Resource}},
        // Videos are rebuilt like the other media, with their first-frame picture.
        {QStringLiteral("Video"), {ElementType_Video, Treatment::Resource}},
        {QStringLiteral("Ink"), {ElementType_Ink, Treatment::Ink}},
        {QStringLiteral("WritingBrush"), {ElementType_WritingBrush, Treatment::WritingBrush}},
        {QStringLiteral("Svg"), {ElementType_Svg, Treatment::Plain}},
        {QStringLiteral("Text"), {ElementType_Text, Treatment::Plain}},
        {QStringLiteral("RichText"), {ElementType_RichText, Treatment::Plain}},
        {QStringLiteral("Figure"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("Rect"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("Circle"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("Ellipse"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("Line"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("CurveLine"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("WaveLine"), {ElementType_Figure, Treatment::Plain}},
        {QStringLiteral("Path"), {ElementType_Path, Treatment::Plain}},
        {QStringLiteral("Group"), {ElementType_Group, Treatment::Plain}},
    };
    return kinds;
}

// The file a record's resource key names, "" when it names none.
QString resourceFile(const QString& record, int key, const QString& folder, const QMap<QString, QString>& relations)
{
    const QString id = KtResourceLookup::resourceIdFromJson(record, key);
    return id.isEmpty() ? QString() : KtResourceLookup::resourceFilePath(id, folder, relations);
}

} // namespace

void SlideService::onReadSlideFinished(QString strSrcSlideID, QString strSlideID)
{
    Board* b = board();
    Slide* slide = b ? b->getSlideById(strSlideID) : nullptr;
    FileService* fs = fileService();
    if (!mainWindow() || !b || !slide || !fs)
        return;
    b->setUpdatesEnabled(false);
    const QString resourceFolder = fs->getWorkingPath() + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder)
                                   + QLatin1Char('/');
    QMap<QString, QString> relations;
    fs->getRelations(strSrcSlideID, relations);
    QString fillType, fillValue;
    fs->getBackground(fillType, fillValue);

    const QRectF authoredRect = DrawingArea::authoredPageRect(fs->getBackgroundRect());
    slide->setRawBackgroundRectOnRead(authoredRect);
    slide->setRawBackgroundRect(authoredRect);
    rebuildBackground(slide, fillType, fillValue, resourceFolder, relations);
    emit endPasteSlide(strSlideID);

    QStringList records, tags;
    fs->getElements(records, tags);
    rebuildElements(slide, authoredRect, records, tags, resourceFolder, relations);
    slide->reloadAllPixmapFromCache();

    const bool copied = copyPageFiles(strSrcSlideID, strSlideID);
    connectPageChanges(slide);
    if (!copied)
        writeWholePage(slide);
    b->setUpdatesEnabled(true);
}

void SlideService::UsedRelations::add(const QString& id, const QString& path)
{
    ids << id;
    paths << path;
}

void SlideService::rebuildBackground(Slide* slide, const QString& fillType, const QString& fillValue,
                                     const QString& resourceFolder, const QMap<QString, QString>& relations,
                                     UsedRelations* used)
{
    // An unknown or empty fill type, or too few fields, leaves the new page's background as it is.
    const std::optional<BackgroundFill::Background> stored = BackgroundFill::read(fillType, fillValue);
    if (!stored)
        return;
    Board* b = board();
    const int x = centringOffset(slide);
    const int type = stored->type;
    if (type == Q_CANVAS_ENUM::Background_Color || type == Q_CANVAS_ENUM::Background_ColorGrid)
        slide->setBackgroundColor(stored->color);
    if (type == Q_CANVAS_ENUM::Background_Picture || type == Q_CANVAS_ENUM::Background_PictureGrid) {
        const QString path = KtResourceLookup::resourceFilePath(stored->imageId, resourceFolder, relations);
        if (!path.isEmpty() && QFile::exists(path)) {
            // The stored height as it is, for a picture under a grid too, and the stored id: the
            // copied relation file names the picture by it.
            const QString laid =
                slide->setBackgroundImage(path, stored->imageSize.width(), stored->imageSize.height(),
                                          stored->scaled ? Q_CANVAS_ENUM::ImageScale_Scaled
                                                         : Q_CANVAS_ENUM::ImageScale_KeepSize,
                                          stored->alpha, QPointF(x, 0), true);
            if (!laid.isEmpty())
                slide->setBackgroundImageID(stored->imageId);
            // The file stays with the document even when the engine refused to show it.
            if (used)
                used->add(stored->imageId, path);
        }
    }
    if (type == Q_CANVAS_ENUM::Background_Grid || type == Q_CANVAS_ENUM::Background_ColorGrid
        || type == Q_CANVAS_ENUM::Background_PictureGrid) {
        const QSize size = b->getBackgroundSize(slide);
        slide->m_gridOffset = QPoint(x, 0);
        slide->switchOnGrid(stored->grid, size.width(), size.height());
    }
}

void SlideService::rebuildElements(Slide* slide, const QRectF& authoredRect, const QStringList& records,
                                   const QStringList& tags, const QString& resourceFolder,
                                   const QMap<QString, QString>& relations, UsedRelations* used, QStringList* unshown,
                                   QVector<IElement*>* prebuiltInk, bool strokesOnFirstUse)
{
    Board* b = board();
    UsedRelations ignored;
    UsedRelations& out = used ? *used : ignored;
    QList<GroupElement*> openGroups;
    // Keeps a set z value across placing (placing on a page would put the element on top).
    auto place = [&](IElement* e) {
        const double z = e->getZValue();
        if (openGroups.isEmpty())
            slide->add(e, false);
        else
            openGroups.last()->addToGroup(e->graphicsItem());
        e->setZValue(z);
    };
    auto attachSound = [&](IElement* e, const QString& record) {
        const QString soundId = KtResourceLookup::resourceIdFromJson(record, IElement::Property_SoundId);
        const QString soundPath = soundId.isEmpty() ? QString()
                                                    : KtResourceLookup::resourceFilePath(soundId, resourceFolder, relations);
        if (!soundPath.isEmpty()) {
            e->setSoundFilePath(soundPath);
            e->setSoundFileID(soundId);
            out.add(soundId, soundPath);
        }
    };
    const int count = std::min(records.size(), tags.size());
    // The plain strokes at the end of a page read ahead: kept as records until first use, or, when
    // built ahead, put on the page as if built from their records, so that they can go back.
    const int trailing = prebuiltInk ? firstOfTrailingPlainStrokes(records, tags, count) : count;
    const int waitFrom = strokesOnFirstUse ? trailing : count;
    for (int i = 0; i < count; ++i) {
        if (i == waitFrom && openGroups.isEmpty()) {
            slide->keepStrokesUnbuilt(records.mid(i, count - i));
            break;
        }
        const QString& record = records[i];
        const QString& tag = tags[i];
        qCDebug(lcDocument).noquote() << "Slide Add Item" << tag << ": " << record;
        if (tag == QLatin1String(KtDocument::kGroupClose)) {
            if (!openGroups.isEmpty())
                openGroups.takeLast()->updateRect();
            continue;
        }
        const auto kind = tagKinds().constFind(tag);
        if (kind == tagKinds().constEnd())
            continue;
        IElement* e = nullptr;
        switch (kind->treatment) {
        case Treatment::Resource: {
            const QString sourceId = KtResourceLookup::resourceIdFromJson(record, IElement::Property_SourceId);
            const QString source = resourceFile(record, IElement::Property_SourceId, resourceFolder, relations);
            if (source.isEmpty() || !QFileInfo::exists(source)) {
                if (unshown && !sourceId.isEmpty())
                    *unshown << sourceId;
                if (source.isEmpty())
                    continue;
            }
            // The file stays with the document even when it cannot be shown now.
            out.add(sourceId, source);
            e = b->fromJson(record, kind->type, source);
            if (!e) {
                if (unshown && QFileInfo::exists(source))
                    *unshown << sourceId;
                continue;
            }
            place(e);
            attachSound(e, record);
            const QString thumbnailId = KtResourceLookup::resourceIdFromJson(record, IElement::Property_ThumbnailId);
            const QString thumbnail = resourceFile(record, IElement::Property_ThumbnailId, resourceFolder, relations);
            if (!thumbnail.isEmpty()) {
                out.add(thumbnailId, thumbnail);
                if (auto* video = dynamic_cast<VideoElement*>(e)) {
                    video->initializeThumbnail(thumbnail);
                    video->setPlayerVisible(false);
                }
            }
            break;
        }
        case Treatment::Ink: {
            const QString textureId = KtResourceLookup::resourceIdFromJson(record, IElement::Property_InkTextureId);
            const QString texture = resourceFile(record, IElement::Property_InkTextureId, resourceFolder, relations);
            IElement* built = prebuiltInk && i < prebuiltInk->size() ? std::exchange((*prebuiltInk)[i], nullptr) : nullptr;
            if (built && !texture.isEmpty()) {
                delete built;
                built = nullptr;
            }
            e = built ? built : b->fromJson(record, kind->type, texture);
            if (!e)
                continue;
            if (i >= trailing && openGroups.isEmpty()) {
                slide->addStrokeBuiltFrom(e, record);
                break;
            }
            if (!texture.isEmpty())
                out.add(textureId, texture);
            place(e);
            attachSound(e, record);
            break;
        }
        case Treatment::WritingBrush: {
            e = b->fromJson(record, kind->type, QString());
            if (!e)
                continue;
            // A brush stroke always lies on the page itself, also between a group's brackets.
            const double z = e->getZValue();
            slide->add(e, false);
            e->setZValue(z);
            attachSound(e, record);
            break;
        }
        case Treatment::Plain: {
            e = b->fromJson(record, kind->type, QString());
            if (e) {
                place(e);
                if (auto* group = dynamic_cast<GroupElement*>(e))
                    openGroups.append(group);
                attachSound(e, record);
            }
            qCDebug(lcDocument) << "onDuplicate  text...." << authoredRect;
            auto* text = dynamic_cast<TextElement*>(e);
            const QRectF shown = getCurrentResolutionBackgroundItemRect();
            if (text && kind->type == Q_CANVAS_ENUM::ElementType_RichText && shown.width() > 0 && shown.height() > 0)
                text->setInitialScale(authoredRect.width() / shown.width(), authoredRect.height() / shown.height());
            break;
        }
        case Treatment::None:
            break;
        }
    }
}

bool SlideService::copyPageFiles(const QString& sourceId, const QString& slideId)
{
    FileService* fs = fileService();
    // Every change of the source page made so far is in its files first.
    fs->flush();
    const QString folder = fs->getSlidesPath();
    for (const QString& suffix : {QString(), QString::fromLatin1(KtDocument::kRelationSuffix)}) {
        const Result<QString> from = KtDocumentPaths::slideFile(folder, sourceId, suffix);
        const Result<QString> to = KtDocumentPaths::slideFile(folder, slideId, suffix);
        if (!from || !to) {
            qCWarning(lcDocument).noquote() << "Pasted page" << slideId << "gets no copy of page" << sourceId << "files:"
                                 << (from ? to.error() : from.error());
            return false;
        }
        QFile source(from.value());
        if (!source.copy(to.value())) {
            qCWarning(lcDocument).noquote() << QStringLiteral("Could not copy '%1' to '%2' for the pasted page: %3. The page is "
                                                   "written anew from what is on the board.")
                                        .arg(from.value(), to.value(), source.errorString());
            return false;
        }
    }
    return true;
}

// A pasted page whose files could not be copied: its files are made and filled from the board,
// so that it is stored like any other page.
void SlideService::writeWholePage(Slide* slide)
{
    FileService* fs = fileService();
    fs->createEmptySlideFiles(slide->getID(), slide->sceneRect().size());
    writeBackgroundOf(slide);
    fs->changeBackgroundRect(slide->getID(), slide->getRawBackgroundRect());
    if (!slide->backgroundImageID().isEmpty())
        fs->addRelation(slide->getID(), slide->backgroundImagePath(), slide->backgroundImageID());
    QList<QGraphicsItem*> items;
    QStringList ids, paths;
    for (IElement* e : slide->elements()) {
        items << e->graphicsItem();
        collectRelations(e->graphicsItem(), ids, paths);
    }
    sendWrites(slide->getID(), writesFor(items));
    if (!ids.isEmpty())
        fs->addMultipleRelations(slide->getID(), paths, ids);
}
