#pragma once
// The drawing tools of the board program, as the subsystems ask for them and change them: the set
// of board mode and the set of desktop annotation mode, and which of the two windows is in front.
// The pencil and writing-brush setters also give the ink capture library the new colour or width,
// so that the live ink has the right look before the board receives the stroke. One owner of them
// lives until the program ends (pen's DrawingStateMgr); the application hands it out. GUI thread
// only.

#include "core/DrawingState.h"

class QColor;

class IDrawingTools
{
public:
    virtual ~IDrawingTools() = default;

    // The set of board mode ("normal") and the set of desktop annotation mode.
    virtual DrawingState& normal() = 0;
    virtual DrawingState& desktop() = 0;
    // 1 while the main window (board mode) is in front, 0 in desktop annotation mode.
    virtual int windowMode() const = 0;
    virtual void setWindowMode(int mode) = 0;

    // The pencil's and the writing brush's colour and width of board mode, the library's width
    // being width x scale (scale: the main board's zoom); the library draws with the last given.
    virtual void setPenColorNormal(const QColor& color) = 0;
    virtual void setPenWidthNormal(int width, qreal scale) = 0;
    virtual void setWritingBrushColorNormal(const QColor& color) = 0;
    virtual void setWritingBrushWidthNormal(int width, qreal scale) = 0;
    // The live ink's kind: 0 the pencil.
    virtual void setInkToolType(int type) = 0;
    // The tool (DrawingTool) and the pen kind (PenType) of board mode, and where it stands in its
    // two colour lists: records only.
    virtual void setToolNormal(int tool) = 0;
    virtual void setPenTypeNormal(int penType) = 0;
    virtual void setColorIndexANormal(int index) = 0;
    virtual void setColorIndexBNormal(int index) = 0;
};
