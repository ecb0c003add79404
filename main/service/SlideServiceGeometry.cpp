// The geometry share of the slide service: the drawing area and the page background rectangle of
// the screen, the valid size of the board and its pages, and the view kept around the page.

#include "service/SlideService.h"

#include "document/KtDocumentLog.h"
#include "service/DrawingArea.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/WindowMetrics.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

QRectF SlideService::screenRect(bool backgroundRect) const
{
    QWidget* window = mainWindow();
    if (!window || !board())
        return QRectF();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return QRectF();
    // The page background follows the screen showing the window; the drawing area, and the full
    // screen case of both, the default screen.
    QScreen* shown = backgroundRect && window->screen() ? window->screen() : primary;
    DrawingArea::Screen screen;
    screen.available = shown->availableGeometry();
    screen.full = primary->geometry();
    screen.fullScreen = window->isFullScreen();
    screen.captionHeight = Platform::windowMetrics().captionHeight(window->windowHandle());
    screen.scalingScreenHeight = g_screenRect.height();
    const QRect& measured = screen.fullScreen ? screen.full : screen.available;
    qCDebug(lcDocument) << "board size:" << measured.width() << measured.height() - (screen.fullScreen ? 0 : screen.captionHeight);
    const QRectF rect = backgroundRect ? DrawingArea::backgroundRect(screen) : DrawingArea::validRect(screen);
    qCDebug(lcDocument) << (backgroundRect ? "background rect:" : "valid rect:") << rect;
    return rect;
}

QRectF SlideService::getCurrentResolutionValidRect()
{
    return screenRect(false);
}

QRectF SlideService::getCurrentResolutionBackgroundItemRect()
{
    return screenRect(true);
}

void SlideService::updateValidSize()
{
    Board* b = board();
    if (!b)
        return;
    const QRectF valid = getCurrentResolutionValidRect();
    b->setValidSize(QSize(qRound(valid.width()), qRound(valid.height())));
    if (Slide* slide = b->currentSlide())
        slide->setValidSize(valid.size());
    b->updateValidSize();
}

void SlideService::centerOnValidRect()
{
    Board* b = board();
    if (!b)
        return;
    const QRectF inScene = b->mapToScene(getCurrentResolutionValidRect().toRect()).boundingRect();
    qCDebug(lcDocument) << "valid rect in scene:" << inScene;
    b->fitInView(inScene, Qt::KeepAspectRatio);
}

void SlideService::adjustBackgroundPos()
{
    Board* b = board();
    Slide* slide = b ? b->currentSlide() : nullptr;
    QGraphicsItem* background = slide ? slide->backgroundItem() : nullptr;
    if (!background)
        return;
    const QRectF r = getCurrentResolutionBackgroundItemRect();
    const double w = b->width();
    const double h = b->height();
    qCDebug(lcDocument) << "pboard width,height" << w << h;
    const double marginX = (w - r.width()) * 0.5;
    QRectF s = b->sceneRect();
    const QRectF page = background->sceneBoundingRect();
    const double sx = b->transform().m11();
    const double sy = b->transform().m22();
    if (sx <= 0 || sy <= 0)
        return;
    qCDebug(lcDocument) << "scene rect before:" << s << b->horizontalScrollBar()->value() << b->verticalScrollBar()->value();
    if (s.x() > page.x() - marginX / sx) {
        s.setX(page.x() - marginX / sx);  // moves the left edge, keeps the right one...
        s.setWidth(page.x() + page.width() + marginX / sx - s.x());  // ...then reaches past the page
    }
    if (s.y() > page.y()) {
        s.setHeight(s.height() + s.y() - page.y());
        s.moveTop(page.y());
    }
    if (page.y() + page.height() > s.y() + s.height())
        s.setHeight(page.y() + page.height() + (h - r.height()) / sy - s.y());
    b->setSceneRect(s);
    qCDebug(lcDocument) << "scene rect after:" << b->sceneRect() << b->horizontalScrollBar()->value()
             << b->verticalScrollBar()->value();
    // The page's top stays one scene unit below the view's top edge.
    const double centreY = page.y() - 1 + (h / sy) / 2;
    b->centerOn(page.x() + page.width() / 2, centreY);
}
