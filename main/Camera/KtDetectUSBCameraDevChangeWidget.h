#pragma once
// A hidden widget that reports cameras and drive volumes arriving and leaving, as the program-wide
// device watcher (platform/DeviceWatcher.h) hears of them; each owner makes its own without a
// parent (the tool manager, the Computer tab) and keeps it. It is never shown. GUI thread only.

#include <QString>
#include <QWidget>

class KtDetectUSBCameraDevChangeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtDetectUSBCameraDevChangeWidget(QWidget* parent = nullptr);
    ~KtDetectUSBCameraDevChangeWidget() override;

signals:
    // A camera arrived (true) or left (false). name is its device file and its USB id,
    // "/dev/video0 vid_046d&pid_0825", so that a removal still says which camera went.
    void connectionChanged(bool bConnected, QString strName);
    // A drive volume was mounted (true) or unmounted (false): its mount point.
    void connectionChangedUSB(bool bConnected, QString strName);
};
