// The board's questions about what kind of figure an item is, by its figureType: the frames show
// or hide the fill and line buttons by them.

#include "canvas/Board.h"

#include "canvas/FigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

namespace {

int figureTypeOfItem(QGraphicsItem* item)
{
    const auto* figure = dynamic_cast<FigureElement*>(item);
    return figure ? figure->figureType() : Q_CANVAS_ENUM::FigureType_None;
}

} // namespace

bool Board::is3DFigureElement(QGraphicsItem* item) const
{
    const int type = figureTypeOfItem(item);
    return type >= Q_CANVAS_ENUM::FigureType_Cube && type <= Q_CANVAS_ENUM::FigureType_Sphere;
}

bool Board::isWaveLine(QGraphicsItem* item) const
{
    return figureTypeOfItem(item) == Q_CANVAS_ENUM::FigureType_WaveLine;
}

bool Board::isLineFigureElement(QGraphicsItem* item) const
{
    const int type = figureTypeOfItem(item);
    return type >= Q_CANVAS_ENUM::FigureType_Line && type <= Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine;
}

bool Board::isCurveLine(QGraphicsItem* item) const
{
    return figureTypeOfItem(item) == Q_CANVAS_ENUM::FigureType_CurveLine;
}
