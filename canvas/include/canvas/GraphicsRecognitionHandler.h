#pragma once
// Turns one finished stroke into a figure. Made on the stack for one stroke and destroyed right
// after recognizePoints returns, so all its work is synchronous. A recognised figure is added to
// the slide, announced, with one AddAction on the board's undo stack; otherwise cannotRecognize
// reports the stroke's bounding rectangle in global screen coordinates.

#include "canvas/CanvasGlobal.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>

#include <memory>
#include <vector>

class Board;
class Slide;

class CANVAS_EXPORT GraphicsRecognitionHandler : public QObject
{
    Q_OBJECT

public:
    GraphicsRecognitionHandler(Board* board, Slide* slide, const QColor& line, const QColor& fill, int width,
                               QObject* parent = nullptr);
    ~GraphicsRecognitionHandler() override;

    // points are scene coordinates of the board's view.
    void recognizePoints(std::vector<QPointF> points);

signals:
    void cannotRecognize(QRect globalRect);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
