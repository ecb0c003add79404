#pragma once
// One set of drawing tools (the pen kind, the pens' colours and widths, the eraser, the shape) and
// the numbers its fields hold. The drawing tools' owner keeps one set for board mode and one for
// desktop annotation mode (IDrawingTools).

#include <QColor>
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
