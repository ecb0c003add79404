#pragma once
// The controller of one presentation import as editable objects: the thread on which
// VrImpExpPptHelper imports the file. Its run() connects the importer's page and element
// requests, blocking, to the main window's new-page slot and to its own element slots, then runs
// the import. The main window's import operation creates it, owns it and deletes it after it has
// finished.

#include "msoffice/VrImpExpControllerBase.h"

class VrImpExpPptController : public VrImpExpControllerBase
{
    Q_OBJECT

public:
    VrImpExpPptController(IImportBoard* window, const QString& filePath);
    ~VrImpExpPptController() override;

    // Removes exactly the ten connections run() made.
    void disconnectImporterSignals() override;

protected:
    void run() override;
};
