#pragma once
// The tables tool's content panel of a fading panel (KtFadesWidget): the shared popup panel, a
// rounded panel under a black title band with the title in white, scaled by the primary screen at
// each use. Nothing in the tables tool makes one yet.

#include "PopupPanel.h"

class KtWidget : public Vorin::Common::PopupPanel
{
    Q_OBJECT

public:
    explicit KtWidget(QWidget* parent = nullptr);
};
