#pragma once
// The file service of the benchmarks that write documents: its working folder in a temporary data
// location, started as the board program starts it, past the first page.

#include "BenchSupport.h"

#include "platform/Folders.h"
#include "service/FileService.h"

#include <QTemporaryDir>

namespace Bench {

struct FileServiceWorld
{
    FileServiceWorld()
    {
        service.setErrorPresenter([](const QString&, const QString& text) { out() << "# " << text << Qt::endl; });
        service.initialize();
        service.setInitializing(false);
    }

    QTemporaryDir root;
    Platform::FoldersOverride folders{root.path()};
    FileService service;
};

} // namespace Bench
