#pragma once
// The two rectangles every page is laid out in, from the screen: the drawing area (the screen less
// the window caption and a band kept for the toolbars) and the page background rectangle (the
// largest 16:9 rectangle centred in the board's area, the screen less the caption: the toolbars lie
// over the page's lower edge). Pure arithmetic; the slide service measures the screen.

#include <QRect>
#include <QRectF>

// A rectangle of the aspect ratio centred on rect: with inside true the largest that fits in it,
// with inside false the smallest that covers it.
QRectF fitAspectRect(QRectF rect, double ratio, bool inside);

namespace DrawingArea {

// The 16:9 ratio, taken in single precision as the page layout always has.
inline constexpr float kPageRatio = 16.0f / 9.0f;

// The band below the drawing area: 94 pixels, grown with a scaling screen taller than 1080 lines.
int toolbarAllowance(int scalingScreenHeight);

struct Screen
{
    QRect available;          // the screen less the task bar
    QRect full;               // the whole screen
    bool fullScreen = false;  // the main window is full screen: no task bar, no caption
    int captionHeight = 0;
    int scalingScreenHeight = 1080;
};

// (0, 0, W, H): the available geometry less the caption, or the full geometry in full screen.
QRectF boardArea(const Screen& screen);
// The board's area less the toolbar allowance at its foot.
QRectF validRect(const Screen& screen);
// The largest 16:9 rectangle centred in the board's area. The page the teacher writes on is the
// board: cut to the area above the toolbars, it left margins beside the page whose background
// stayed white and whose ink no picture of the page showed.
QRectF backgroundRect(const Screen& screen);

// The page area a slide file's background rectangle stands for. A page area is always 16:9; a
// rectangle of another shape is the drawing area that a new page's file starts with (and that
// pages written before they reported their area still hold): its page is the 16:9 rectangle
// centred in it. An empty rectangle stays empty.
QRectF authoredPageRect(const QRectF& stored);

} // namespace DrawingArea
