#pragma once
// The four-point frame's calibration page. Least form: it has no calibration screen, so pen-tray
// changes are always forwarded.
// TODO(#61): the page; its calibration screens come with the touch-frame calibration pages.

#include <QDialog>

class IWBDevCaliWidget : public QDialog
{
    Q_OBJECT

public:
    explicit IWBDevCaliWidget(QWidget* parent = nullptr);
    ~IWBDevCaliWidget() override;

    // The full-screen calibration screen while a calibration runs; null otherwise.
    QWidget* calibrateWidget() const { return nullptr; }
};
