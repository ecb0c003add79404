#pragma once
// The second base (beside KtToolBase) of the tool windows that lie on the screen like drawing
// instruments: the straight ruler, the triangle ruler and the protractor. The shared instrument
// base measured with the primary screen of the moment, and the tool programs' rotate cursor. Each
// instrument draws its strokes on the overlay (KtBackGroundWidget) itself.

#include "DrawInstrumentBase.h"

class KtAbstractDrawRuler : public Vorin::Common::DrawInstrumentBase
{
public:
    KtAbstractDrawRuler();

    // ":/images/rotateCursor.png" with its hot spot at 16 design pixels (single factor) each way.
    static QCursor rotateCursor();
    // White at alpha 1: invisible, yet it takes the pointer, for the bands where a stroke begins.
    static QColor inputBandColor() { return QColor(255, 255, 255, 1); }

protected:
    ~KtAbstractDrawRuler() = default;
};
