#pragma once
// The two sets of drawing tools, one for board mode and one for desktop annotation mode, and the
// program-wide object through which they are changed. The pencil and writing-brush setters of the
// board set also hand the new colour or width to the ink capture library, so that the live ink
// has the right look before the board receives the stroke. GUI thread only.

#include <QColor>
#include <QObject>
#include <QPen>
#include <QString>

// One set of drawing tools. PenType: 0 pencil, 1 highlighter, 2 texture pen, 3 laser pen,
// 4 handwriting recognition, 5 writing brush.
struct DrawingState
{
    int currentTool = 0;      // 0 none, 5 select, 6 roaming, 7 pens, 8 shapes, 9 eraser
    int penType = 0;
    QPen pen;                 // the pencil; the ink capture library draws with its colour and width
    QPen highlighterPen;
    QPen laserPen;
    QPen recognitionPen;
    QPen writingBrushPen;
    int colorIndexA = 0;      // positions in the colour lists of pen buttons A and B
    int colorIndexB = 0;
    int textureWidth = 0;
    QString textureImage;
    int eraserType = 0;       // 0 pixel eraser, 1 object eraser, 2 clear page
    int eraserWidth = -1;
    int eraserHeight = -1;
    int shapeType = 0;
    QPen shapePen;            // outline colour and width of shapes
    QColor shapeFillColor;    // invalid: no fill
};

// The numbers that the record's fields hold, as the toolbars, pen buttons, pen trays and hotkeys
// write them; they are shared with the device server's commands and must not change.
namespace DrawingTool {
enum : int { None = 0, Select = 5, Roaming = 6, Pens = 7, Shapes = 8, Eraser = 9 };
}
namespace PenType {
enum : int { Pencil = 0, Highlighter = 1, TexturePen = 2, LaserPen = 3, RecognitionPen = 4, WritingBrush = 5 };
}
namespace EraserKind {
enum : int { Pixel = 0, Object = 1, ClearPage = 2 };
}

// The pixel eraser's side while the record holds none yet (eraserWidth -1): what the eraser erases
// with and what the pen buttons' Thicker and Thinning start from.
inline constexpr int kDefaultPixelEraserSize = 30;

// The set of board mode and the set of desktop annotation mode; they live until the program ends.
extern DrawingState normalState;
extern DrawingState desktopState;

// Colours go to the library as 0x00BBGGRR (alpha dropped), widths as whole pixels, truncated.
// Before the library is bound to a window, or without it, the records still change.
class DrawingStateMgr : public QObject
{
    Q_OBJECT

public:
    static DrawingStateMgr* instance();

    void setToolNormal(int tool);
    void setToolDesktop(int tool);
    void setPenTypeNormal(int penType);
    void setPenTypeDesktop(int penType);

    // Both pencil colours go to the library: the canvas bound at the moment draws with it.
    void setPenColorNormal(const QColor& color);
    void setPenColorDesktop(const QColor& color);
    // Stores width; the library draws with width x scale (scale: the main board's zoom).
    void setPenWidthNormal(int width, qreal scale);
    // Stores width only; the desktop canvas hands it to the library when it is bound.
    void setPenWidthDesktop(int width);

    void setWritingBrushColorNormal(const QColor& color);
    void setWritingBrushColorDesktop(const QColor& color);
    void setWritingBrushWidthNormal(int width, qreal scale);
    void setWritingBrushWidthDesktop(int width);

    // The other pens only change their record.
    void setHighlighterColorNormal(const QColor& color);
    void setHighlighterColorDesktop(const QColor& color);
    void setHighlighterWidthNormal(int width);
    void setHighlighterWidthDesktop(int width);
    void setLaserPenColorNormal(const QColor& color);
    void setLaserPenColorDesktop(const QColor& color);
    void setLaserPenWidthNormal(int width);
    void setLaserPenWidthDesktop(int width);
    void setRecognitionPenColorNormal(const QColor& color);
    void setRecognitionPenColorDesktop(const QColor& color);
    void setRecognitionPenWidthNormal(int width);
    void setRecognitionPenWidthDesktop(int width);
    void setColorIndexANormal(int index);
    void setColorIndexADesktop(int index);
    void setColorIndexBNormal(int index);
    void setColorIndexBDesktop(int index);
    void setTextureWidthNormal(int width);
    void setTextureWidthDesktop(int width);
    void setTextureImageNormal(const QString& path);
    void setTextureImageDesktop(const QString& path);

    // The library's width becomes the stored board width x scale; the record is not changed.
    void setPenScaleFactor(qreal scale);
    void setWritingBrushScaleFactor(qreal scale);

private:
    DrawingStateMgr() = default;
};
