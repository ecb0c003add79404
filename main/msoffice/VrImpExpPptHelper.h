#pragma once
// The importer of presentations as editable objects: a singleton that lives until exit; tests put
// another in its place. Its import (importFile) is a least form until the objects import comes: it
// says so and ends the import as one without a presentation program. It already unpacks a
// presentation package and finds, per slide, the media and animated pictures the package holds.

#include "msoffice/ImpExpHelper.h"
#include "msoffice/VrImpExpHelperBase.h"

#include <QString>

class VrImpExpPptHelper : public VrImpExpHelperBase
{
    Q_OBJECT

public:
    static VrImpExpPptHelper* instance();
    // For tests: another importer (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(VrImpExpPptHelper* helper);

    void importFile(MainWindow* window, const QString& filePath) override;

    // Unpacks the package copy at path (a name ending in ".tmp") into the folder of its name
    // without ".tmp", within the unpacking limits, deletes the copy and fills slideMedia and
    // slideGifs anew from the unpacked slides (empty when the package could not be unpacked).
    // Returns the folder, which stays for the caller to delete; "" for a path without ".tmp",
    // which is left alone.
    QString extractPptPackage(const QString& path);

    // Per slide, the files of the pictures that play a video or a sound, and of the animated
    // pictures, by the pictures' ids (getExtractPptMedia, getExtractPptGif).
    SlideFileTable slideMedia;
    SlideFileTable slideGifs;
    // The unpacked folder of the import's package copy.
    QString packageDir;

protected:
    VrImpExpPptHelper() = default;
};
