/*
 * Keeps the pen settings of the board and of desktop annotation, and passes some of them on to the
 * ink library. A setter stores its value in the record of one mode; the pencil and writing-brush
 * setters that affect live ink then call pushColor() or pushWidth(). Those helpers name neither
 * mode nor pen, so the latest push replaces the one before it. The scale methods push a stored
 * width again when the zoom changes.
 */
#include "pen/DrawingStateMgr.h"

#include "pen/QuillmarkLib.h"
#include "pen/InkLog.h"

DrawingState normalState;
DrawingState desktopState;

namespace {

// The stored QColor keeps its alpha, while the converted value has none: opaque red (255, 0, 0) is
// sent as 0x000000FF, with red in the lowest byte.
void pushColor(const QColor& color)
{
    QuillmarkLib::instance()->setDrawingColor(QuillmarkLib::toColorRef(color));
}

// Truncated toward zero: width 3 at scale 1.5 draws 4 pixels wide. Returns what was pushed.
int pushWidth(qreal width, qreal scale)
{
    // There is no lower limit, so a product below 1 is pushed as 0, for example width 1 at scale
    // 0.5.
    const int pixels = static_cast<int>(width * scale);
    QuillmarkLib::instance()->setDrawingWidth(pixels);
    return pixels;
}

} // namespace

DrawingStateMgr* DrawingStateMgr::instance()
{
    static DrawingStateMgr* s_instance = new DrawingStateMgr;
    return s_instance;
}

void DrawingStateMgr::setToolNormal(int tool) { normalState.currentTool = tool; }
void DrawingStateMgr::setToolDesktop(int tool) { desktopState.currentTool = tool; }
void DrawingStateMgr::setPenTypeNormal(int penType) { normalState.penType = penType; }
void DrawingStateMgr::setPenTypeDesktop(int penType) { desktopState.penType = penType; }

void DrawingStateMgr::setPenColorNormal(const QColor& color)
{
    normalState.pen.setColor(color);
    pushColor(color);
}

// Unlike the desktop width, this colour is pushed at once, and it replaces a colour that a board
// setter pushed earlier.
void DrawingStateMgr::setPenColorDesktop(const QColor& color)
{
    desktopState.pen.setColor(color);
    pushColor(color);
}

// The record keeps the unscaled width, so that a later zoom does not build on an earlier one.
// Width 4 at scale 1.5 stores 4 and pushes 6; setPenScaleFactor(2) then pushes 8, not 12.
void DrawingStateMgr::setPenWidthNormal(int width, qreal scale)
{
    normalState.pen.setWidth(width);
    const int pixels = pushWidth(width, scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenWidthNormal pen width:" << pixels;
}

void DrawingStateMgr::setPenWidthDesktop(int width)
{
    desktopState.pen.setWidth(width);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenWidthDesktop:" << width;
}

void DrawingStateMgr::setWritingBrushColorNormal(const QColor& color)
{
    normalState.writingBrushPen.setColor(color);
    pushColor(color);
}

// Changes the record only, whereas the pencil's desktop colour is also pushed.
void DrawingStateMgr::setWritingBrushColorDesktop(const QColor& color) { desktopState.writingBrushPen.setColor(color); }

void DrawingStateMgr::setWritingBrushWidthNormal(int width, qreal scale)
{
    normalState.writingBrushPen.setWidth(width);
    // Logs the unscaled width; the pencil's setter logs the pixels that were pushed.
    qCDebug(lcInk) << Q_FUNC_INFO << "setWritingBrushWidthNormal pen width:" << width;
    pushWidth(width, scale);
}

void DrawingStateMgr::setWritingBrushWidthDesktop(int width) { desktopState.writingBrushPen.setWidth(width); }

void DrawingStateMgr::setHighlighterColorNormal(const QColor& color) { normalState.highlighterPen.setColor(color); }
void DrawingStateMgr::setHighlighterColorDesktop(const QColor& color) { desktopState.highlighterPen.setColor(color); }
void DrawingStateMgr::setHighlighterWidthNormal(int width) { normalState.highlighterPen.setWidth(width); }
void DrawingStateMgr::setHighlighterWidthDesktop(int width) { desktopState.highlighterPen.setWidth(width); }
void DrawingStateMgr::setLaserPenColorNormal(const QColor& color) { normalState.laserPen.setColor(color); }
void DrawingStateMgr::setLaserPenColorDesktop(const QColor& color) { desktopState.laserPen.setColor(color); }
void DrawingStateMgr::setLaserPenWidthNormal(int width) { normalState.laserPen.setWidth(width); }
void DrawingStateMgr::setLaserPenWidthDesktop(int width) { desktopState.laserPen.setWidth(width); }
void DrawingStateMgr::setRecognitionPenColorNormal(const QColor& color) { normalState.recognitionPen.setColor(color); }
void DrawingStateMgr::setRecognitionPenColorDesktop(const QColor& color) { desktopState.recognitionPen.setColor(color); }
void DrawingStateMgr::setRecognitionPenWidthNormal(int width) { normalState.recognitionPen.setWidth(width); }
void DrawingStateMgr::setRecognitionPenWidthDesktop(int width) { desktopState.recognitionPen.setWidth(width); }
void DrawingStateMgr::setColorIndexANormal(int index) { normalState.colorIndexA = index; }
void DrawingStateMgr::setColorIndexADesktop(int index) { desktopState.colorIndexA = index; }
void DrawingStateMgr::setColorIndexBNormal(int index) { normalState.colorIndexB = index; }
void DrawingStateMgr::setColorIndexBDesktop(int index) { desktopState.colorIndexB = index; }
void DrawingStateMgr::setTextureWidthNormal(int width) { normalState.textureWidth = width; }
void DrawingStateMgr::setTextureWidthDesktop(int width) { desktopState.textureWidth = width; }
void DrawingStateMgr::setTextureImageNormal(const QString& path) { normalState.textureImage = path; }
void DrawingStateMgr::setTextureImageDesktop(const QString& path) { desktopState.textureImage = path; }

void DrawingStateMgr::setPenScaleFactor(qreal scale)
{
    const int pixels = pushWidth(normalState.pen.widthF(), scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenScaleFactor pen width:" << pixels;
}

// Pushes to the same library width as setPenScaleFactor() and does not look at currentTool, so the
// caller has to choose the method that fits the tool in use. If both are called, the later one
// decides the width.
void DrawingStateMgr::setWritingBrushScaleFactor(qreal scale)
{
    const int pixels = pushWidth(normalState.writingBrushPen.widthF(), scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setWritingBrushScaleFactor pen width:" << pixels;
}
