#include "msoffice/VrImpExpPptHelper.h"

#include "core/SprelProNotBuiltYet.h"
#include "document/KtZipFile.h"
#include "msoffice/OfficeLog.h"

#include <QDir>
#include <QFile>

namespace {

VrImpExpPptHelper*& pptReplacement()
{
    static VrImpExpPptHelper* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

VrImpExpPptHelper* VrImpExpPptHelper::instance()
{
    if (pptReplacement())
        return pptReplacement();
    static VrImpExpPptHelper* s_instance = new VrImpExpPptHelper;
    return s_instance;
}

void VrImpExpPptHelper::setInstanceForTests(VrImpExpPptHelper* helper)
{
    pptReplacement() = helper;
}

void VrImpExpPptHelper::importFile(MainWindow*, const QString&)
{
    clearStop();
    logNotBuiltYet("VrImpExpPptHelper::importFile");
    emit errorOccured(ImpExpNoPresentationProgram);
}

QString VrImpExpPptHelper::extractPptPackage(const QString& path)
{
    const QString folder = getTmpBaseName(path);
    slideMedia.clear();
    slideGifs.clear();
    // Only a copy of ours is unpacked and deleted: never a file beside which no folder may go.
    if (folder == path || folder.isEmpty()) {
        qCWarning(lcMsOffice).noquote() << "Not a package copy:" << path;
        return QString();
    }
    // A package that does not unpack shows as one without media: the lookups find no slide.
    const Status unpacked = KtZipFile::expandZipToDir(QFile(path), QDir(folder));
    if (!unpacked)
        qCWarning(lcMsOffice).noquote() << "The presentation package" << path << "was not unpacked:" << unpacked.error();
    QFile::remove(path);
    getExtractPptMedia(folder, slideMedia);
    getExtractPptGif(folder, slideGifs);
    return folder;
}
