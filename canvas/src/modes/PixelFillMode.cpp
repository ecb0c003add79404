#include "modes/PixelFillMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/MyLog.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "board/BackgroundItem.h"
#include "common/Ids.h"
#include "modes/FloodFill.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace {

// How far a picture's pixels may differ from the one pressed and still be filled (per channel).
constexpr int kPictureTolerance = 32;
// Drawn pixels fainter than this (alpha) are gaps between strokes, not walls: antialiased edges.
constexpr int kWallTolerance = 31;
// QImage's PNG quality: higher is faster and larger.
constexpr int kFastPngQuality = 90;

// The page area that the drawings are rendered over: the page background, else the scene.
QRectF pageArea(const Slide* slide)
{
    if (auto* background = static_cast<BackgroundItem*>(slide->backgroundItem()))
        if (!background->pageRect().isEmpty())
            return background->pageRect();
    return slide->sceneRect();
}

} // namespace

PixelFillMode::PixelFillMode(Board* board)
    : ContactMode(board)
{
}

Q_CANVAS_ENUM::ModeType PixelFillMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_PixelFill;
}

void PixelFillMode::deactivate()
{
    m_walls = QImage();
}

bool PixelFillMode::press(const Contact&, const QPointF& scenePos)
{
    if (!board()->currentSlide())
        return false;
    fillAt(scenePos);
    return true;
}

void PixelFillMode::fillAt(const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    if (!slide)
        return;
    BoardState* state = board()->boardState();
    state->m_bBusy = true;
    QGraphicsItem* element = elementAt(scenePos);
    if (element && element->type() == Q_CANVAS_ENUM::ElementType_Image)
        fillPicture(static_cast<PictureElemnt*>(element), scenePos);
    else if (!fillClosedArea(slide, scenePos))
        emit board()->signal_NeedChangeBoardBackgroundColor(state->m_pixelFillColor);
    state->m_bBusy = false;
    emit board()->finishPixelFill();
}

void PixelFillMode::fillPicture(PictureElemnt* picture, const QPointF& scenePos)
{
    picture->ensureImageSource();
    const QImage image = picture->pixmap().toImage();
    const QSizeF shown = picture->displaySize();
    if (image.isNull() || shown.isEmpty())
        return;
    const QPointF local = picture->mapFromScene(scenePos);
    const QPoint pixel(int(local.x() * image.width() / shown.width()), int(local.y() * image.height() / shown.height()));
    const FloodArea area = floodArea(image, pixel, kPictureTolerance);
    if (area.isEmpty())
        return;
    const QColor color = board()->boardState()->m_pixelFillColor;
    emit board()->signal_SavePixelFillPixamp(QPixmap::fromImage(fillArea(image, area, color)), picture);
}

bool PixelFillMode::fillClosedArea(Slide* slide, const QPointF& scenePos)
{
    const QRectF page = pageArea(slide);
    const QSize size = page.size().toSize();
    if (size.isEmpty() || !page.contains(scenePos))
        return false;
    // The drawings alone, on a transparent ground: the background is left out while they are
    // rendered, and the decorations draw nothing into a render.
    // Only how opaque the drawings are counts: an alpha map is a quarter of a 32-bit picture,
    // which matters at 3840 x 2160. The map is kept for the next fill of a page of that size:
    // fresh memory of that size costs more to touch the first time than the fill itself.
    if (m_walls.size() != size)
        m_walls = QImage(size, QImage::Format_Alpha8);
    m_walls.fill(0);
    QGraphicsItem* background = slide->backgroundItem();
    const bool backgroundShown = background && background->isVisible();
    if (backgroundShown)
        background->hide();
    {
        QPainter painter(&m_walls);
        slide->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), page, Qt::IgnoreAspectRatio);
    }
    if (backgroundShown)
        background->show();
    const QPoint seed = (scenePos - page.topLeft()).toPoint();
    if (!m_walls.rect().contains(seed) || m_walls.constScanLine(seed.y())[seed.x()] > kWallTolerance)
        return false;
    const FloodArea area = floodOpenArea(m_walls, seed, kWallTolerance);
    if (area.isEmpty() || area.touchesEdge)
        return false;

    const QColor color = board()->boardState()->m_pixelFillColor;
    // The new picture needs a file of its own until the board program stores it in the document.
    const QString path = QDir::temp().filePath(newUuidText() + QStringLiteral(".png"));
    // Fast compression: the board program stores the picture again at once. Two colours are
    // written many times faster than 32 bits.
    if (!areaPicture(area, color, QImage::Format_Mono).save(path, "PNG", kFastPngQuality)) {
        MyLog::instance()->outputMessage(QStringLiteral("the filled area could not be written to '%1'; nothing was filled").arg(path));
        return true;
    }
    // The element shows the same pixels without reading the file back, in the format the screen
    // takes as it is.
    auto* picture = new PictureElemnt(path, areaPicture(area, color, QImage::Format_ARGB32_Premultiplied));
    picture->setPos(page.topLeft() + area.bounds.topLeft());
    slide->add(picture, false);
    board()->undoManager()->push(new AddAction(slide, picture));
    emit board()->signal_SavePixelFillPixamp(picture->pixmap(), picture);
    // The board program stores the picture in its own folder and points the element there; the
    // file in the shared temporary folder is then nobody's and must not stay behind. Without a
    // taker the element still shows and saves from it, so it stays.
    if (picture->imageSource() != path)
        QFile::remove(path);
    return true;
}
