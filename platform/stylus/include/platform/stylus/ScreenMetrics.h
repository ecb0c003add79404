#pragma once
// Screen resolution and the integer arithmetic of pen units (HIMETRIC, 0.01 mm, 2540 per inch).

#include <QSize>

namespace Platform::Stylus {

inline constexpr int kHimetricPerInch = 2540;

// Logical pixels per inch of the primary screen, horizontally and vertically, read afresh at every
// call (the user may change the scaling while the program runs); 96 by 96 without a screen.
QSize screenPixelsPerInch();

// Makes screenPixelsPerInch answer the given resolution for its lifetime (tests), then restores
// the screen's.
class PixelsPerInchOverride
{
public:
    explicit PixelsPerInchOverride(QSize pixelsPerInch);
    ~PixelsPerInchOverride();
    PixelsPerInchOverride(const PixelsPerInchOverride&) = delete;
    PixelsPerInchOverride& operator=(const PixelsPerInchOverride&) = delete;

private:
    QSize m_previous;
};

// number x numerator / denominator in 64 bits, rounded to the nearest integer (halves away from
// zero); -1 when the denominator is 0 or the result does not fit in 32 bits.
int mulDiv(int number, int numerator, int denominator);

// A position or length in pixels as HIMETRIC at the given pixels per inch, rounded.
int pixelsToHimetric(double pixels, int pixelsPerInch);
// A HIMETRIC value as pixels at the given pixels per inch, not rounded.
double himetricToPixels(double himetric, int pixelsPerInch);

} // namespace Platform::Stylus
