// The background half of the slide service: colour, picture and grid backgrounds of a page, their
// undo steps and replays, the fill type and value in the slide file, the picture's relation, and
// the pictures dropped as background roles.

#include "service/SlideService.h"

#include "core/IApplication.h"
#include "service/BackgroundFill.h"
#include "service/BackgroundState.h"
#include "document/KtDocumentLog.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/undo/KtPageTopicAction.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QUuid>

namespace {

// Changes a page's background and makes each change reversible. An ordinary change records the
// state before, alters the slide, sends the fill type and value to the file service, and pushes a
// step holding the records from before and after. Colour and picture changes and clearing also
// adjust the picture's relation. Undo and redo run the same setters between beginReplay and
// endReplay: the replay flag makes them push no step, and the replay page takes the place of the
// current one. The per-page role lists are shared by the setters, the records and the drop
// handler.
constexpr char kRoleFormat[] = "BackRole/x-dnditemdata";
constexpr char kRoleKind[] = "Roles";

// Stored with an undo step to tell which operation made it. Replays combine it with the recorded
// background type to decide how much of the background has to be set again.
enum ChangeKind { ColorSet = 0, PictureSet = 1, GridSet = 2, Cleared = 3 };
enum Part { ColorPart = 0, PicturePart = 1, GridPart = 2 };

// The fields of the page's background that its type fills (the others keep their defaults).
BackgroundFill::Background backgroundOf(const Slide* slide)
{
    // Setters, records and the file writer read the page through this one function, so they agree
    // on which fields belong to a type. A field the type doesn't use stays at its default and is
    // not read from the slide.
    BackgroundFill::Background b;
    b.type = slide->backgroundType();
    const bool picture = b.type == Q_CANVAS_ENUM::Background_Picture || b.type == Q_CANVAS_ENUM::Background_PictureGrid;
    if (b.type == Q_CANVAS_ENUM::Background_Picture || b.type == Q_CANVAS_ENUM::Background_Color
        || b.type == Q_CANVAS_ENUM::Background_ColorGrid)
        b.color = slide->backgroundColor();
    if (picture) {
        b.scaled = slide->backgroundImageScaled();
        b.alpha = slide->backgroundImageAlpha();
        b.imageSize = slide->backgroundImageSize();
        b.imageId = slide->backgroundImageID();
    }
    // This is a range test on the enum's values, so it depends on their order: a type inserted
    // between Background_Picture and Background_PictureGrid would have its grid read too.
    if (b.type >= Q_CANVAS_ENUM::Background_Picture && b.type <= Q_CANVAS_ENUM::Background_PictureGrid)
        b.grid = slide->backgroundGridInfo();
    return b;
}

float raisedToOne(float factor)
{
    // Keeps a scale factor from shrinking a picture: 0.71 becomes 1, while 1.33 stays.
    return factor > 1.0f ? factor : 1.0f;
}

} // namespace

Slide* SlideService::backgroundSlide() const
{
    // While replaying, the page comes from a QPointer, which turns null if the slide is deleted.
    // Callers therefore have to test the result in both modes.
    if (m_bReplaying)
        return m_replaySlide;
    return mainWindow() ? currentSlide() : nullptr;
}

QList<IElement*>& SlideService::backgroundRoles(Slide* slide)
{
    // The lookup creates an empty list for a page that has none. Use the reference at once: adding
    // another page's entry to the hash can leave it dangling.
    return m_backgroundRoles[slide->getID()];
}

void SlideService::takeRolesOffThePage(Slide* slide)
{
    QList<IElement*>& roles = backgroundRoles(slide);
    if (roles.isEmpty())
        return;
    // Only the page and the list let go of the elements here; nothing is deleted. A record
    // captured earlier has its own copy of the pointers and can bring them back on undo.
    slide->remove(roles, false);
    roles.clear();
}

int SlideService::centringOffset(Slide* slide) const
{
    Board* b = board();
    // Half the width the board has left over beside the page, cut to a whole number: a board of
    // 1920 and a page of 1601 give 159. It is negative when the page is wider than the board. The
    // board is not tested, so callers must have done that.
    return static_cast<int>((b->width() - b->getBackgroundSize(slide).width()) * 0.5);
}

QString SlideService::getCurrentSlideBackground(int& type, QColor& color, QString& imagePath, bool& scaled, int& alpha,
                                                QSize& imageSize, BackgroundGridData& grid)
{
    Slide* slide = backgroundSlide();
    if (!slide)
        return QString();
    const BackgroundFill::Background b = backgroundOf(slide);
    type = b.type;
    switch (b.type) {
    case Q_CANVAS_ENUM::Background_Picture:
        // A plain picture also reports the page colour and then shares the picture fields below; a
        // picture with grid leaves the caller's colour untouched.
        color = b.color;
        [[fallthrough]];
    case Q_CANVAS_ENUM::Background_PictureGrid:
        imagePath = slide->backgroundImagePath();
        scaled = b.scaled;
        alpha = b.alpha;
        imageSize = b.imageSize;
        grid = b.grid;
        return b.imageId;
    case Q_CANVAS_ENUM::Background_Color:
    case Q_CANVAS_ENUM::Background_ColorGrid:
        color = b.color;
        grid = b.grid;
        break;
    case Q_CANVAS_ENUM::Background_Grid:
        grid = b.grid;
        break;
    default:
        break;
    }
    return QString();
}

void SlideService::saveBackground()
{
    if (Slide* slide = backgroundSlide())
        writeBackgroundOf(slide);
}

void SlideService::writeBackgroundOf(Slide* slide)
{
    // Marks the page as changed even when there is no file service to receive the new fill.
    slide->m_bChanged = true;
    const BackgroundFill::Background b = backgroundOf(slide);
    if (FileService* fs = fileService())
        fs->changeBackgroundType(slide->getID(), BackgroundFill::fillType(b.type), BackgroundFill::fillValue(b));
}

BackgroundState* SlideService::captureBackgroundState()
{
    auto* state = new BackgroundState;
    Slide* slide = backgroundSlide();
    // Without a page the record stays blank but is never null, so callers can read its fields
    // unchecked. Its empty page id makes a replay use the current page.
    if (!slide)
        return state;
    const BackgroundFill::Background b = backgroundOf(slide);
    state->slideId = slide->getID();
    state->type = b.type;
    switch (b.type) {
    case Q_CANVAS_ENUM::Background_Picture:
        state->imageId = b.imageId;
        [[fallthrough]];
    case Q_CANVAS_ENUM::Background_PictureGrid:
        state->imagePath = slide->backgroundImagePath();
        state->scaled = b.scaled;
        state->alpha = b.alpha;
        // Copies the list of pointers, so the record still knows the roles after
        // takeRolesOffThePage has emptied the page's own list.
        state->roleItems = backgroundRoles(slide);
        if (b.type == Q_CANVAS_ENUM::Background_PictureGrid)
            state->grid = b.grid;
        break;
    case Q_CANVAS_ENUM::Background_ColorGrid:
        state->grid = b.grid;
        [[fallthrough]];
    case Q_CANVAS_ENUM::Background_Color:
        state->color = b.color;
        break;
    case Q_CANVAS_ENUM::Background_Grid:
        state->grid = b.grid;
        break;
    default:
        break;
    }
    return state;
}

// Takes over the record from before: it is deleted when there is no board, otherwise handed to the
// action. The record from after is captured here, so call this only once the page has its new
// background.
void SlideService::pushBackgroundStep(BackgroundState* before, int kind, IElement* element)
{
    Board* b = board();
    if (!b) {
        delete before;
        return;
    }
    b->undoManager()->push(new KtPageTopicAction(getApplication(), before, captureBackgroundState(), kind, element));
}

void SlideService::setBackgroundColor(const QColor& color, bool noUndo)
{
    Slide* slide = backgroundSlide();
    if (!slide || !board())
        return;
    slide->m_bChanged = true;
    // Has to come before the roles are taken off and the colour is set, or the record would hold
    // the new state. The unique_ptr frees it when no step is pushed.
    std::unique_ptr<BackgroundState> before(captureBackgroundState());
    if (!m_bReplaying)
        takeRolesOffThePage(slide);
    slide->setBackgroundColor(color);
    saveBackground();
    FileService* fs = fileService();
    // The id was noted before the change, because the slide now has a colour background. It is
    // empty when the page had a colour before, and then there is no relation to remove.
    if (fs && !before->imageId.isEmpty())
        fs->deleteMultipleRelations(slide->getID(), {before->imageId});
    if (!m_bReplaying && !noUndo)
        pushBackgroundStep(before.release(), ColorSet, nullptr);
}

void SlideService::changeSlideBackground(QString imagePath, bool scaled, int alpha, bool noUndo, IElement* element,
                                         bool flag)
{
    Board* b = board();
    Slide* slide = backgroundSlide();
    if (!mainWindow() || !b || !slide)
        return;
    slide->m_bChanged = true;
    std::unique_ptr<BackgroundState> before(captureBackgroundState());
    // The same picture set again keeps its roles.
    if (!m_bReplaying && imagePath != before->imagePath)
        takeRolesOffThePage(slide);
    const QRectF rect = getCurrentResolutionBackgroundItemRect();
    // The picture is fitted to the background rectangle rounded to whole pixels and shifted to the
    // page's centred position. The id returned here ties the picture to its relation below.
    const QString id = slide->setBackgroundImage(imagePath, qRound(rect.width()), qRound(rect.height()),
                                                 scaled ? Q_CANVAS_ENUM::ImageScale_Scaled
                                                        : Q_CANVAS_ENUM::ImageScale_KeepSize,
                                                 alpha, QPointF(centringOffset(slide), 0), flag);
    if (FileService* fs = fileService()) {
        // In this order: the relation writer removes the old picture's relation first.
        if (!before->imageId.isEmpty())
            fs->deleteMultipleRelations(slide->getID(), {before->imageId});
        fs->addRelation(slide->getID(), imagePath, id);
    }
    // Comes after the picture is set, since the fill value is read back from the slide and must
    // hold the new picture id.
    saveBackground();
    if (!m_bReplaying && !noUndo)
        pushBackgroundStep(before.release(), PictureSet, element);
    if (QGraphicsItem* item = slide->backgroundItem()) {
        const QRectF shown = item->sceneBoundingRect();
        qCDebug(lcDocument) << "background item l,t, w,h:" << shown.left() << shown.top() << shown.width() << shown.height();
    }
    // Keeps the board's copy of the background rectangle in step with the screen the window is on
    // now.
    b->m_backgroundRect = getCurrentResolutionBackgroundItemRect();
    qCDebug(lcDocument) << "sceneRect:" << b->sceneRect() << slide->sceneRect();
}

void SlideService::setBackgroundGrid(BackgroundGridData grid)
{
    Board* b = board();
    Slide* slide = backgroundSlide();
    if (!b || !slide)
        return;
    std::unique_ptr<BackgroundState> before(captureBackgroundState());
    const QSize size = b->getBackgroundSize(slide);
    // Gives the grid the same horizontal offset as a background picture, so that both start at the
    // page's left edge.
    slide->m_gridOffset = QPoint(centringOffset(slide), 0);
    slide->switchOnGrid(grid, size.width(), size.height());
    saveBackground();
    // Unlike colour and picture, a grid change has no way to skip the undo step outside a replay.
    // The roles stay on the page, since the grid doesn't replace the picture.
    if (!m_bReplaying)
        pushBackgroundStep(before.release(), GridSet, nullptr);
}

void SlideService::clearBackground()
{
    Slide* slide = backgroundSlide();
    if (!slide || !board())
        return;
    slide->m_bChanged = true;
    std::unique_ptr<BackgroundState> before(captureBackgroundState());
    takeRolesOffThePage(slide);  // also while replaying
    slide->clearAllBackground();
    saveBackground();
    FileService* fs = fileService();
    if (fs && !before->imageId.isEmpty())
        fs->deleteMultipleRelations(slide->getID(), {before->imageId});
    if (!m_bReplaying)
        pushBackgroundStep(before.release(), Cleared, nullptr);
}

void SlideService::clearBackgroundPart(int part)
{
    Slide* slide = backgroundSlide();
    if (!slide)
        return;
    // Leaves the other parts as they are, and ignores an unknown part number. Undo follows it with
    // saveBackground, because nothing is written here.
    switch (part) {
    case ColorPart: slide->clearBackgroundColor(); break;
    case PicturePart: slide->clearBackgroundObject(); break;
    case GridPart: slide->clearBackgroundGrid(); break;
    default: break;
    }
}

void SlideService::restorePicture(const BackgroundState& record)
{
    // For use between beginReplay and endReplay only, as it needs the replay page. The list is
    // refilled, but the elements are not put on the page; the caller decides that.
    backgroundRoles(m_replaySlide) = record.roleItems;
    changeSlideBackground(record.imagePath, record.scaled, record.alpha, false, nullptr, true);
}

Slide* SlideService::beginReplay(const BackgroundState& record)
{
    Board* b = board();
    // A step belongs to the page it was made on, so that page is looked up by id even if the user
    // has since moved to another one.
    Slide* page = b ? (record.slideId.isEmpty() ? b->currentSlide() : b->getSlideById(record.slideId)) : nullptr;
    if (!page) {
        qCInfo(lcDocument).noquote() << "Background step not replayed: page" << record.slideId << "is gone";
        return nullptr;
    }
    // From here the setters work on this page and push no steps. Each successful call must be
    // matched by endReplay, or later changes by the user would go unrecorded and to the wrong
    // page.
    m_bReplaying = true;
    m_replaySlide = page;
    return page;
}

void SlideService::endReplay()
{
    m_bReplaying = false;
    m_replaySlide = nullptr;
    emit changePageTopic();
}

void SlideService::undoBackgroundChange(const BackgroundState& before, int kind, IElement* element)
{
    Slide* page = beginReplay(before);
    if (!page)
        return;
    auto clearPartAndSave = [this](int part) {
        clearBackgroundPart(part);
        saveBackground();
    };
    // Everything but a grid change replaced the colour or picture, which then has to be set again.
    // Adding a grid left it in place, so for a colour page only the grid part is cleared and the
    // colour shows as before.
    const bool restoring = kind == ColorSet || kind == PictureSet || kind == Cleared;
    switch (before.type) {
    case Q_CANVAS_ENUM::Background_None:
        clearBackground();
        break;
    case Q_CANVAS_ENUM::Background_Picture:
        if (restoring) {
            restorePicture(before);
            addElementsToCurrentSlide(before.roleItems);
        } else if (kind == GridSet) {
            clearPartAndSave(GridPart);
        }
        break;
    case Q_CANVAS_ENUM::Background_Color:
        if (restoring)
            setBackgroundColor(before.color, false);
        else if (kind == GridSet)
            clearPartAndSave(GridPart);
        break;
    case Q_CANVAS_ENUM::Background_Grid:
        // The page had just a grid, and a colour or picture was put with it: removing that part
        // leaves the grid. After a new grid or a clearing, the old grid itself is set again.
        if (kind == ColorSet)
            clearPartAndSave(ColorPart);
        else if (kind == PictureSet)
            clearPartAndSave(PicturePart);
        else if (kind == GridSet || kind == Cleared)
            setBackgroundGrid(before.grid);
        break;
    case Q_CANVAS_ENUM::Background_ColorGrid:
        // After a clearing both tests hold, so colour and then grid are restored. After a grid
        // change only the grid is, as the colour never left. Each setter saves, and the last save
        // writes the combined type.
        if (kind == ColorSet || kind == PictureSet || kind == Cleared)
            setBackgroundColor(before.color, false);
        if (kind == GridSet || kind == Cleared)
            setBackgroundGrid(before.grid);
        break;
    case Q_CANVAS_ENUM::Background_PictureGrid:
        if (kind == ColorSet || kind == PictureSet) {
            restorePicture(before);
            addElementsToCurrentSlide(before.roleItems);
        } else if (kind == Cleared) {
            restorePicture(before);  // the roles stay off the page
        }
        if (kind == GridSet || kind == Cleared)
            setBackgroundGrid(before.grid);
        break;
    default:
        break;
    }
    if (element)
        page->add(element, false);  // the picture element made the background comes back
    endReplay();
}

void SlideService::redoBackgroundChange(const BackgroundState& after, int kind, IElement* element)
{
    Slide* page = beginReplay(after);
    if (!page)
        return;
    // Sets the picture again with the flag that reloads it, then takes the page's listed roles off
    // the page. The list itself is not emptied.
    auto setPicture = [this, &after, page] {
        changeSlideBackground(after.imagePath, after.scaled, after.alpha, false, nullptr, true);
        removeElementsFromCurrentSlide(backgroundRoles(page));
    };
    switch (after.type) {
    case Q_CANVAS_ENUM::Background_None:
        clearBackground();
        break;
    case Q_CANVAS_ENUM::Background_Picture:
        setPicture();
        break;
    case Q_CANVAS_ENUM::Background_Color:
        setBackgroundColor(after.color, false);
        break;
    case Q_CANVAS_ENUM::Background_Grid:
        setBackgroundGrid(after.grid);
        break;
    case Q_CANVAS_ENUM::Background_ColorGrid:
        // The combined type can be reached by adding a colour to a grid or a grid to a colour. The
        // kind tells which part came last, and only that one is set; the other is still on the
        // page.
        if (kind == ColorSet)
            setBackgroundColor(after.color, false);
        else if (kind == GridSet)
            setBackgroundGrid(after.grid);
        break;
    case Q_CANVAS_ENUM::Background_PictureGrid:
        if (kind == PictureSet)
            setPicture();
        else if (kind == GridSet)
            setBackgroundGrid(after.grid);
        break;
    default:
        break;
    }
    // The mirror of undo: the picture element that became the background leaves the page again.
    if (element)
        page->remove(element, false);
    endReplay();
}

void SlideService::addElementsToCurrentSlide(QList<IElement*> elements)
{
    // Despite the name, this is the replayed page during a replay, which need not be the one on
    // screen.
    Slide* slide = backgroundSlide();
    if (slide && !elements.isEmpty())
        slide->add(elements, false);
}

void SlideService::removeElementsFromCurrentSlide(QList<IElement*> elements)
{
    Slide* slide = backgroundSlide();
    if (slide && !elements.isEmpty())
        slide->remove(elements, false);
}

void SlideService::onRawBackgroundRectChanged(Slide* pSlide, QRectF bkgRect)
{
    if (!pSlide)
        return;
    // Works on the page passed in, not on the current or replayed one, and records no undo step.
    pSlide->m_bChanged = true;
    if (FileService* fs = fileService())
        fs->changeBackgroundRect(pSlide->getID(), bkgRect);
}

void SlideService::dropBackgroundRole(const QMimeData* mimeData, QPointF pos)
{
    if (!mimeData || !mimeData->hasFormat(QLatin1String(kRoleFormat)))
        return;
    QByteArray data = mimeData->data(QLatin1String(kRoleFormat));
    QDataStream stream(&data, QIODevice::ReadOnly);
    QString kind, picturePath;
    // The drag data is two strings in this order, the kind and then the picture's path; whoever
    // fills it must write them the same way. Another kind is ignored.
    stream >> kind >> picturePath;
    if (kind != QLatin1String(kRoleKind))
        return;
    Slide* slide = backgroundSlide();
    FileService* fs = fileService();
    ModeService* modeService = getApplication() ? getApplication()->getModeService() : nullptr;
    // The scaled copy goes into the document's temporary folder, nowhere else.
    if (!slide || !fs || !modeService || fs->getTempPath().isEmpty())
        return;
    const QImage picture(picturePath);
    if (picture.isNull()) {
        qCInfo(lcDocument).noquote() << "Background role not placed: cannot read" << picturePath;
        return;
    }
    const int w = picture.width();
    const int h = picture.height();
    // A fresh UUID names each copy, so dropping the same picture twice gives two separate files.
    const QString target = fs->getTempPath()
                           + QStringLiteral("/%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Sizes are meant for a 1920 by 1080 screen and only ever enlarged. On 2560 by 1440 both
    // factors are about 1.33, so a picture of 300 by 200 becomes 400 by 266. The two factors are
    // independent, so another screen shape stretches the picture.
    const float fx = raisedToOne(static_cast<float>(g_screenRect.width()) / 1920.0f);
    const float fy = raisedToOne(static_cast<float>(g_screenRect.height()) / 1080.0f);
    const QImage scaled = picture.scaled(static_cast<int>(w * fx), static_cast<int>(h * fy), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    if (!scaled.save(target)) {
        qCInfo(lcDocument).noquote() << "Background role not placed: cannot write" << target;
        return;
    }
    pos -= QPointF(w / 2, h / 2);
    QGraphicsItem* item = modeService->insertImage(target, pos, false);
    // Listing the element makes it a role: the next change to another colour or picture takes it
    // off the page and undo can return it. An item that is no element is not listed.
    if (IElement* role = toElement(item))
        backgroundRoles(slide).append(role);
}
