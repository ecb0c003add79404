/*
 * Keeps the pages of the main board and the document's page files in step. Adding or pasting a
 * page builds a Slide, gives it a frame and inserts it; the signals of page and frame then come
 * back here as element changes. A change is turned into text records and pairs of resource id and
 * path, which go to the file service under the page's id. A changed member of a group is saved by
 * rewriting its whole outermost group. The board and the file service are asked of the application
 * at each use and may be null, so they are tested first.
 */
#include "service/SlideService.h"

#include "core/IApplication.h"
#include "core/IBoardWindow.h"
#include "document/KtDocumentConstants.h"
#include "document/KtReadSlideRelationFile.h"
#include "service/BackgroundState.h"
#include "document/KtDocumentLog.h"
#include "service/FileService.h"

#include "canvas/SceneElementFrame.h"
#include "canvas/Board.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/IMediaElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include "platform/KtCheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

bool isGroup(const QGraphicsItem* item)
{
    return item && item->type() == Q_CANVAS_ENUM::ElementType_Group;
}

// The outermost group that holds item, or item itself when no group does.
QGraphicsItem* topLevelOwner(QGraphicsItem* item)
{
    QGraphicsItem* owner = item;
    // The walk goes on to the root and past parents that are not groups: for an item in group A
    // inside group B the result is B. item itself must not be null.
    for (QGraphicsItem* p = item->parentItem(); p; p = p->parentItem())
        if (isGroup(p))
            owner = p;
    return owner;
}

QString newFileId()
{
    // Without braces the id can serve as a file name.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The resource-key pairs of an element, id key first.
constexpr int kRelationKeys[][2] = {
    {IElement::Property_SourceId, IElement::Property_SourcePath},
    {IElement::Property_InkTextureId, IElement::Property_InkTexturePath},
    {IElement::Property_SoundId, IElement::Property_SoundPath},
    {IElement::Property_ThumbnailId, IElement::Property_ThumbnailPath},
};

} // namespace

SlideService::SlideService(QObject* parent)
    : IManager(parent)
{
}

SlideService::~SlideService() = default;

void SlideService::initialize()
{
    Board* b = board();
    if (!b)
        return;
    // These connections are matched by text at run time: a slot renamed without its string still
    // compiles, but is then not connected.
    connect(b, SIGNAL(beforeSlideChanged()), this, SLOT(slide_switch_begin()));
    connect(b, SIGNAL(afterSlideChanged()), this, SLOT(slide_switch_after()));
    connect(b, SIGNAL(slideInserting(int,int)), this, SLOT(slide_insert_slide_before(int,int)));
    connect(b, SIGNAL(slideInserted(int,int)), this, SLOT(slide_insert_slide_after(int,int)));
}

QWidget* SlideService::mainWindow() const
{
    IApplication* app = const_cast<SlideService*>(this)->getApplication();
    // Null also when the application has no board window. Callers that tested this may therefore
    // use boardWindow() without a test of its own.
    return app && app->getBoardWindow() ? app->getMainWindow() : nullptr;
}

IBoardWindow* SlideService::boardWindow() const
{
    IApplication* app = const_cast<SlideService*>(this)->getApplication();
    return app ? app->getBoardWindow() : nullptr;
}

Board* SlideService::board() const
{
    IApplication* app = const_cast<SlideService*>(this)->getApplication();
    return app ? app->getBoard() : nullptr;
}

FileService* SlideService::fileService() const
{
    IApplication* app = const_cast<SlideService*>(this)->getApplication();
    return app ? app->getFileService() : nullptr;
}

Slide* SlideService::currentSlide() const
{
    Board* b = board();
    // Null both without a board and without a current page; the change handlers then have no page
    // to write to.
    return b ? b->currentSlide() : nullptr;
}

// Pages ------------------------------------------------------------------------------------------

QString SlideService::addSlide(int index)
{
    Board* b = board();
    if (!mainWindow() || !b)
        return QString();
    auto* slide = new Slide;
    // Laid out before its signals are connected, so that setting the page area does not reach the
    // handlers here.
    layOutNewPage(slide);
    connectPageChanges(slide);
    slide->setSceneElementFrame(newPageFrame(b, true));
    FileService* fs = fileService();
    // The files are made from the scene size the layout has just set, and before the insertion, so
    // that whatever the insertion sets off for this id comes after them.
    if (fs)
        fs->createEmptySlideFiles(slide->getID(), slide->sceneRect().size());
    b->insert(slide, index, false);
    // The page area the page got is the one it is authored in: a reopened page is fitted from it.
    if (fs && !slide->getRawBackgroundRect().isEmpty())
        fs->changeBackgroundRect(slide->getID(), slide->getRawBackgroundRect());
    return slide->getID();
}

void SlideService::layOutNewPage(Slide* slide)
{
    Board* b = board();
    if (!mainWindow() || !b || !slide)
        return;
    b->m_backgroundRect = getCurrentResolutionBackgroundItemRect();
    const QRectF valid = getCurrentResolutionValidRect();
    // A negative width or height ends the layout here: the board's background rectangle is already
    // the new one, while the valid sizes of page and board stay as they were.
    if (!valid.size().isValid())
        return;
    slide->setValidSize(valid.size());
    // The page keeps the exact size, the board takes whole pixels: 1279.6 x 719.4 becomes 1280 x
    // 719. The page is updated last, when both sizes are set.
    b->setValidSize(QSize(qRound(valid.width()), qRound(valid.height())));
    b->updateValidSize(slide);
}

QString SlideService::pasteSlide(int index, QString strSrcSlideID)
{
    Board* b = board();
    if (!mainWindow() || !b)
        return QString();
    auto* slide = new Slide;
    // The page's own change signals wait until its content is read back: building it writes
    // nothing.
    slide->setSceneElementFrame(newPageFrame(b, false));
    if (FileService* fs = fileService()) {
        // The source page's content is read for the new page's own id, so later writes to the copy
        // go under that id and not the source's.
        fs->readSlideContent(strSrcSlideID, slide->getID());
        // Pages pasted while the document is still being initialised do not mark it as modified.
        if (!fs->isInitializing())
            fs->markModified();
    }
    // The board stops repainting before the page goes in and is still stopped on return; updates
    // must be enabled again before the page can show.
    b->setUpdatesEnabled(false);
    b->insert(slide, index, false);
    return slide->getID();
}

void SlideService::removeAllSlides()
{
    Board* b = board();
    if (!b)
        return;
    // A copy of the list is walked, because remove() changes the board's own list during the loop.
    const QList<Slide*> slides = b->slides();
    for (Slide* slide : slides)
        b->remove(slide);
}

void SlideService::removeSlide(QString strSlideID)
{
    Board* b = board();
    Slide* slide = b ? b->getSlideById(strSlideID) : nullptr;
    if (!slide)
        return;
    // Players are hidden and stopped while the page and its elements still exist; after remove()
    // these pointers must not be relied on. Entries that do not implement IMediaElement are passed
    // over.
    for (IElement* e : slide->mediaElements()) {
        if (auto* media = dynamic_cast<IMediaElement*>(e)) {
            media->setPlayerVisible(false);
            media->stopPlay();
        }
    }
    // The entry is keyed by page id and would otherwise outlive the page.
    m_backgroundRoles.remove(strSlideID);
    b->remove(slide);
}

SceneElementFrame* SlideService::newPageFrame(Board* b, bool linkFiles)
{
    // Needs a board window, which both callers make sure of by testing mainWindow(). linkFiles is
    // false for a pasted page, whose file link is not made here.
    SceneElementFrame* frame = boardWindow()->createPageFrame(b);
    connect(frame, SIGNAL(sgItemPropertyChanged(IElement*)), this, SLOT(onItemPropertyChanged(IElement*)));
    connect(frame, SIGNAL(leaveTextEditor()), this, SLOT(onLeaveTextEditor()));
    // The slot answers through the bool pointer, so it has to run directly within the emit; a
    // queued call would write the answer too late.
    connect(frame, SIGNAL(sgAttachSoundFile(IElement*,QString,bool*)), this,
            SLOT(onAttachSoundFile(IElement*,QString,bool*)));
    connect(frame, SIGNAL(sgCancelSoundFile(IElement*)), this, SLOT(onCancelSoundFile(IElement*)));
    // Passed straight on, signal to signal, with no slot between.
    connect(frame, SIGNAL(gotoPage(int)), this, SIGNAL(sgGotoSlide(int)));
    // This leads to the handler that saves the frame's delegated item, not to
    // onTransformAfterChanged(), which writes a whole set of items.
    connect(frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)), this,
            SLOT(onSceneElememtTransformAfterChanged(QSet<QGraphicsItem*>)));
    QWidget* window = mainWindow();
    connect(window, SIGNAL(btnClicked()), frame, SLOT(onEndTextEditState()));
    connect(frame, SIGNAL(modeChanged(Q_CANVAS_ENUM::ModeType)), window,
            SLOT(on_changemodestate_slot(Q_CANVAS_ENUM::ModeType)));
    // The QString reference carries the answer back to the frame, which again needs a direct call.
    if (linkFiles)
        connect(frame, SIGNAL(sgLinkFileInKTFPath(QString,QString&)), window,
                SLOT(onLinkFileInKTFPath(QString,QString&)));
    return frame;
}

void SlideService::connectPageChanges(Slide* slide)
{
    // To be called once for a page: a second call would connect the slots again and write each
    // change twice.
    connect(slide, SIGNAL(elementsAddedEvent(QString,QList<IElement*>)), this,
            SLOT(onElementsAddedEvent(QString,QList<IElement*>)));
    // Erasing shares the slot of adding, because in both cases the listed elements are written
    // again as they now are.
    connect(slide, SIGNAL(elementsEraseredEvent(QString,QList<IElement*>)), this,
            SLOT(onElementsAddedEvent(QString,QList<IElement*>)));
    connect(slide, SIGNAL(elementsRemovedEvent(QString,QList<IElement*>)), this,
            SLOT(onElementsRemovedEvent(QString,QList<IElement*>)));
    connect(slide, SIGNAL(rawBackgroundRectChanged(Slide*,QRectF)), this,
            SLOT(onRawBackgroundRectChanged(Slide*,QRectF)));
}

// Element records ---------------------------------------------------------------------------------

QString SlideService::recordOf(QGraphicsItem* item) const
{
    Board* b = board();
    IElement* e = toElement(item);
    // Empty without a board or when the item is not an element; callers use the empty text to
    // leave such items out.
    return b && e ? b->toJson(e, Q_CANVAS_ENUM::ElementType(item->type())) : QString();
}

QStringList SlideService::contentList(QGraphicsItem* group) const
{
    // Builds a flat list in which markers show the nesting. Group G with member a and subgroup H
    // holding b gives: G, open, a, H, open, b, close, close. Children come in stacking order, as
    // childItems() returns them.
    QStringList contents{recordOf(group)};
    const QList<QGraphicsItem*> children = group->childItems();
    // A group without children is its record alone, with no markers.
    if (!children.isEmpty())
        contents << QLatin1String(KtDocument::kGroupOpen);
    for (QGraphicsItem* child : children) {
        if (isGroup(child)) {
            contents += contentList(child);
        } else if (child->parentItem() == group && toElement(child)) {
            const QString record = recordOf(child);
            if (!record.isEmpty())
                contents << record;
        }
    }
    if (!children.isEmpty())
        contents << QLatin1String(KtDocument::kGroupClose);
    return contents;
}

SlideService::Writes SlideService::writesFor(const QList<QGraphicsItem*>& items) const
{
    Writes writes;
    for (QGraphicsItem* item : items) {
        QGraphicsItem* owner = topLevelOwner(item);
        if (isGroup(owner)) {
            // Several changed members of one group lead to a single rewrite of it: three moved
            // members of G put G in the list once.
            if (!writes.groups.contains(owner))
                writes.groups.append(owner);
            continue;
        }
        // No group was found above, so owner is the item itself. Items without a record are
        // dropped before either list grows, which keeps records and ids matched index by index.
        const QString record = recordOf(owner);
        if (record.isEmpty())
            continue;
        writes.records << record;
        writes.ids << toElement(owner)->id();
    }
    return writes;
}

void SlideService::sendWrites(const QString& slideId, const Writes& writes)
{
    FileService* fs = fileService();
    if (!fs)
        return;
    // Single elements go out together in one call; each group needs its own, since its id is sent
    // with its whole content.
    if (!writes.records.isEmpty())
        fs->addMultipleElements(slideId, writes.records);
    for (QGraphicsItem* group : writes.groups)
        fs->changeGroupElements(slideId, toElement(group)->id(), contentList(group));
}

void SlideService::collectRelations(QGraphicsItem* item, QStringList& ids, QStringList& paths) const
{
    IElement* e = toElement(item);
    if (!e)
        return;
    if (isGroup(item)) {
        // The members of a group announced as new (a copy) bring their files along.
        for (QGraphicsItem* child : item->childItems())
            collectRelations(child, ids, paths);
        return;
    }
    for (const auto& pair : kRelationKeys) {
        const QString id = e->property(pair[0]).toString();
        const QString path = id.isEmpty() ? QString() : e->property(pair[1]).toString();
        // A picture without its file has no relation at all.
        if (pair[0] == IElement::Property_SourceId && item->type() == Q_CANVAS_ENUM::ElementType_Image
            && e->property(IElement::Property_SourcePath).toString().isEmpty())
            return;
        // Only a complete pair counts, and both lists grow together, so ids[i] always belongs to
        // paths[i]. A sound id with an empty path adds nothing.
        if (!id.isEmpty() && !path.isEmpty()) {
            ids << id;
            paths << path;
        }
    }
}

void SlideService::onElementsAddedEvent(QString strSlideID, QList<IElement*> lsElements)
{
    FileService* fs = fileService();
    Slide* current = currentSlide();
    if (!fs || !current)
        return;
    current->m_bChanged = true;
    QList<QGraphicsItem*> items;
    QStringList ids, paths;
    for (IElement* e : lsElements) {
        QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
        if (!item)
            continue;
        items << item;
        // Only the announced items bring their files, even where the record written is that of the
        // whole group around them.
        collectRelations(item, ids, paths);
    }
    sendWrites(strSlideID, writesFor(items));
    // Paths come first here, the reverse of collectRelations(). Both are string lists, so swapping
    // them would still compile.
    if (!ids.isEmpty())
        fs->addMultipleRelations(strSlideID, paths, ids);
}

void SlideService::onElementsRemovedEvent(QString strSlideID, QList<IElement*> lsElements)
{
    Board* b = board();
    if (!mainWindow() || !b)
        return;
    // The page may no longer be on the board; its files are updated all the same.
    if (Slide* slide = b->getSlideById(strSlideID))
        slide->m_bChanged = true;
    FileService* fs = fileService();
    if (!fs)
        return;
    QStringList elementIds, relationIds;
    // Ids and properties are read from the elements here, so they must still be alive when the
    // signal arrives.
    for (IElement* e : lsElements) {
        if (!e)
            continue;
        elementIds << e->id();
        for (int key : {int(IElement::Property_SourceId), int(IElement::Property_ThumbnailId)}) {
            const QString id = e->property(key).toString();
            if (!id.isEmpty())
                relationIds << id;
        }
    }
    fs->deleteMultipleElements(strSlideID, elementIds);
    if (!relationIds.isEmpty())
        fs->deleteMultipleRelations(strSlideID, relationIds);
}

void SlideService::onItemPropertyChanged(IElement* element)
{
    QGraphicsItem* item = element ? element->graphicsItem() : nullptr;
    Slide* current = currentSlide();
    if (!item || !current)
        return;
    current->m_bChanged = true;
    // The signal names no page, so the element is taken to be on the current one.
    sendWrites(current->getID(), writesFor({item}));
    // A web widget's page file is its relation, and it is stored like every other element.
    FileService* fs = fileService();
    if (fs && item->type() == Q_CANVAS_ENUM::ElementType_Widget) {
        QStringList ids, paths;
        collectRelations(item, ids, paths);
        if (!ids.isEmpty())
            fs->addMultipleRelations(current->getID(), paths, ids);
    }
}

void SlideService::onTransformAfterChanged(QSet<QGraphicsItem*> lsItems)
{
    Slide* current = currentSlide();
    if (!current)
        return;
    current->m_bChanged = true;
    // The items come from a set, so the order of the single records is arbitrary.
    const Writes writes = writesFor(lsItems.values());
    QStringList ids = writes.ids;
    QStringList contents = writes.records;
    // From here ids and contents no longer match index by index: a group with two members adds one
    // id but five entries, its record, the open marker, two members and the close marker.
    for (QGraphicsItem* group : writes.groups) {
        ids << toElement(group)->id();
        contents += contentList(group);
    }
    if (FileService* fs = fileService())
        fs->addGroupElement(current->getID(), ids, contents);
}

void SlideService::onSceneElememtTransformAfterChanged(QSet<QGraphicsItem*>)
{
    // The set is not used: what gets saved is the item the frame is delegating, as at the end of
    // text editing.
    onLeaveTextEditor();
}

void SlideService::onLeaveTextEditor()
{
    Slide* current = currentSlide();
    if (!current)
        return;
    current->m_bChanged = true;
    ISceneElementFrame* frame = current->sceneElementFrame();
    QGraphicsItem* item = frame ? frame->delegatedItem() : nullptr;
    // The delegated item may be missing or no element; the page is then marked as changed, but
    // nothing is written.
    if (toElement(item))
        sendWrites(current->getID(), writesFor({item}));
}

void SlideService::onGroupItem(QString strSlideID, GroupElement* pGroupElement)
{
    FileService* fs = fileService();
    if (!fs || !pGroupElement)
        return;
    // With a main window there must be a current page to mark; without a window the group is still
    // written to the files.
    if (mainWindow()) {
        Slide* current = currentSlide();
        if (!current)
            return;
        current->m_bChanged = true;
    }
    QStringList memberIds;
    // Direct members only: for G with a and subgroup H the ids are a and H. What H holds reaches
    // the file through contentList().
    for (QGraphicsItem* child : pGroupElement->childItems())
        if (IElement* member = toElement(child))
            memberIds << member->id();
    fs->addGroupElement(strSlideID, memberIds, contentList(pGroupElement));
}

void SlideService::onUnGroupItem(QString strSlideID, QString strGroupID, QList<QGraphicsItem*> lsElements)
{
    FileService* fs = fileService();
    if (!fs)
        return;
    Board* b = board();
    if (Slide* slide = b ? b->getSlideById(strSlideID) : nullptr)
        slide->m_bChanged = true;
    QStringList contents;
    for (QGraphicsItem* item : lsElements) {
        // Only one level is dissolved: a freed member that is itself a group keeps its markers and
        // its own members.
        if (isGroup(item)) {
            contents += contentList(item);
        } else if (toElement(item)) {
            const QString record = recordOf(item);
            if (!record.isEmpty())
                contents << record;
        }
    }
    fs->addUnGroupElements(strSlideID, strGroupID, contents);
}

// Sounds -----------------------------------------------------------------------------------------

void SlideService::onAttachSoundFile(IElement* elem, const QString& srcFile, bool* bOk)
{
    FileService* fs = fileService();
    // The copy goes into the document's temporary folder; without one there is nowhere to put it.
    const QString tempPath = fs ? fs->getTempPath() : QString();
    const QString suffix = QFileInfo(srcFile).suffix();
    // A fresh id avoids a clash with an earlier copy, since QFile::copy() does not overwrite.
    // "song.mp3" becomes "<temporary folder>/<id>.mp3".
    const QString target = QDir::cleanPath(tempPath + QLatin1Char('/') + newFileId() + QLatin1Char('.') + suffix);
    qCDebug(lcDocument) << "file suffix:" << suffix;
    qCDebug(lcDocument) << "file path:" << target;
    // With an empty temporary path the target would be "/<id>.mp3", in the root folder, so that
    // case must fail before the copy is tried.
    const bool copied = elem && !tempPath.isEmpty() && QFile::copy(srcFile, target);
    qCDebug(lcDocument) << "------------copy file return:" << (copied ? "true" : "false");
    if (bOk)
        *bOk = copied;
    Slide* current = currentSlide();
    if (!copied || !current)
        return;
    current->m_bChanged = true;
    // The old id is read before the new path is set, as the element may change its sound id with
    // the path.
    const QString oldId = elem->property(IElement::Property_SoundId).toString();
    if (fs && !oldId.isEmpty())
        fs->deleteMultipleRelations(current->getID(), {oldId});
    elem->setSoundFilePath(target);
    // This writes the record, but adds relations only for widgets; the sound's relation is
    // therefore added below, with the id the element has now.
    onItemPropertyChanged(elem);
    const QString id = elem->property(IElement::Property_SoundId).toString();
    const QString path = id.isEmpty() ? QString() : elem->property(IElement::Property_SoundPath).toString();
    if (fs && !path.isEmpty())
        fs->addMultipleRelations(current->getID(), {path}, {id});
}

void SlideService::onCancelSoundFile(IElement* elem)
{
    if (!elem)
        return;
    // Path and id are taken before the element is cleared; afterwards they could not be found for
    // the clean-up.
    const QString path = elem->soundFilePath();
    const QString soundId = elem->property(IElement::Property_SoundId).toString();
    FileService* fs = fileService();
    Slide* current = currentSlide();
    if (!soundId.isEmpty() && current) {
        current->m_bChanged = true;
        if (fs)
            fs->deleteMultipleRelations(current->getID(), {soundId});
    }
    elem->setSoundFilePath(QString());
    onItemPropertyChanged(elem);
    // Comes last: the element's own relation must be gone first, or the search through the
    // relation files would find it and keep the file.
    deleteSoundFileWhenUnused(path, soundId);
}

// A pasted page shares its source page's sound files: the file goes only when no page's relation
// file names it any more, once every relation change made so far is written.
void SlideService::deleteSoundFileWhenUnused(const QString& path, const QString& soundId)
{
    FileService* fs = fileService();
    if (path.isEmpty() || !QFile::exists(path))
        return;
    if (!fs) {
        qCInfo(lcDocument).noquote() << "Sound file kept: without the document's files its other users are unknown:" << path;
        return;
    }
    // The path comes from the element's record, which an opened document's relation file gives:
    // only a copy the document made itself, in its working or temporary folder, may go.
    const QString realPath = QFileInfo(path).canonicalFilePath();
    // Canonical paths resolve links and "..", so a path cannot merely look as if it were inside.
    // The added slash keeps "/tmp/doc10/a.mp3" from counting as inside "/tmp/doc1". A folder that
    // does not exist gives an empty root and holds nothing.
    const auto inside = [&realPath](const QString& folder) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        return !root.isEmpty() && realPath.startsWith(root + QLatin1Char('/'));
    };
    if (!inside(fs->getWorkingPath()) && !inside(fs->getTempPath())) {
        qCWarning(lcDocument).noquote() << "Sound file kept: it lies outside the document's folders:" << path;
        return;
    }
    // Relation changes may still be waiting to be written; the search below reads the files on
    // disk and needs them up to date.
    fs->flush();
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QDir slides(fs->getSlidesPath());
    const QStringList relationFiles =
        slides.entryList({QStringLiteral("*") + QLatin1String(KtDocument::kRelationSuffix)}, QDir::Files);
    for (const QString& name : relationFiles) {
        KtReadSlideRelationFile reader;
        if (!reader.onReadRelation(slides.filePath(name)))
            continue;
        const QMap<QString, QString> relations = reader.getRelations();
        for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
            // Either match keeps the file, so a sound without an id is still found by its path.
            // Both paths are cleaned in the same way: "/d/x/../s.mp3" equals "/d/s.mp3".
            if ((!soundId.isEmpty() && it.key() == soundId)
                || QDir::cleanPath(QFileInfo(it.value()).absoluteFilePath()) == cleanPath) {
                qCInfo(lcDocument).noquote() << "Sound file kept: page" << QFileInfo(name).completeBaseName() << "still uses" << path;
                return;
            }
        }
    }
    // A failed removal is only logged; the element has already let go of the sound.
    if (!QFile::remove(path))
        qCWarning(lcDocument).noquote() << "Could not delete the sound file" << path << "; it stays in the temporary folder.";
}

// The board's page switches and insertions change nothing in the files.
void SlideService::slide_switch_begin() {}
// initialize() connects these four by name, so they have to remain slots even with empty bodies.
void SlideService::slide_switch_after() {}
void SlideService::slide_insert_slide_before(int, int) {}
void SlideService::slide_insert_slide_after(int, int) {}
