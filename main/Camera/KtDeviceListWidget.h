#pragma once
// The "Insert Document Camera" dialog: the teacher picks one of the cameras of the program-wide
// lists (CameraDeviceLists.h) and one of its frame sizes, and connects it, or disconnects the
// camera connected now. Made by its caller, run modally and destroyed by it.
//
// The frame sizes come from ffmpeg's format listing of the camera's device file, run on a worker
// thread (30 s at most) while the dialog stays live: the resolution combo fills when the answer
// arrives, and an answer for a camera that is no longer selected is dropped. GUI thread only.

#include "widget/KtDialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

class KtSToolButton;
class QComboBox;

class KtDeviceListWidget : public KtDialog
{
    Q_OBJECT

public:
    explicit KtDeviceListWidget(QWidget* parent = nullptr);
    // Ends a listing still running and waits for its thread.
    ~KtDeviceListWidget() override;

    // Fills the device combo from the program-wide names and selects the connected camera;
    // the button is enabled while there is a camera.
    void initCameraDevices();
    // Asks for the frame sizes of the camera selected now (deviceName is its name, for the log:
    // the device file is the one at the selected position of the program-wide lists).
    void initCameraResolutionInfo(QString deviceName);
    // The four fixed sizes and those Qt Multimedia reports for the camera, with "*" between
    // width and height. Nothing in the program calls it.
    void initCameraResolutionFromQt(QByteArray deviceName);

    // The frame sizes of ffmpeg's format listing of a Video4Linux device (its error output): every
    // "<width>x<height>" on the lines of the device's tag, each once, ordered by width; of equal
    // widths the one seen last comes first.
    static QStringList parseResolutions(const QString& listing);

    QComboBox* deviceCombo() const { return m_pDeviceCombo; }
    QComboBox* resolutionCombo() const { return m_pResolutionCombo; }
    KtSToolButton* connectButton() const { return m_pConnectButton; }
    // True from a request for frame sizes until its answer has been shown or dropped.
    bool isListingResolutions() const { return m_pendingRequests > 0; }

signals:
    // Connect the camera at this position of the program-wide lists with this frame size.
    void setCamera(int, QString);
    // Disconnect; the argument is the position.
    void closeCamera(int);

public slots:
    // A listing replaced the program-wide lists; the arguments are not needed, the lists are read.
    void onChangeCameraList(QStringList, bool, QString);
    void onCurrentDeviceChanged(QString text);
    void onCurrentResolutionChanged(QString text);
    void onBtnConnect();

private:
    void showButtonText(const QString& text);
    void showResolutions(quint64 request, const QStringList& sizes);

    QComboBox* m_pDeviceCombo;
    QComboBox* m_pResolutionCombo;
    KtSToolButton* m_pConnectButton;

    QThreadPool m_workers;
    // Raised to end the listing in progress when another camera is chosen or the dialog goes.
    std::shared_ptr<std::atomic_bool> m_cancel;
    quint64 m_request = 0;
    int m_pendingRequests = 0;
};
