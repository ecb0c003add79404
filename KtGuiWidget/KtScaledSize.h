#pragma once
// The scaled setters that several classes of the library share, each converting design values with
// the factors of the caller's group. Internal to the library.

#include "KtScaleRule.h"

class QAbstractButton;
class QWidget;

namespace KtScaledSize {

// setFixedSize with (w x fw, h x fh).
void setFixedSize(QWidget* widget, const KtScaleRule::Factors& factors, int w, int h);
// setIconSize with (w x fw, h x fh).
void setIconSize(QAbstractButton* button, const KtScaleRule::Factors& factors, int w, int h);
// setFixedSize with both sides by the single factor, so that a square stays square.
void setRectSize(QWidget* widget, const KtScaleRule::Factors& factors, int w, int h);
// setIconSize with both sides by the single factor.
void setRectIconSize(QAbstractButton* button, const KtScaleRule::Factors& factors, int w, int h);

} // namespace KtScaledSize
