#pragma once
// A hidden widget that reports video-capture devices arriving and leaving. Its owner makes it
// without a parent and keeps it for the whole run.
//
// Least form: it watches nothing yet and never reports.

#include <QString>
#include <QWidget>

class KtDetectUSBCameraDevChangeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtDetectUSBCameraDevChangeWidget(QWidget* parent = nullptr);
    ~KtDetectUSBCameraDevChangeWidget() override;

signals:
    // A device arrived (true) or left (false), with its name.
    void connectionChanged(bool connected, QString name);
};
