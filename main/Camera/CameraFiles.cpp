#include "Camera/CameraFiles.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QUuid>

QString cameraResourceFolder()
{
    // One translation of the folder name for the tool manager and the recording's save dialog.
    static const char* const kCameraFolder = QT_TRANSLATE_NOOP("KtToolsManagement", "Camera");
    return Platform::dataLocation() + QStringLiteral("/MyResources/")
           + QCoreApplication::translate("KtToolsManagement", kCameraFolder);
}

QString newUuidName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
