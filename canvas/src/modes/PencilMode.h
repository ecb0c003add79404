#pragma once
// The pens whose strokes the engine draws itself and keeps as InkElements, announced, with one
// AddAction each:
// - mode 6, the pencil, where no ink canvas lies over the board (it was hidden, or the board
//   stands alone): ink type 0 in the board state's ink colour and width, as the canvas makes it;
// - mode 8, the texture pen: ink type 2 painted with the board state's ink image, whose key is
//   the stroke's texture id;
// - mode 9, the highlighter: ink type 1, translucent: an opaque ink colour is drawn at half
//   alpha so that what lies under it shows through.

#include "modes/StrokeMode.h"

class PencilMode : public StrokeMode
{
public:
    explicit PencilMode(Board* board, Q_CANVAS_ENUM::ModeType type = Q_CANVAS_ENUM::Mode_Pencil);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;

private:
    Q_CANVAS_ENUM::ModeType m_type;
};
