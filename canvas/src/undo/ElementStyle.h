#pragma once
// The line and fill state of the elements whose look the style actions change: figures, paths
// and ink. Every other kind reads as "no such state" and is never changed.

#include <QColor>
#include <QPointer>

#include <optional>

class IElement;
class IElementFrame;
class QGraphicsItem;

namespace ElementStyle {

// Line colour (alpha included): a figure's or path's pen colour, an ink's colour.
std::optional<QColor> lineColor(IElement* element);
void setLineColor(IElement* element, const QColor& color);

// Line width as the frames hand it over: a whole number.
std::optional<int> lineWidth(IElement* element);
void setLineWidth(IElement* element, int width);

// The whole fill of a figure or path: solid (type 1) or gradient (type 2).
struct Fill
{
    int type = 0;
    QColor solid;
    QColor color1;
    QColor color2;
    Qt::BrushStyle style = Qt::NoBrush;
};
std::optional<Fill> fill(IElement* element);
void setFill(IElement* element, const Fill& fill);

// The fill's alpha: the solid colour's, or gradient colour 1's (both gradient colours get it).
std::optional<int> fillAlpha(IElement* element);
void setFillAlpha(IElement* element, int alpha);

} // namespace ElementStyle

// The frame an action was given; it may go before the action (a board's frame goes with the
// board, after its undo stack).
class LiveFrame
{
public:
    explicit LiveFrame(IElementFrame* frame);
    IElementFrame* get() const { return m_object ? m_frame : nullptr; }
    // Repaints the element and fits the frame to its items again.
    void refresh(IElement* element) const;

private:
    IElementFrame* m_frame = nullptr;
    QPointer<QObject> m_object;
};
