#pragma once
// The document-camera window: the live picture of one camera over a whole screen, written on,
// captured and recorded. Made by the tool manager with the main window as parent; it tells its
// owner when it has closed, and its owner deletes it.
//
// Least form: it shows no picture yet; closing it is reported as the real window reports it.

#include "MenuClickedType.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class IApplication;

class KtCameraWidget : public QWidget
{
    Q_OBJECT

public:
    KtCameraWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtCameraWidget() override;

    // Starts the live view of the camera at deviceIndex of the program-wide lists.
    void onSetCamera(int deviceIndex, const QString& resolution);

signals:
    // The last step of closing the window.
    void closeCameraWidget();
    // A finished capture and what the teacher chose to do with it.
    void signal_CaptureFinishPixmap(QPixmap picture, MenuClickedType choice);
    // A finished recording: the video file and its thumbnail.
    void addVideoToCurrentPage(QString videoPath, QString thumbnailPath);

public slots:
    // A listing replaced the program-wide lists: when connected, the remembered camera is looked
    // for among the ids and reconnected.
    void on_ChangeCameraDevices(QStringList ids, bool connected, QString name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    IApplication* m_pApp;
};
