#pragma once
// Opens the touch keyboard when a KtTextEdit is pressed or tapped. Presses land on the edit's
// viewport, so the filter watches the viewport for them and the edit for the tap gesture. No
// QObject parent: whoever creates it owns it.

#include "KtEditFilter.h"

class KtTextEdit;

class KTGUIWIDGET_EXPORT KtTextEditFilter : public KtEditFilter
{
public:
    // Installs itself on the edit and its viewport and makes the edit grab the tap gesture.
    explicit KtTextEditFilter(KtTextEdit* edit);
};
