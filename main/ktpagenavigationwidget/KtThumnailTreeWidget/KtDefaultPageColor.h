#pragma once
// The colour of new pages of the default kind: "Colors/FillColor" of Advance.ini, which the
// settings dialog writes. The page tree's placeholder and the page navigator's new pages read it
// here, so both agree on what a missing or broken value means.

#include <QColor>

class QSettings;

namespace KtDefaultPageColor {

// White when the key is missing or its value names no colour.
QColor read(const QSettings& advance);
// The same from Advance.ini in the data location, opened for this one read.
QColor read();

} // namespace KtDefaultPageColor
