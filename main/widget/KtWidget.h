#pragma once
// The content panel of a popup form (KtFadesWidget): the shared popup panel, a rounded panel in
// the panel colour under a black title band that shows the popup's title in white, sized by the
// board's design screen. The popup's subclass fills it with its controls. The setters take effect
// at the next repaint.

#include "PopupPanel.h"

class KtWidget : public Vorin::Common::PopupPanel
{
    Q_OBJECT

public:
    explicit KtWidget(QWidget* parent = nullptr);
};
