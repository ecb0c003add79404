#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"
#include "pen/InkLog.h"

namespace {

void pushColor(const QColor& color)
{
    QuillmarkLib::instance()->setDrawingColor(QuillmarkLib::toColorRef(color));
}

// Truncated toward zero: width 3 at scale 1.5 draws 4 pixels wide. Returns what was pushed.
int pushWidth(qreal width, qreal scale)
{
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

void DrawingStateMgr::setInkToolType(int type)
{
    QuillmarkLib::instance()->setToolType(type);
}

void DrawingStateMgr::setToolNormal(int tool) { m_normal.currentTool = tool; }
void DrawingStateMgr::setToolDesktop(int tool) { m_desktop.currentTool = tool; }
void DrawingStateMgr::setPenTypeNormal(int penType) { m_normal.penType = penType; }
void DrawingStateMgr::setPenTypeDesktop(int penType) { m_desktop.penType = penType; }

void DrawingStateMgr::setPenColorNormal(const QColor& color)
{
    m_normal.pen.setColor(color);
    pushColor(color);
}

void DrawingStateMgr::setPenColorDesktop(const QColor& color)
{
    m_desktop.pen.setColor(color);
    pushColor(color);
}

void DrawingStateMgr::setPenWidthNormal(int width, qreal scale)
{
    m_normal.pen.setWidth(width);
    const int pixels = pushWidth(width, scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenWidthNormal pen width:" << pixels;
}

void DrawingStateMgr::setPenWidthDesktop(int width)
{
    m_desktop.pen.setWidth(width);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenWidthDesktop:" << width;
}

void DrawingStateMgr::setWritingBrushColorNormal(const QColor& color)
{
    m_normal.writingBrushPen.setColor(color);
    pushColor(color);
}

void DrawingStateMgr::setWritingBrushColorDesktop(const QColor& color) { m_desktop.writingBrushPen.setColor(color); }

void DrawingStateMgr::setWritingBrushWidthNormal(int width, qreal scale)
{
    m_normal.writingBrushPen.setWidth(width);
    qCDebug(lcInk) << Q_FUNC_INFO << "setWritingBrushWidthNormal pen width:" << width;
    pushWidth(width, scale);
}

void DrawingStateMgr::setWritingBrushWidthDesktop(int width) { m_desktop.writingBrushPen.setWidth(width); }

void DrawingStateMgr::setHighlighterColorNormal(const QColor& color) { m_normal.highlighterPen.setColor(color); }
void DrawingStateMgr::setHighlighterColorDesktop(const QColor& color) { m_desktop.highlighterPen.setColor(color); }
void DrawingStateMgr::setHighlighterWidthNormal(int width) { m_normal.highlighterPen.setWidth(width); }
void DrawingStateMgr::setHighlighterWidthDesktop(int width) { m_desktop.highlighterPen.setWidth(width); }
void DrawingStateMgr::setLaserPenColorNormal(const QColor& color) { m_normal.laserPen.setColor(color); }
void DrawingStateMgr::setLaserPenColorDesktop(const QColor& color) { m_desktop.laserPen.setColor(color); }
void DrawingStateMgr::setLaserPenWidthNormal(int width) { m_normal.laserPen.setWidth(width); }
void DrawingStateMgr::setLaserPenWidthDesktop(int width) { m_desktop.laserPen.setWidth(width); }
void DrawingStateMgr::setRecognitionPenColorNormal(const QColor& color) { m_normal.recognitionPen.setColor(color); }
void DrawingStateMgr::setRecognitionPenColorDesktop(const QColor& color) { m_desktop.recognitionPen.setColor(color); }
void DrawingStateMgr::setRecognitionPenWidthNormal(int width) { m_normal.recognitionPen.setWidth(width); }
void DrawingStateMgr::setRecognitionPenWidthDesktop(int width) { m_desktop.recognitionPen.setWidth(width); }
void DrawingStateMgr::setColorIndexANormal(int index) { m_normal.colorIndexA = index; }
void DrawingStateMgr::setColorIndexADesktop(int index) { m_desktop.colorIndexA = index; }
void DrawingStateMgr::setColorIndexBNormal(int index) { m_normal.colorIndexB = index; }
void DrawingStateMgr::setColorIndexBDesktop(int index) { m_desktop.colorIndexB = index; }
void DrawingStateMgr::setTextureWidthNormal(int width) { m_normal.textureWidth = width; }
void DrawingStateMgr::setTextureWidthDesktop(int width) { m_desktop.textureWidth = width; }
void DrawingStateMgr::setTextureImageNormal(const QString& path) { m_normal.textureImage = path; }
void DrawingStateMgr::setTextureImageDesktop(const QString& path) { m_desktop.textureImage = path; }

void DrawingStateMgr::setPenScaleFactor(qreal scale)
{
    const int pixels = pushWidth(m_normal.pen.widthF(), scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setPenScaleFactor pen width:" << pixels;
}

void DrawingStateMgr::setWritingBrushScaleFactor(qreal scale)
{
    const int pixels = pushWidth(m_normal.writingBrushPen.widthF(), scale);
    qCDebug(lcInk) << Q_FUNC_INFO << "setWritingBrushScaleFactor pen width:" << pixels;
}
