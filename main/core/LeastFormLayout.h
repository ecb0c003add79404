#pragma once
// The look of the least forms of panels and popups whose controls come with their own subsystem:
// the title row above an empty area, so that the window shows where they open.

#include <QString>

class KtFadesWidget;
class KtListBaseWidget;

// The popup's title row (title, pin, close) above its empty content panel.
void layOutTitleOnly(KtFadesWidget* popup, const QString& title);
// The side panel's title row (KtListBaseWidget title position and button type) above an empty area.
void layOutTitleOnly(KtListBaseWidget* panel, const QString& title, int position, int buttonType);
