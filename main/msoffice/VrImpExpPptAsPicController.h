#pragma once
// The controller of one presentation import as one picture per slide: the thread on which
// VrImpExpPptAsPicHelper imports the file. The main window's import operation creates it, owns it
// and deletes it after it has finished.

#include "msoffice/VrImpExpControllerBase.h"

class VrImpExpPptAsPicController : public VrImpExpControllerBase
{
    Q_OBJECT

public:
    VrImpExpPptAsPicController(MainWindow* window, const QString& filePath);
};
