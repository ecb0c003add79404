#pragma once
// Scaled margins shared by the library's three layouts, which form one measurement group.
// Internal to the library.

#include "KtScaleRule.h"

class QLayout;

namespace KtLayoutScale {

KtScaleRule::Factors factors();
// setContentsMargins with left and right by fw, top and bottom by fh.
void setContentsMargins(QLayout* layout, int left, int top, int right, int bottom);

} // namespace KtLayoutScale
