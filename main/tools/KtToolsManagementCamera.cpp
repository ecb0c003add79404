// The tool manager's part in the document camera: the device listing, the device dialog, the
// camera window and its captures.

#include "tools/KtToolsManagement.h"

#include "Camera/CameraDeviceLists.h"
#include "Camera/CameraFiles.h"
#include "Camera/KtCameraWidget.h"
#include "Camera/KtDeviceListWidget.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/IPages.h"
#include "service/KtVideoInfo.h"
#include "service/ModeService.h"
#include "tools/KtToolsLog.h"
#include "tools/ToolsConstants.h"
#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtScreenProbe.h"

#include "platform/CameraDevices.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {

// The main window, the camera window's parent; null while the application has none.
QWidget* mainWindowOf(IApplication* app)
{
    return app && app->getBoardWindow() ? app->getMainWindow() : nullptr;
}

} // namespace

KtCameraWidget* KtToolsManagement::cameraWindow() const
{
    return m_pCameraWindow;
}

void KtToolsManagement::on_connectionChanged_slot(bool connected, QString name)
{
    const Platform::CameraDeviceLists devices = Platform::cameraDevices().list();
    cameraDeviceNames = devices.names;
    cameraDeviceIds = devices.ids;
    cameraDeviceNodes = devices.nodes;
    qCDebug(lcTools) << "cameras:" << cameraDeviceNames;
    emit on_changeCamerDeviceList_signal(cameraDeviceIds, connected, name);
}

void KtToolsManagement::runCameraDeviceDialog()
{
    KtDeviceListWidget dialog;
    connect(this, &KtToolsManagement::on_changeCamerDeviceList_signal, &dialog, &KtDeviceListWidget::onChangeCameraList);
    connect(&dialog, &KtDeviceListWidget::setCamera, this, &KtToolsManagement::on_setCamera_slot);
    const ModalDialogScope modal;
    dialog.exec();
}

void KtToolsManagement::on_setCamera_slot(int deviceIndex, QString resolution)
{
    const QRect screen = KtScreenProbe::screenUnderCursor();
    if (m_pCameraWindow) {
        m_pCameraWindow->resize(screen.size());
        m_pCameraWindow->showNormal();
        return;
    }
    m_pCameraWindow = new KtCameraWidget(m_pApp, mainWindowOf(m_pApp));
    connect(m_pCameraWindow, &KtCameraWidget::closeCameraWidget, this, &KtToolsManagement::on_closeCameraWidget_slot);
    connect(m_pCameraWindow, &KtCameraWidget::signal_CaptureFinishPixmap, this,
            &KtToolsManagement::on_captureFinishPixmap_slot);
    connect(this, &KtToolsManagement::on_changeCamerDeviceList_signal, m_pCameraWindow,
            &KtCameraWidget::on_ChangeCameraDevices);
    // A finished recording goes on the current page, and into the personal resources as one
    // recorded by the camera program does.
    connect(m_pCameraWindow, &KtCameraWidget::addVideoToCurrentPage, this, &KtToolsManagement::insertCameraVideo);
    m_pCameraWindow->setWindowFlags(m_pCameraWindow->windowFlags() | Qt::FramelessWindowHint);
    m_pCameraWindow->onSetCamera(deviceIndex, resolution);
    m_pCameraWindow->move(screen.topLeft());
    m_pCameraWindow->resize(screen.size());
    m_pCameraWindow->show();
}

void KtToolsManagement::on_captureFinishPixmap_slot(QPixmap picture, MenuClickedType choice)
{
    const QString folder = cameraResourceFolder();
    const QString file = folder + QString::fromLatin1(Tools::kCameraPictureName).arg(QUuid::createUuid().toString());
    if (!QDir().mkpath(folder) || !picture.save(file)) {
        qCWarning(lcTools).noquote() << "Could not save the camera picture to" << file << "; nothing was inserted.";
        KtTimeMsgBox::instance()->showMessage(
            tr("Could not save the camera picture in \"%1\". Nothing was inserted.").arg(QDir::toNativeSeparators(folder)),
            -1000, -1000);
        return;
    }
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    if (choice == CaptureOk) {
        const bool placed = modes && modes->insertImage(file, QPointF(0, 0), true);
        // The window says "inserted" only for a picture that is on the page.
        if (m_pCameraWindow)
            m_pCameraWindow->onCapturePlaced(placed);
    } else if (choice == CaptureSaveToBoard) {
        if (IPages* pages = mainWindowOf(m_pApp) ? m_pApp->getPages() : nullptr)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
        if (modes)
            modes->insertImage(file, QPointF(Tools::kNewPagePictureX, Tools::kNewPagePictureY), true);
    }
}

void KtToolsManagement::insertCameraVideo(const QString& videoPath, const QString& picturePath)
{
    // The duration comes from ffmpeg, on a worker; the element follows once it is known.
    KtVideoInfo::instance()->requestVideoInfo(videoPath, this, [this, picturePath](MediaDetail detail) {
        if (!QFileInfo::exists(detail.strThumbnail))
            detail.strThumbnail = picturePath;
        ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
        if (!modes || !modes->insertVideoElement(detail, QPointF(0, 0)))
            qCWarning(lcTools).noquote() << "The recorded video" << detail.strFilePath << "was not put on a page.";
    });
    if (mainWindowOf(m_pApp))
        emit cameraVideoRecorded(videoPath);
}

void KtToolsManagement::on_closeCameraWidget_slot()
{
    // The window is still in its close handling: it goes once that has returned.
    if (m_pCameraWindow)
        m_pCameraWindow->deleteLater();
    m_pCameraWindow = nullptr;
    if (mainWindowOf(m_pApp))
        emit cameraWindowClosed();
    setToolsVisible(true);
}
