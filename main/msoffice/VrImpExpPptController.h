#pragma once
// The controller of one presentation import as editable objects: the thread on which
// VrImpExpPptHelper imports the file. The main window's import operation creates it, owns it
// and deletes it after it has finished.

#include "msoffice/VrImpExpControllerBase.h"

class VrImpExpPptController : public VrImpExpControllerBase
{
    Q_OBJECT

public:
    VrImpExpPptController(MainWindow* window, const QString& filePath);
};
