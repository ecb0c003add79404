#pragma once
// The parameters of the next stroke on one board: pens, shapes, eraser and recognition settings.
// Setters take effect on the next stroke and never change existing elements. One per Board, which
// owns it. The four public fields are read and written directly by the board program.

#include "canvas/CanvasGlobal.h"

#include <QColor>
#include <QSizeF>

#include <memory>

class QString;
class TextElement;

class CANVAS_EXPORT BoardState
{
public:
    BoardState();
    ~BoardState();
    BoardState(const BoardState&) = delete;
    BoardState& operator=(const BoardState&) = delete;

    // Pencil, texture pen, highlighter, laser pen and the recognition strokes.
    void setInkColor(const QColor& color);
    QColor inkColor() const;
    void setInkThickness(int thickness);  // scene pixels
    int inkThickness() const;
    // Texture of the texture pen: key is "<uuid>.<suffix>", new on every call, and becomes the
    // stroke's texture id (element property 7); path is property 8.
    void setInkImage(const QString& path, const QString& key);
    QString inkImagePath() const;
    QString inkImageKey() const;

    // Shapes: line colour, fill (alpha 0 = no fill) and line width.
    void setFigureForegroundColor(const QColor& color);
    QColor figureForegroundColor() const;
    void setFigureBackgroundColor(const QColor& color);
    QColor figureBackgroundColor() const;
    void setFigureThickness(int thickness);
    int figureThickness() const;

    void setWritingBrushColor(const QColor& color);
    QColor writingBrushColor() const;
    void setWritingBrushThickness(double thickness);
    double writingBrushThickness() const;

    // Rectangle of the pixel eraser (width = height).
    void setPointEraserSize(const QSizeF& size);
    QSizeF pointEraserSize() const;

    // Handwriting recognition: font size of recognised text, idle time before recognition, and
    // the text element that receives it (null: a new text element). The element is held by a
    // guarded pointer and cleared when it is destroyed or taken off its slide.
    void setTextRecognitionFontSize(double size);
    double textRecognitionFontSize() const;
    void setTextRecognitionMilliSecond(int milliseconds);
    int textRecognitionMilliSecond() const;
    void setTextElement(TextElement* element);
    TextElement* textElement() const;

    void setTouchingBoard(bool touching);

    // Colour of the pixel fill (mode 11), written directly by the board program.
    QColor m_pixelFillColor;
    // True from the first press of a contact until its input has become elements. Blocks pen,
    // hotkey and tray commands in the board program.
    bool m_bTouchingBoard = false;
    // Touch frame kind: 1 standard frame, 0 four-point frame (synthesised mouse events from touch
    // are then ignored).
    unsigned char m_cTouchFrameType = 1;
    // True while input is still being processed into elements (recognition pending, pixel fill,
    // an eraser stroke, split-screen drawing).
    bool m_bBusy = false;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
