#pragma once
// The window of the ToolFunction program: the function-plot page, shown at its design size without zoom.

#include "WebToolWindow.h"

class ToolFunction : public WebToolWindow
{
    Q_OBJECT

public:
    ToolFunction(const WebToolConfig& config, const QString& languageId, QWidget* parent = nullptr);

    static WebToolKind kind();
};
