#pragma once
// The window of the ToolChemistry program: the chemistry page, the periodic table.

#include "WebToolWindow.h"

class ToolChemistry : public WebToolWindow
{
    Q_OBJECT

public:
    ToolChemistry(const WebToolConfig& config, const QString& languageId, QWidget* parent = nullptr);

    static WebToolKind kind();
};
