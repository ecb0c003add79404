#pragma once
// The document-camera program's pen function page of the two pens, in the camera groups of
// Option.ini; the board page with its own defaults and Reset values. Cancel leaves the controls
// as the user left them.

#include "hotkey/gui/TavroPenPage.h"

class TavroCameraWidget : public TavroPenPage
{
    Q_OBJECT

public:
    explicit TavroCameraWidget(QWidget* parent = nullptr);
};
