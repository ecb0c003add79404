#pragma once
// The screen measure of the Office annotation: the desktop's logical pixels per inch along x, read
// once, at the first use (96 without a screen), and the factors between screen pixels and
// the points Office positions shapes in. GUI thread.

// Pixels per inch along x.
float screenDpiX();
// 72 / screenDpiX: a length in screen pixels times this is points.
float pointsPerPixel();
// screenDpiX / 72.
float pixelsPerPoint();
// Tests: the pixels per inch used from now on, in place of the screen's.
void setScreenDpiX(float dpi);
