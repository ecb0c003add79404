#pragma once
// The "Insert Document Camera" dialog: the teacher picks one of the cameras of the program-wide
// lists (CameraDeviceLists.h) and a resolution, and connects it. Made by its caller, run modally
// and destroyed by it.
//
// Least form: running it logs that it is not built yet and returns at once, rejected.

#include <QDialog>
#include <QString>
#include <QStringList>

class KtDeviceListWidget : public QDialog
{
    Q_OBJECT

public:
    explicit KtDeviceListWidget(QWidget* parent = nullptr);
    ~KtDeviceListWidget() override;

    int exec() override;

signals:
    // The teacher connected the camera at deviceIndex of the program-wide lists.
    void setCamera(int deviceIndex, QString resolution);

public slots:
    // A listing replaced the program-wide lists; the arguments are not needed, the lists are read.
    void onChangeCameraList(QStringList ids, bool connected, QString name);
};
