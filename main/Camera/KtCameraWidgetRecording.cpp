// The camera window's recording: starting it in a folder of its own, ending it through the timer
// window's save dialog, the conversion and the copy of the finished video.

#include "Camera/KtCameraWidget.h"

#include "Camera/CameraFiles.h"
#include "Camera/CameraLog.h"
#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtViewWidget.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/QUIControls.h"
#include "service/FileService.h"
#include "utils/ScreenScale.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char kTempCameraFolder[] = "/tempCamera";
const char kVideoSuffix[] = ".avi";
const char kPictureSuffix[] = ".png";

// The values are those of the save dialog's answer that arrives as action. Its other two answers,
// 2 and 3, have no name here, and onRecordConverted passes them by without a copy or a message.
enum SaveAction { Save = 0, SaveAndInsert = 1 };

} // namespace

// One command both starts and ends a recording. A visible timer window means one is running; its
// onCloseWindow then leads through the save dialog to stopRecording, which onStopRecording
// answers. Otherwise a folder is prepared, the timer window is made and the view starts to record.
void KtCameraWidget::onRecording()
{
    hidePopups();
    closeCaptureOverlay();
    if (m_pRecordTimeWidget && m_pRecordTimeWidget->isVisible()) {
        m_pRecordTimeWidget->onCloseWindow();
        return;
    }
    if (!m_pViewWidget)
        return;
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    const QString temp = files ? files->getTempPath() : QString();
    const QString folder = temp + QLatin1String(kTempCameraFolder);
    QDir dir(folder);
    // Tested before the folder is touched: with an empty temp, folder would read "/tempCamera", a
    // folder at the root of the file system.
    if (temp.isEmpty()) {
        qCWarning(lcCamera) << "There is no temporary folder for the recording.";
        showMessage(tr("Create folder failed"), tr("Sprel Pro"));
        return;
    }
    // Files alone are listed, so subfolders stay. An old file that cannot be removed is logged and
    // the recording goes on. mkdir makes a single level, so the temporary folder itself must exist
    // already.
    if (dir.exists()) {
        // The files of the last recording go: every recording starts in an empty folder.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            if (!dir.remove(name))
                qCWarning(lcCamera) << "Could not remove the old recording" << dir.filePath(name);
    } else if (!QDir().mkdir(folder)) {
        showMessage(tr("Create folder failed"), tr("Sprel Pro"));
        return;
    }
    m_strTempFolder = folder;
    const QString videoPath = folder + QLatin1Char('/') + newUuidName() + QLatin1String(kVideoSuffix);
    const QString picturePath = folder + QLatin1Char('/') + newUuidName() + QLatin1String(kPictureSuffix);

    m_pRecordTimeWidget = new KtRecordTimeWidget(this);
    connect(m_pRecordTimeWidget, &KtRecordTimeWidget::stopRecording, this, &KtCameraWidget::onStopRecording);
    m_pRecordTimeWidget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The margin to the right edge is at least 20 pixels: a factor of 0.8 counts as 1, a factor of
    // 1.5 gives 30. In a window 1920 wide, a timer 300 wide then starts at 1920 - 300 - 30 = 1590.
    const double widthFactor = qMax(1.0, double(getScreenWidthFactor()));
    m_pRecordTimeWidget->move(int((width() - m_pRecordTimeWidget->width()) - 20 * widthFactor),
                              height() - toolBar()->height() - m_pRecordTimeWidget->height());
    m_pViewWidget->startRecord(videoPath, picturePath);
    m_pRecordTimeWidget->show();
}

// Changes the exit button's picture and m_bCanExit together. The flag is set even when there is no
// exit button, for which the map gives null.
void KtCameraWidget::setExitEnabled(bool enabled)
{
    KtSvgTextButtonWidget* exit = m_buttons.value(int(QUIControls::CameraExit));
    const ButtonInfo info = m_buttonInfos.value(int(QUIControls::CameraExit));
    // The catalogue keeps the disabled picture of a button in its state picture.
    if (exit)
        exit->setEnabledSvgPath(enabled, enabled ? info.iconPath : info.stateIconPath);
    m_bCanExit = enabled;
}

// Exit is disabled from here until onRecordConverted enables it again, or until the early return
// without a view. The recording is stopped and converted whatever the answer was.
void KtCameraWidget::onStopRecording(int action, QString fileName, QString folder)
{
    setExitEnabled(false);
    // The call comes from inside the timer window's own signal.
    if (m_pRecordTimeWidget) {
        m_pRecordTimeWidget->close();
        m_pRecordTimeWidget->deleteLater();
        m_pRecordTimeWidget = nullptr;
    }
    if (!m_pViewWidget) {
        setExitEnabled(true);
        return;
    }
    m_pViewWidget->stopRecord();
    // Both values are stored before the conversion starts, so its end finds them however soon it
    // comes. The name is taken as given: "/home/t" and "a.avi" make "/home/t/a.avi", and no suffix
    // is added.
    m_pendingAction = action;
    m_pendingDestination = folder + QLatin1Char('/') + fileName;
    // The conversion runs on the recorder's worker; recordConverted ends the saving.
    m_pViewWidget->convertRecord();
}

void KtCameraWidget::onRecordConverted(QString videoPath, QString imagePath, QString problem)
{
    const int action = m_pendingAction;
    const QString destination = m_pendingDestination;
    // Back to no choice, so a conversion that ends without a new answer copies nothing.
    m_pendingAction = -1;
    if (action == Save || action == SaveAndInsert) {
        // Only a converted video that now lies at its destination counts as saved; QFile::copy
        // never overwrites a file of that name.
        bool saved = false;
        if (videoPath.isEmpty() || !QFileInfo::exists(videoPath))
            qCWarning(lcCamera).noquote() << "The recording could not be converted:" << problem;
        else if (!QFile::copy(videoPath, destination))
            qCWarning(lcCamera).noquote() << "Could not copy the recording to" << destination;
        else
            saved = QFileInfo(destination).size() > 0;
        // An empty copy counts as a failure too, since saved needs a size above zero. The inserted
        // video is named by its destination, not by videoPath.
        if (!saved)
            showMessage(tr("Save Failed"), tr("Camera"));
        else if (action == Save)
            showMessage(tr("Save Successful"), tr("Camera"));
        else {
            showMessage(tr("The video has been inserted into the drawing board."), tr("Camera"));
            emit addVideoToCurrentPage(destination, imagePath);
        }
    }
    setExitEnabled(true);
}

bool KtCameraWidget::confirmClose()
{
    if (!m_pViewWidget || !m_pViewWidget->isRecording())
        return true;
    int answer = 0;
    {
        // The inner block ends the modal scope as soon as the box is answered, before clickHand
        // runs.
        const ModalDialogScope modal;
        answer = KtMsgBox::showMsg(tr("Is recording screen, whether to quit?"), KtMsgBox::YesNo, tr("Tips"));
    }
    if (answer == QMessageBox::Yes)
        return true;
    // No goes back to the hand tool and keeps the window open; Cancel keeps it open and leaves the
    // tool alone.
    if (answer == QMessageBox::No) {
        clickHand();
        return false;
    }
    return answer != QMessageBox::Cancel;
}
