#pragma once
// The second base (beside KtToolBase) of the board's instrument windows: the ruler, the compass,
// the set square and the protractor. The shared instrument base measured with the board program's
// screen rule, the board's pictures for its cursors and the further design sizes and colours its
// windows paint with. Each window puts its elements on the page itself.

#include "DrawInstrumentBase.h"

class KtAbstractDrawRuler : public Vorin::Common::DrawInstrumentBase
{
public:
    KtAbstractDrawRuler();

    QColor fillColor() const { return shadeColor(); }
    QColor lineColor() const { return outlineColor(); }

    // The rotate picture with its hot spot at 16 design pixels (single factor) each way.
    static QCursor rotateCursor();
    // The pen picture for drawing along an edge, its hot spot at its tip.
    static QCursor drawLineCursor();

protected:
    ~KtAbstractDrawRuler() = default;

    int m_size16;
    int m_size15;
    int m_size127;
    int m_size192;
};
