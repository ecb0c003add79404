#pragma once
// The four-point frame's nine-point calibration against the screen's resolution: the record in
// Option.ini of the resolution the frame was last calibrated at, and the rescaling of the frame's
// calibration to another resolution (its top and bottom rows moved by the change of the aspect
// ratio). Everything is static; an object only listens to the desktop's screen changes, and the
// server makes none. GUI thread: each frame call waits for the frame's answer.

#include "hotkey/VrIWBCoordReceiver4Points.h"

#include <QObject>
#include <QString>

class ScreenChangeEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit ScreenChangeEventHandler(QObject* parent = nullptr);
    ~ScreenChangeEventHandler() override;

    // "DeviceCalData/Resolution" := the primary screen's size, "width,height".
    static void saveCurrentResolution();
    // The stored resolution; the primary screen's size when the record is absent, has fewer than
    // two parts, or holds a width or height of 0 or no number.
    static void readSavedResolution(int& width, int& height);
    // `out` := `in` with its top and bottom rows moved by the change of aspect ratio; unclamped.
    static void rescaleCalibrationData(const STCALIBRATEDATA9& in, STCALIBRATEDATA9& out, double oldWidth,
                                       double oldHeight, double newWidth, double newHeight);
    // Rescales the frame's calibration from the stored resolution to width x height, writes it
    // into the frame (each value limited to the frame's range), saves it there and stores the
    // primary screen's size; nothing when the size is the stored one. Stops at the first frame
    // call that fails.
    static void resendCalibrationDataByNewResolution(int width, int height);
    // The nine points as "x,y;" each, in the frame's wire order, and back: entries that are not
    // two numbers leave their point at 0.
    static QString calibrationDataToString(const STCALIBRATEDATA9& data);
    static void calibrationDataFromString(const QString& text, STCALIBRATEDATA9& data);
    // Every value limited to the frame's range 0..4095.
    static STCALIBRATEDATA9 clampedToFrame(const STCALIBRATEDATA9& data);

public slots:
    void onScreenCountChanged(int newCount);
    // Rescales the frame's calibration to the new size of screen `screenIndex`, without saving it
    // in the frame or storing the size.
    void onWorkAreaResized(int screenIndex);
};
