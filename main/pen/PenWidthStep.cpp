/*
 * Steps the line width or the pixel eraser size of one drawing record and reports whether it
 * changed. step() first asks lineWidthOf() for the current width together with a setter that fits
 * the tool and the record, then clamps the new value and hands it to that setter. Without a line
 * width it tries the pixel eraser, whose size it writes straight into the record. limitTip()
 * supplies the text for a caller that gets AtLimit.
 */
#include "pen/PenWidthStep.h"

#include "pen/DrawingStateMgr.h"

#include <QCoreApplication>

#include <functional>

namespace {

// Line widths of the pens and shapes, and the pixel eraser's size, in board pixels.
constexpr int kWidthStep = 5;
// Counts for thinning only; thickening adds kWidthStep, so a laser pen goes from 20 to 10 and then
// back up to 15.
constexpr int kLaserThinningStep = 10;
constexpr int kMinWidth = 1;
constexpr int kMaxWidth = 50;
constexpr int kEraserStep = 10;
constexpr int kMinEraserSize = 5;
constexpr int kMaxEraserSize = 200;

struct LineWidth
{
    int width = 0;
    int thinningStep = kWidthStep;
    std::function<void(int)> write;
};

// Returns false and leaves line untouched when the current tool has no line width. The record is
// told apart by address: only the manager's own desktop() object gets the desktop setters, so a
// copy of it would be read but the board's pens written.
bool lineWidthOf(DrawingState& state, qreal viewScale, LineWidth& line)
{
    DrawingStateMgr* record = DrawingStateMgr::instance();
    const bool desktop = &state == &DrawingStateMgr::instance()->desktop();
    if (state.currentTool == DrawingTool::Shapes) {
        // The shapes' width is written through a reference to state, so state must outlive line.
        line = {state.shapePen.width(), kWidthStep, [&state](int width) { state.shapePen.setWidth(width); }};
        return true;
    }
    if (state.currentTool != DrawingTool::Pens)
        return false;
    switch (state.penType) {
    case PenType::Pencil:
        line = {state.pen.width(), kWidthStep, [record, viewScale, desktop](int width) {
                    if (desktop)
                        record->setPenWidthDesktop(width);
                    else
                        record->setPenWidthNormal(width, viewScale);
                }};
        return true;
    case PenType::Highlighter:
        line = {state.highlighterPen.width(), kWidthStep, [record, desktop](int width) {
                    desktop ? record->setHighlighterWidthDesktop(width) : record->setHighlighterWidthNormal(width);
                }};
        return true;
    case PenType::TexturePen:
        line = {state.textureWidth, kWidthStep, [record, desktop](int width) {
                    desktop ? record->setTextureWidthDesktop(width) : record->setTextureWidthNormal(width);
                }};
        return true;
    case PenType::LaserPen:
        line = {state.laserPen.width(), kLaserThinningStep, [record, desktop](int width) {
                    desktop ? record->setLaserPenWidthDesktop(width) : record->setLaserPenWidthNormal(width);
                }};
        return true;
    case PenType::RecognitionPen:
        line = {state.recognitionPen.width(), kWidthStep, [record, desktop](int width) {
                    desktop ? record->setRecognitionPenWidthDesktop(width)
                            : record->setRecognitionPenWidthNormal(width);
                }};
        return true;
    default:
        return false;   // the writing brush keeps its width
    }
}

} // namespace

namespace PenWidthStep {

Step step(DrawingState& state, bool thicker, qreal viewScale)
{
    LineWidth line;
    if (lineWidthOf(state, viewScale, line)) {
        // Only an exact hit counts as the limit: 48 thickened gives min(53, 50) = 50 and Changed,
        // and the next call AtLimit. Thinning 5 gives max(0, 1) = 1, from where thickening leads
        // to 6, not back to 5.
        if (line.width == (thicker ? kMaxWidth : kMinWidth))
            return {Target::Line, Outcome::AtLimit};
        line.write(thicker ? qMin(line.width + kWidthStep, kMaxWidth)
                           : qMax(line.width - line.thinningStep, kMinWidth));
        return {Target::Line, Outcome::Changed};
    }
    if (state.currentTool != DrawingTool::Eraser || state.eraserType != EraserKind::Pixel)
        return {};
    // A record without a size yet erases with the default: the step starts there.
    if (state.eraserWidth <= 0)
        state.eraserWidth = state.eraserHeight = kDefaultPixelEraserSize;
    if (state.eraserWidth == (thicker ? kMaxEraserSize : kMinEraserSize))
        return {Target::PixelEraser, Outcome::AtLimit};
    const int stepSize = thicker ? kEraserStep : -kEraserStep;
    state.eraserWidth += stepSize;
    state.eraserHeight += stepSize;
    // The width alone decides the clamp, which then sets both sides: a width of 195 thickened
    // gives 205, cut to 200 by 200.
    if (thicker && state.eraserWidth > kMaxEraserSize)
        state.eraserWidth = state.eraserHeight = kMaxEraserSize;
    if (!thicker && state.eraserWidth < kMinEraserSize)
        state.eraserWidth = state.eraserHeight = kMinEraserSize;
    return {Target::PixelEraser, Outcome::Changed};
}

QString limitTip(bool thicker)
{
    return thicker ? QCoreApplication::translate("MainWindow", "Thickness to Maximum")
                   : QCoreApplication::translate("MainWindow", "Thickness to Minimum");
}

} // namespace PenWidthStep
