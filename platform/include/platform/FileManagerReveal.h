#pragma once
// Showing files in the desktop's file manager, selected in their folder, as after writing files a
// person is to pick up. One process-wide layer, which tests replace with FakeFileManagerReveal.

#include "platform/Result.h"

#include <QString>
#include <QStringList>

namespace Platform {

class IFileManagerReveal
{
public:
    virtual ~IFileManagerReveal() = default;

    // Shows `files` (absolute paths) selected in a window on `folder`, else the folder alone.
    // Returns within a short time whatever the desktop does; fails with a sentence when neither
    // could be shown.
    virtual Status showItems(const QString& folder, const QStringList& files) = 0;
};

// The layer of this process: the Linux one unless a test has set another.
IFileManagerReveal& fileManagerReveal();
// Replaces the layer (not owned); null restores the Linux one.
void setFileManagerReveal(IFileManagerReveal* reveal);

} // namespace Platform
