#pragma once
// The owner of the drawing tools: the set of board mode and the set of desktop annotation mode, and
// the window mode, through which they are asked for and changed. The pencil and writing-brush
// setters of the board set also hand the new colour or width to the ink capture library, so that
// the live ink has the right look before the board receives the stroke. One object, made on first
// use and never destroyed; the application hands it out as IDrawingTools. GUI thread only.

#include "core/IDrawingTools.h"

#include <QColor>
#include <QObject>
#include <QString>

// Colours go to the library as 0x00BBGGRR (alpha dropped), widths as whole pixels, truncated.
// Before the library is bound to a window, or without it, the records still change.
class DrawingStateMgr : public QObject, public IDrawingTools
{
    Q_OBJECT

public:
    static DrawingStateMgr* instance();

    DrawingState& normal() override { return m_normal; }
    DrawingState& desktop() override { return m_desktop; }
    int windowMode() const override { return m_windowMode; }
    void setWindowMode(int mode) override { m_windowMode = mode; }
    void setInkToolType(int type) override;

    void setToolNormal(int tool) override;
    void setToolDesktop(int tool);
    void setPenTypeNormal(int penType) override;
    void setPenTypeDesktop(int penType);

    // Both pencil colours go to the library: the canvas bound at the moment draws with it.
    void setPenColorNormal(const QColor& color) override;
    void setPenColorDesktop(const QColor& color);
    // Stores width; the library draws with width x scale (scale: the main board's zoom).
    void setPenWidthNormal(int width, qreal scale) override;
    // Stores width only; the desktop canvas hands it to the library when it is bound.
    void setPenWidthDesktop(int width);

    void setWritingBrushColorNormal(const QColor& color) override;
    void setWritingBrushColorDesktop(const QColor& color);
    void setWritingBrushWidthNormal(int width, qreal scale) override;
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
    void setColorIndexANormal(int index) override;
    void setColorIndexADesktop(int index);
    void setColorIndexBNormal(int index) override;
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

    DrawingState m_normal;
    DrawingState m_desktop;
    int m_windowMode = 1;
};
