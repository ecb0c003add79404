#pragma once
// The two local servers through which the document-camera program hands the board its results:
// the camera server takes "capture;<picture>" and "record;<video>", the record server the bare
// path of a recorded video. A message is accepted only when it names an existing file of the
// right kind; the accepted file is announced by a signal, with its absolute path, for the main
// window to insert or file. Owned by the main window, listening from start() until it goes.
// GUI thread only.

#include "mainwindow/localservers/CameraServerConstants.h"

#include <QObject>
#include <QString>

class LocalMessageServer;

class CameraLocalServers : public QObject
{
    Q_OBJECT

public:
    // The names default to those the camera program connects to; tests pass names of their own.
    explicit CameraLocalServers(QObject* parent = nullptr,
                                const QString& cameraName = QLatin1String(kCameraServerName),
                                const QString& recordName = QLatin1String(kRecordServerName),
                                int timeoutMs = kCameraMessageTimeoutMs);
    ~CameraLocalServers() override;

    // Opens both servers; one that cannot listen is logged and stays closed, the other still opens.
    void start();
    bool isCameraServerListening() const;
    bool isRecordServerListening() const;

signals:
    // A picture of the camera, to insert on the current page.
    void pictureCaptured(const QString& picturePath);
    // A recorded video, to file in the personal resources; fromCameraServer tells which server
    // it came through.
    void videoRecorded(const QString& videoPath, bool fromCameraServer);

private:
    void onCameraMessage(const QString& text);
    void onRecordMessage(const QString& text);

    LocalMessageServer* m_camera;
    LocalMessageServer* m_record;
};
