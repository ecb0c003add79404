#include "msoffice/VrImpExpControllerBase.h"

#include "msoffice/VrImpExpHelperBase.h"

VrImpExpControllerBase::VrImpExpControllerBase(MainWindow* window, const QString& filePath,
                                               VrImpExpHelperBase* importer)
    : m_window(window)
    , m_filePath(filePath)
    , m_importer(importer)
{
}

VrImpExpControllerBase::~VrImpExpControllerBase()
{
    if (isRunning() && m_importer)
        m_importer->stop();
    wait();
}

void VrImpExpControllerBase::run()
{
    if (m_importer)
        m_importer->importFile(m_filePath);
}

void VrImpExpControllerBase::disconnectImporterSignals()
{
    if (m_importer)
        disconnect(m_importer, nullptr, this, nullptr);
}

void VrImpExpControllerBase::stop()
{
    if (m_importer)
        m_importer->stop();
    disconnectImporterSignals();
}
