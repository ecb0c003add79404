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

// The set of board mode and the set of desktop annotation mode; they live until the program ends.
extern DrawingState normalState;
extern DrawingState desktopState;

class DrawingStateMgr : public QObject
{
    Q_OBJECT

public:
    static DrawingStateMgr* instance();

    void setPenColorNormal(const QColor& color);
    // Stores width; the library draws with width x scale (scale: the main board's zoom).
    void setPenWidthNormal(int width, qreal scale);
    void setWritingBrushColorNormal(const QColor& color);
    void setWritingBrushWidthNormal(int width, qreal scale);
    // The library's width becomes the stored width x scale; the set is not changed.
    void setPenScaleFactor(qreal scale);
    void setWritingBrushScaleFactor(qreal scale);

private:
    DrawingStateMgr() = default;
};
