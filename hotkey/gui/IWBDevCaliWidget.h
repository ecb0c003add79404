#pragma once
// The four-point frame's calibration page. Least form: it has no calibration screen, so pen-tray
// changes are always forwarded and dongle reports never held back; the rest is logged as not
// built yet.
// TODO(#75): the page and its calibration screens.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>
#include <QPointer>

class IWBDevCaliWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit IWBDevCaliWidget(QWidget* parent = nullptr);
    ~IWBDevCaliWidget() override;

    void retranslateUI() override;

    // The full-screen calibration screen while a calibration runs; null otherwise.
    QWidget* calibrateWidget() const { return m_calibrateWidget; }
    // The screen shown while a calibration runs (not owned); null when none runs.
    void setCalibrateWidget(QWidget* screen) { m_calibrateWidget = screen; }
    // True while one of its calibration screens is open.
    bool isCalibrating() const { return m_calibrating; }
    // Makes the nine-point calibration tab current.
    void showNinePointsTab();

signals:
    // The page asks for a restart of the server.
    void restartAppRequest();

private:
    QPointer<QWidget> m_calibrateWidget;
    bool m_calibrating = false;
};
