#pragma once
// The importer of presentations as editable objects: a singleton that lives until exit; tests put
// another in its place. Its import (importFile) is a least form until the Office integration
// comes: it says so and ends the import as one without a presentation program.

#include "msoffice/VrImpExpHelperBase.h"

class VrImpExpPptHelper : public VrImpExpHelperBase
{
    Q_OBJECT

public:
    static VrImpExpPptHelper* instance();
    // For tests: another importer (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(VrImpExpPptHelper* helper);

    void importFile(const QString& filePath) override;

protected:
    VrImpExpPptHelper() = default;
};
