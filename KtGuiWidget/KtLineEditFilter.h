#pragma once
// Opens the touch keyboard when a KtLineEdit is tapped. A KtLineEdit already toggles the keyboard
// on each press of its own, and Qt turns a tap into such a press, so the filter adds a toggle only
// for a tap that arrives without one. No QObject parent: whoever creates it owns it.

#include "KtEditFilter.h"

class KtLineEdit;

class KTGUIWIDGET_EXPORT KtLineEditFilter : public KtEditFilter
{
public:
    // Installs itself on the edit and makes the edit grab the tap gesture.
    explicit KtLineEditFilter(KtLineEdit* edit);
};
