/*
 * Keeps the board set of tools and the ink library in step: a setter stores the unscaled value,
 * then passes it on. Pencil and writing brush use the same library calls, so the latest setter
 * decides the live ink.
 */
#include "DrawingStateMgr.h"

#include "QuillmarkLib.h"

DrawingState normalState;
DrawingState desktopState;

namespace {

// The library takes colours as 0x00BBGGRR.
int libraryColor(const QColor& color)
{
    // QColor(255, 128, 0) gives 255 + 128 * 256 = 33023, red in the lowest byte.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Truncated toward zero: width 3 at scale 1.5 draws 4 pixels wide.
void pushWidth(qreal width, qreal scale)
{
    QuillmarkLib::instance()->setDrawingWidth(static_cast<int>(width * scale));
}

} // namespace

DrawingStateMgr* DrawingStateMgr::instance()
{
    static DrawingStateMgr* s_instance = new DrawingStateMgr;
    return s_instance;
}

void DrawingStateMgr::setPenColorNormal(const QColor& color)
{
    normalState.pen.setColor(color);
    QuillmarkLib::instance()->setDrawingColor(libraryColor(color));
}

void DrawingStateMgr::setPenWidthNormal(int width, qreal scale)
{
    normalState.pen.setWidth(width);
    pushWidth(width, scale);
}

void DrawingStateMgr::setWritingBrushColorNormal(const QColor& color)
{
    normalState.writingBrushPen.setColor(color);
    QuillmarkLib::instance()->setDrawingColor(libraryColor(color));
}

void DrawingStateMgr::setWritingBrushWidthNormal(int width, qreal scale)
{
    normalState.writingBrushPen.setWidth(width);
    pushWidth(width, scale);
}

void DrawingStateMgr::setPenScaleFactor(qreal scale)
{
    // Starts from the stored width, so zooms do not add up: width 3 at scale 2, then 1.5, gives 4.
    pushWidth(normalState.pen.widthF(), scale);
}

void DrawingStateMgr::setWritingBrushScaleFactor(qreal scale)
{
    pushWidth(normalState.writingBrushPen.widthF(), scale);
}
