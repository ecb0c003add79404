#pragma once
// The window of the ToolChart program: the chart page, whose finished charts go to the board's page as pictures.

#include "WebToolWindow.h"

class ToolChart : public WebToolWindow
{
    Q_OBJECT

public:
    ToolChart(const WebToolConfig& config, const QString& languageId, QWidget* parent = nullptr);

    static WebToolKind kind();
};
