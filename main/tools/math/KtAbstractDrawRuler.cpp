/*
 * Measures the shared instrument base and a few further sizes with the screen scale, once at
 * construction, and builds cursors from the board's pictures on request.
 */
#include "tools/math/KtAbstractDrawRuler.h"

#include "tools/math/InstrumentPictures.h"

#include "utils/ScreenScale.h"

#include <QPixmap>

KtAbstractDrawRuler::KtAbstractDrawRuler()
    : DrawInstrumentBase(getScreenScaleFactor())
    , m_size16(bySingle(16, getScreenScaleFactor()))
    , m_size15(bySingle(15, getScreenScaleFactor()))
    , m_size127(bySingle(127, getScreenScaleFactor()))
    , m_size192(bySingle(192, getScreenScaleFactor()))
{
}

QCursor KtAbstractDrawRuler::rotateCursor()
{
    return DrawInstrumentBase::rotateCursor(QLatin1String(InstrumentPictures::kRotateCursorPng), getScreenScaleFactor());
}

QCursor KtAbstractDrawRuler::drawLineCursor()
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    // The factors only ever enlarge the hot spot: at 1.5 both ways it is (4, 18), and below 1 it
    // stays (3, 12).
    return QCursor(QPixmap(QLatin1String(InstrumentPictures::kDrawRulerLinePng)), int(3 * (wf > 1.0f ? wf : 1.0f)),
                   int(12 * (hf > 1.0f ? hf : 1.0f)));
}
