#pragma once
// The importer of presentations as one picture per slide: a singleton that lives until exit; tests put
// another in its place. Its import (importFile) is a least form until the Office integration
// comes: it says so and ends the import as one without a presentation program.

#include "msoffice/VrImpExpHelperBase.h"

class VrImpExpPptAsPicHelper : public VrImpExpHelperBase
{
    Q_OBJECT

public:
    static VrImpExpPptAsPicHelper* instance();
    // For tests: another importer (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(VrImpExpPptAsPicHelper* helper);

    void importFile(const QString& filePath) override;

protected:
    VrImpExpPptAsPicHelper() = default;
};
