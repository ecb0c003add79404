#pragma once
// The controller of one presentation import as one picture per slide: the thread on which
// VrImpExpPptAsPicHelper imports the file. Its run() connects the importer's page and picture
// requests, blocking, to the main window's new-page slot and to its own picture slot, then runs
// the import. The main window's import operation creates it, owns it and deletes it after it has
// finished.

#include "msoffice/VrImpExpControllerBase.h"

class VrImpExpPptAsPicController : public VrImpExpControllerBase
{
    Q_OBJECT

public:
    VrImpExpPptAsPicController(IImportBoard* window, const QString& filePath);
    ~VrImpExpPptAsPicController() override;

    void disconnectImporterSignals() override;

protected:
    void run() override;
};
