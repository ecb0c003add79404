// The camera program's results (pictures inserted on the page, videos filed in the personal
// resources) and the pictures the board hands over to be saved and inserted.

#include "mainwindow/MainWindow.h"

#include "core/UuidString.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "mainwindow/localservers/CameraLocalServers.h"
#include "service/FileService.h"
#include "service/KtVideoInfo.h"
#include "service/ModeService.h"

#include "canvas/PictureElemnt.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The temporary folder of the document's files, or "" (logged) without the file service.
QString temporaryFolder(IApplication* app, const char* purpose)
{
    FileService* files = app ? app->getFileService() : nullptr;
    const QString folder = files ? files->getTempPath() : QString();
    if (folder.isEmpty())
        qCWarning(lcMainWindow) << "Could not save" << purpose << ": there is no temporary folder yet. Nothing was saved.";
    return folder;
}

} // namespace

void MainWindow::createCameraServers()
{
    m_pCameraServers = new CameraLocalServers(this);
    connect(m_pCameraServers, &CameraLocalServers::pictureCaptured, this, &MainWindow::on_spcamera_slot);
    connect(m_pCameraServers, &CameraLocalServers::videoRecorded, this, &MainWindow::on_sprecord_slot);
    m_pCameraServers->start();
}

void MainWindow::on_spcamera_slot(const QString& picturePath)
{
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->insertImage(picturePath, QPointF(0, 0), true);
    if (m_pPageResourceWidget && m_pPageResourceWidget->isVisible())
        m_pPageResourceWidget->refreshMySources();
}

void MainWindow::on_sprecord_slot(const QString& videoPath, bool fromCameraServer)
{
    // The first-frame thumbnail for the personal list, written while the board goes on.
    KtVideoInfo::instance()->requestVideoInfo(videoPath, this, [videoPath](const MediaDetail& detail) {
        qCDebug(lcMainWindow) << "Recorded video" << videoPath << "lasts" << detail.nDuration << "s";
    });
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->insertVideo(videoPath, QPointF(0, 0));
    if (!m_pPageResourceWidget)
        return;
    m_pPageResourceWidget->addMySourcesPath(videoPath);
    if (fromCameraServer && m_pPageResourceWidget->isVisible())
        m_pPageResourceWidget->refreshMySources();
}

void MainWindow::onSavePixmapAndInsertScene(QPixmap pixmap, QString name)
{
    // The name is the engine's, but it must stay a name: a path in it would leave the folder.
    if (name.isEmpty() || QFileInfo(name).fileName() != name || name == QLatin1String("..")) {
        qCWarning(lcMainWindow) << "Could not save the board's picture as" << name
                                << ": that is no file name. Nothing was inserted.";
        return;
    }
    const QString folder = temporaryFolder(m_pApp, "the board's picture");
    if (folder.isEmpty())
        return;
    const QString path = QStringLiteral("%1/%2").arg(folder, name);
    if (!pixmap.save(path)) {
        qCWarning(lcMainWindow) << "Could not save the board's picture to" << path << ". Nothing was inserted.";
        return;
    }
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->insertImage(path, QPointF(0, 0), false);
}

void MainWindow::onSavePixelFillPixmap(QPixmap pixmap, IElement* elem)
{
    const QString folder = temporaryFolder(m_pApp, "the filled picture");
    if (folder.isEmpty())
        return;
    const QString path = QStringLiteral("%1/%2.png").arg(folder, createUuidString());
    if (!pixmap.save(path)) {
        qCWarning(lcMainWindow) << "Could not save the filled picture to" << path << ". The picture was not changed.";
        return;
    }
    if (auto* picture = dynamic_cast<PictureElemnt*>(elem))
        picture->setImageSource(path);
}
