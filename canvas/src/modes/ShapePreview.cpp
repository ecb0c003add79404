/*
 * Holds at most one figure and paints it in a widget laid over the view's viewport. show swaps the
 * figure and repaints only the old and new areas, while take and clear empty the preview and hide
 * it. The figure is painted without the help of a scene, so paintEvent sets the view's transform
 * itself and calls the figure's paint directly.
 */
#include "modes/ShapePreview.h"

#include "canvas/FigureElement.h"

#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// Antialiased edges reach a little beyond a figure's bounds.
constexpr int kPreviewEdge = 2;

} // namespace

ShapePreview::ShapePreview(QGraphicsView* view)
    : QWidget(view->viewport())
    , m_view(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
}

// Defined here because destroying the unique_ptr needs the complete FigureElement, which the
// header only declares.
ShapePreview::~ShapePreview() = default;

QRect ShapePreview::areaOf(const FigureElement* figure) const
{
    if (!figure)
        return QRect();
    return m_view->mapFromScene(figure->sceneBoundingRect())
        .boundingRect()
        .adjusted(-kPreviewEdge, -kPreviewEdge, kPreviewEdge, kPreviewEdge);
}

void ShapePreview::show(std::unique_ptr<FigureElement> figure)
{
    // Measured before the swap, or the parts of the old figure outside the new one would not be
    // repainted.
    const QRect before = areaOf(m_figure.get());
    m_figure = std::move(figure);
    if (!isVisible()) {
        // The viewport may have been resized since the last drag.
        setGeometry(m_view->viewport()->rect());
        raise();
        QWidget::show();
    }
    update(before | areaOf(m_figure.get()));
}

std::unique_ptr<FigureElement> ShapePreview::take()
{
    update(areaOf(m_figure.get()));
    QWidget::hide();
    return std::move(m_figure);
}

void ShapePreview::clear()
{
    take().reset();
}

void ShapePreview::paintEvent(QPaintEvent* event)
{
    if (!m_figure)
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setTransform(m_view->viewportTransform());
    QStyleOptionGraphicsItem option;
    option.exposedRect = m_figure->boundingRect();
    m_figure->paint(&painter, &option, nullptr);
}
