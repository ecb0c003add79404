/*
 * Fits the frame's nine calibration points to a screen whose shape has changed.
 * onWorkAreaResized() and resendCalibrationDataByNewResolution() both compare the new size with
 * the record in Option.ini, read the points from the frame, rescale them, clamp them and write
 * them back; only the second goes on to save them in the frame and renew the record. The record
 * serves as the old size in each rescaling, so it has to belong to the points the frame holds.
 */
#include "hotkey/ScreenChangeEventHandler.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"

#include "OptionIni.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// QSettings takes the part before the slash as the INI section and the rest as the key.
constexpr char kCalibrationResolutionKey[] = "DeviceCalData/Resolution";
// The rows of STCALIBRATEDATA9.
constexpr int kCalibrationTopRow[3] = {0, 1, 2};
// Points 3 to 5, the row between, are in neither list and keep their place in a rescaling.
constexpr int kCalibrationBottomRow[3] = {6, 7, 8};
// With the default grid at 1/32, 1/2 and 31/32 of the frame, the outer rows stand 30/32 of the
// screen's height apart, and each lies 15/32 of it from the middle.
constexpr double kCalibrationRowSpan = 32.0 / 30.0;
constexpr double kCalibrationRowShare = 0.46875;

// The debug lines' form of the nine points: "x y ;" each, in the wire order.
QString calibrationPointsText(const STCALIBRATEDATA9& data)
{
    QStringList parts;
    for (int index : VrIWBCoordReceiver4Points::kNinePointWireOrder)
        parts << QStringLiteral("%1 %2 ;").arg(data.points[index].x).arg(data.points[index].y);
    return parts.join(QLatin1Char(' '));
}

// Callers use the object as a temporary: it is destroyed at the end of their statement, and the
// QSettings destructor writes a pending change to the file.
std::unique_ptr<QSettings> openCalibrationOptionIni()
{
    return std::make_unique<QSettings>(Vorin::Common::OptionIni::path(), QSettings::IniFormat);
}

} // namespace

// Needs a QApplication that already exists, since the desktop object comes from it.
ScreenChangeEventHandler::ScreenChangeEventHandler(QObject* parent)
    : QObject(parent)
{
    // The desktop's own signals, by the screen's number, as the rescaling wants them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(QApplication::desktop(), &QDesktopWidget::workAreaResized, this,
            &ScreenChangeEventHandler::onWorkAreaResized);
    connect(QApplication::desktop(), &QDesktopWidget::screenCountChanged, this,
            &ScreenChangeEventHandler::onScreenCountChanged);
    QT_WARNING_POP
}

ScreenChangeEventHandler::~ScreenChangeEventHandler() = default;

void ScreenChangeEventHandler::saveCurrentResolution()
{
    int width = 0;
    int height = 0;
    screenSize(width, height, -1);
    // The value contains a comma, so QSettings writes it in quotes and it reads back as one
    // string, which readSavedResolution() then splits itself.
    openCalibrationOptionIni()->setValue(kCalibrationResolutionKey, QString::asprintf("%d,%d", width, height));
}

void ScreenChangeEventHandler::readSavedResolution(int& width, int& height)
{
    // Filled in first, so that every early return below leaves the screen's size as the answer. A
    // record "1920" has one part and is passed over whole.
    screenSize(width, height, -1);
    const QStringList parts = openCalibrationOptionIni()->value(kCalibrationResolutionKey).toString().split(QLatin1Char(','));
    if (parts.size() < 2)
        return;
    // toInt gives 0 for text that is no number, so "1920,abc" becomes 1920 and 0 and is caught by
    // the test for 0 as well.
    const int storedWidth = parts.at(0).toInt(nullptr, 10);
    const int storedHeight = parts.at(1).toInt(nullptr, 10);
    // A size of 0 would make the aspect ratio of a rescaling undefined: no record.
    if (storedWidth == 0 || storedHeight == 0)
        return;
    width = storedWidth;
    height = storedHeight;
}

// Moves the outer rows by equal amounts in opposite directions; no height or width may be 0. From
// 1024x768 to 1920x1080 the factor is 1 - 1.333 / 1.778 = 0.25. With rows at 128 and 3968 the span
// is 3840 * 32 / 30 = 4096 and the shift 4096 * 0.46875 * 0.25 = 480, so the rows come to about
// 608 and 3488. Going the other way the factor is about -0.333 and the shift -640: the rows land
// near -512 and 4608, outside the frame's range, which is why callers clamp the result.
void ScreenChangeEventHandler::rescaleCalibrationData(const STCALIBRATEDATA9& in, STCALIBRATEDATA9& out,
                                                      double oldWidth, double oldHeight, double newWidth,
                                                      double newHeight)
{
    // The whole copy carries over every x and the middle row, which the loops below do not touch.
    out = in;
    // Only the shape counts: 1920x1080 to 1280x720 gives 0, and no point moves.
    const double factor = 1.0 - (oldWidth / oldHeight) / (newWidth / newHeight);
    const double span = double(in.points[6].y - in.points[0].y) * kCalibrationRowSpan;
    const double shift = span * kCalibrationRowShare * factor;
    for (int index : kCalibrationTopRow)
        out.points[index].y = qint32(double(in.points[index].y) + shift);
    for (int index : kCalibrationBottomRow)
        out.points[index].y = qint32(double(in.points[index].y) - shift);
}

STCALIBRATEDATA9 ScreenChangeEventHandler::clampedToFrame(const STCALIBRATEDATA9& data)
{
    STCALIBRATEDATA9 clamped = data;
    for (STCALIBRATEDATA9::Point& point : clamped.points) {
        point.x = std::clamp(point.x, 0, VrIWBCoordReceiver4Points::kMaxFrameUnit);
        point.y = std::clamp(point.y, 0, VrIWBCoordReceiver4Points::kMaxFrameUnit);
    }
    return clamped;
}

void ScreenChangeEventHandler::resendCalibrationDataByNewResolution(int width, int height)
{
    int storedWidth = 0;
    int storedHeight = 0;
    readSavedResolution(storedWidth, storedHeight);
    qCDebug(lcServer) << "resolution in file:" << storedWidth << storedHeight;
    // Tested before the frame is asked, so an unchanged size costs no wait for its answer.
    if (width == storedWidth && height == storedHeight)
        return;
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    STCALIBRATEDATA9 data;
    if (frame->getDeviceCalibrationData(data) != 0)
        return;
    qCDebug(lcServer).noquote() << "old cali coord in device:" << calibrationPointsText(data);
    STCALIBRATEDATA9 rescaled;
    rescaleCalibrationData(data, rescaled, storedWidth, storedHeight, width, height);
    qCDebug(lcServer).noquote() << "new cali coord:" << calibrationPointsText(rescaled);
    // The frame carries 16-bit fields: a value outside its range would wrap.
    if (frame->setDeviceCalibrationData(clampedToFrame(rescaled)) != 0)
        return;
    qCDebug(lcServer) << "setDeviceCalibrationData OK";
    if (frame->saveCalibration() != 0)
        return;
    qCDebug(lcServer) << "saveCalibration OK";
    // Comes last, so the record changes only after the frame has accepted both the new points and
    // their saving.
    saveCurrentResolution();
}

QString ScreenChangeEventHandler::calibrationDataToString(const STCALIBRATEDATA9& data)
{
    QString text;
    for (int index : VrIWBCoordReceiver4Points::kNinePointWireOrder)
        text += QString::asprintf("%d,%d;", data.points[index].x, data.points[index].y);
    return text;
}

// Reads entries in the order calibrationDataToString() writes them, so entry n belongs to the
// point kNinePointWireOrder[n], not to point n.
void ScreenChangeEventHandler::calibrationDataFromString(const QString& text, STCALIBRATEDATA9& data)
{
    data = STCALIBRATEDATA9();
    const QStringList entries = text.split(QLatin1Char(';'));
    // The text ends in a semicolon, so the split yields an empty tenth entry; the limit of 9 keeps
    // it from indexing past the wire order. A shorter text leaves the remaining points as reset
    // above.
    for (int entry = 0; entry < 9 && entry < entries.size(); ++entry) {
        const QStringList values = entries.at(entry).split(QLatin1Char(','));
        if (values.size() != 2)
            continue;
        STCALIBRATEDATA9::Point& point = data.points[VrIWBCoordReceiver4Points::kNinePointWireOrder[entry]];
        point.x = values.at(0).toInt(nullptr, 10);
        point.y = values.at(1).toInt(nullptr, 10);
    }
}

void ScreenChangeEventHandler::onScreenCountChanged(int newCount)
{
    qCDebug(lcServer) << "screen count changed to:" << newCount;
}

void ScreenChangeEventHandler::onWorkAreaResized(int screenIndex)
{
    int width = 0;
    int height = 0;
    screenSize(width, height, screenIndex);
    qCDebug(lcServer).noquote()
        << QString::asprintf("screen %d, resolution changed to width,height:%d,%d", screenIndex, width, height);
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    STCALIBRATEDATA9 data;
    if (frame->getDeviceCalibrationData(data) != 0)
        return;
    qCDebug(lcServer).noquote() << "cali coord in device:" << calibrationPointsText(data);
    int storedWidth = 0;
    int storedHeight = 0;
    readSavedResolution(storedWidth, storedHeight);
    qCDebug(lcServer) << "resolution in file:" << storedWidth << storedHeight;
    // With no usable record the stored size is that of the primary screen, so a resize of that
    // screen normally ends here.
    if (storedWidth == width && storedHeight == height)
        return;
    STCALIBRATEDATA9 rescaled;
    rescaleCalibrationData(data, rescaled, storedWidth, storedHeight, width, height);
    qCDebug(lcServer).noquote() << "new cali coord:" << calibrationPointsText(rescaled);
    frame->setDeviceCalibrationData(clampedToFrame(rescaled));
}
