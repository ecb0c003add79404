#include "officeannotation/VrSOfficeScreenAnnotation.h"

#include "msoffice/OfficeLog.h"

VrSOfficeScreenAnnotation::VrSOfficeScreenAnnotation(IApplication* app, QObject* parent)
    : QObject(parent)
    , m_pApp(app)
{
}

bool VrSOfficeScreenAnnotation::insertPictureAt(int x, int y, int width, int height, const QString& pictureFile)
{
    Q_UNUSED(m_pApp)
    qCWarning(lcMsOffice) << "Office insertion is not built yet:" << pictureFile << "at" << x << y << width << height
                          << "stays on the desktop board.";
    return false;
}
