/*
 * Feeds the frames of a platform camera source to the live label and the recorder, and keeps
 * starts and stops of the source in order. A stop is asynchronous: requestStop marks it and starts
 * a timer, and either the source's Stopped report or the timeout leads to onStopped. That emits
 * stopState and starts the camera waiting in m_pendingIndex, if there is one. The curtain holds a
 * copy of one frame and is resized independently of the live picture.
 */
#include "Camera/KtViewWidget.h"

#include "Camera/CameraDeviceLists.h"
#include "Camera/CameraLog.h"
#include "Camera/CameraRecorder.h"
#include "Camera/KtPixmapWidget.h"

#include "platform/CameraFrames.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kMinimumCurtainWidth = 28;

// "<width>x<height>" in decimal; anything else gives an invalid size.
QSize cameraFrameSize(const QString& resolution)
{
    const QStringList parts = resolution.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    bool wide = false;
    bool high = false;
    // "640x" also splits into two parts, but the empty one fails toInt, so both flags must be
    // true.
    const QSize size(parts.at(0).toInt(&wide), parts.at(1).toInt(&high));
    return wide && high ? size : QSize();
}

} // namespace

KtViewWidget::KtViewWidget(const QString& resolution, QWidget* parent)
    : QWidget(parent)
    , m_pRecorder(new CameraRecorder(this))
    , m_pSource(Platform::cameraFrameSources().create(this))
{
    m_pLiveLabel = new QLabel(this);
    m_videoSize = cameraFrameSize(resolution);
    if (!m_videoSize.isValid())
        qCWarning(lcCamera) << "The camera's frame size" << resolution << "is no \"<width>x<height>\"; the camera chooses.";
    m_pLiveLabel->resize(m_videoSize);
    m_pLiveLabel->move(0, 0);
    // Made after the live label, the curtain lies above it.
    m_pCurtain = new KtPixmapWidget(QPixmap(), this);
    m_pCurtain->resize(m_videoSize.width() / 2, m_videoSize.height());
    // Equal minimum and maximum heights fix the curtain's height, and resize keeps to these
    // bounds. At 1920x1080 the width can go from 28 to 1920.
    m_pCurtain->setMinimumSize(kMinimumCurtainWidth, m_videoSize.height());
    m_pCurtain->setMaximumSize(m_videoSize);
    m_pCurtain->move(0, 0);
    m_pCurtain->hide();

    m_stopWait.setSingleShot(true);
    // The whole wait: a coarse timer may end it a twentieth early.
    m_stopWait.setTimerType(Qt::PreciseTimer);
    m_stopWait.setInterval(kStopWaitMs);
    connect(&m_stopWait, &QTimer::timeout, this, [this] {
        qCWarning(lcCamera) << "The camera did not report its stop within" << kStopWaitMs / 1000
                            << "s; it is taken as stopped.";
        // Set by hand because no report came; otherwise a later openCamera would still take the
        // camera for active and wait.
        m_grabberState = Platform::ICameraFrameSource::Stopped;
        onStopped();
    });
    connect(m_pSource, &Platform::ICameraFrameSource::frameAvailable, this, &KtViewWidget::onGetOneFrame);
    connect(m_pSource, &Platform::ICameraFrameSource::stateChanged, this, &KtViewWidget::onStateChanged);
    connect(m_pSource, &Platform::ICameraFrameSource::error, this,
            [](const QString& problem) { qCWarning(lcCamera).noquote() << "Camera error:" << problem; });
    connect(m_pRecorder, &CameraRecorder::converted, this, [this](const QString& path, const QString& problem) {
        // A failed conversion has an empty path, and the picture is then withheld too.
        emit recordConverted(path, path.isEmpty() ? QString() : m_imagePath, problem);
    });
}

KtViewWidget::~KtViewWidget() = default;

void KtViewWidget::openCamera(int nIndex, QString)
{
    // A request during a stop only replaces m_pendingIndex, so the last camera asked for wins and
    // the running wait is not restarted.
    if (m_grabberState == Platform::ICameraFrameSource::Active || m_stopping) {
        // The device is read by one reader: the new start waits for the old stream's end.
        m_pendingIndex = nIndex;
        if (!m_stopping)
            requestStop();
        return;
    }
    startSource(nIndex);
}

void KtViewWidget::startSource(int nIndex)
{
    // An empty device node counts as no camera, just like a position outside the list.
    if (nIndex < 0 || nIndex >= cameraDeviceNodes.size() || cameraDeviceNodes.at(nIndex).isEmpty()) {
        qCWarning(lcCamera) << "There is no camera at position" << nIndex << "of" << cameraDeviceNodes.size()
                            << "; nothing is shown.";
        return;
    }
    m_pSource->setDevice(cameraDeviceNodes.at(nIndex));
    m_pSource->setSize(m_videoSize);
    m_pSource->start();
}

void KtViewWidget::requestStop()
{
    m_stopping = true;
    m_pSource->stop();
    m_stopWait.start();
}

void KtViewWidget::onStopped()
{
    // A report that came in time must not be followed by the timeout, which would run this a
    // second time.
    m_stopWait.stop();
    const bool wasStopping = m_stopping;
    // Cleared before stopState is emitted, so a directly connected slot finds the stop completed.
    m_stopping = false;
    emit stopState();
    // A stop that was not requested here starts no other camera.
    if (!wasStopping || m_pendingIndex < 0)
        return;
    const int next = m_pendingIndex;
    // Cleared before the start, so that the next stop does not open this camera again.
    m_pendingIndex = -1;
    startSource(next);
}

void KtViewWidget::stopCamera()
{
    if (m_pRecorder->isRecording())
        stopRecord();
    // Drops a camera still waiting to open, which the end of this stop would otherwise start.
    m_pendingIndex = -1;
    if (m_grabberState == Platform::ICameraFrameSource::Suspended)
        m_pSource->resume();
    if (m_grabberState != Platform::ICameraFrameSource::Stopped && !m_stopping)
        requestStop();
}

void KtViewWidget::suspendGrab()
{
    m_pSource->suspend();
}

void KtViewWidget::resumeGrab()
{
    m_pSource->resume();
}

void KtViewWidget::startGrab()
{
    m_pSource->start();
}

QPixmap KtViewWidget::getCurrentPixmap() const
{
    return m_pLiveLabel->pixmap(Qt::ReturnByValue);
}

void KtViewWidget::showCurtain(bool bShow)
{
    if (bShow) {
        // The frame is copied at the moment of showing; later frames change only the live label.
        m_frozenPicture = getCurrentPixmap();
        m_pCurtain->setPicture(m_frozenPicture);
        m_pCurtain->setPixmapSize(m_frozenPicture.width() / 2, m_frozenPicture.height());
    }
    m_pCurtain->setVisible(bShow);
}

void KtViewWidget::startRecord(QString videoPath, QString imagePath)
{
    // Makes the next onGetOneFrame save its image as the recording's picture.
    m_saveNextFrame = true;
    m_videoPath = videoPath;
    m_imagePath = imagePath;
    m_pRecorder->start(videoPath, m_videoSize);
}

void KtViewWidget::stopRecord()
{
    m_pRecorder->stop();
}

bool KtViewWidget::isRecording() const
{
    return m_pRecorder->isRecording();
}

void KtViewWidget::convertRecord()
{
    m_pRecorder->convert();
}

void KtViewWidget::onMoveDistance(QPoint pos)
{
    // With a width of 960, an x of -1000 asks for -40, and the curtain's minimum holds it at 28.
    m_pCurtain->resize(m_pCurtain->width() + pos.x(), m_pCurtain->height());
}

void KtViewWidget::onAddSize(QSize sz)
{
    // The signal carries the size before the bounds apply: at a width of 1900 of 1920, adding 50
    // leaves the curtain at 1920 but reports 1950.
    const QSize asked(m_pCurtain->width() + sz.width(), m_pCurtain->height() + sz.height());
    m_pCurtain->resize(asked);
    emit changePixmapSize(asked);
}

void KtViewWidget::onGetOneFrame(QImage image)
{
    m_pLiveLabel->setPixmap(QPixmap::fromImage(image));
    // Follows the frame, not m_videoSize, because the camera may deliver another size.
    m_pLiveLabel->resize(image.size());
    m_pRecorder->addFrame(image);
    if (!m_saveNextFrame)
        return;
    // One picture per startRecord: later frames go only to the label and the recorder.
    m_saveNextFrame = false;
    m_pRecorder->savePicture(image, m_imagePath);
}

void KtViewWidget::onStateChanged(int state)
{
    // Stored before onStopped, so the slots it reaches already read the new state.
    m_grabberState = state;
    if (state == Platform::ICameraFrameSource::Stopped)
        onStopped();
}

void KtViewWidget::mousePressEvent(QMouseEvent*)
{
    // Consumed here: a press on the live picture goes no further.
}
