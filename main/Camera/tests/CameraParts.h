#pragma once
// The world of the tests of the camera window's parts: a 1920 x 1080 design screen, cameras at
// "/dev/video0" and "/dev/video1" in the program-wide lists (put back afterwards), fake camera
// sources, frames to hand them, and mouse input on plain widgets with the buttons held.

#include "Camera/CameraDeviceLists.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeCameraFrames.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

struct LiveCameraWorld
{
    LiveCameraWorld()
    {
        cameraDeviceNames = QStringList{QStringLiteral("Desk camera"), QStringLiteral("Second camera")};
        cameraDeviceIds = QStringList{QStringLiteral("vid_046d&pid_0825"), QStringLiteral("vid_1bcf&pid_2284")};
        cameraDeviceNodes = QStringList{QStringLiteral("/dev/video0"), QStringLiteral("/dev/video1")};
    }
    ~LiveCameraWorld()
    {
        cameraDeviceNames = savedNames;
        cameraDeviceIds = savedIds;
        cameraDeviceNodes = savedNodes;
    }

    QStringList savedNames = cameraDeviceNames;
    QStringList savedIds = cameraDeviceIds;
    QStringList savedNodes = cameraDeviceNodes;
    DesignScreen design{QRect(0, 0, 1920, 1080)};
    Platform::FakeCameraFrameSources sources;
};

// A camera frame: a colour with a frame number written on it, so that frames differ.
inline QImage cameraFrame(const QSize& size, const QColor& colour, int number = 0)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(colour);
    QPainter painter(&frame);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, size.height() / 8));
    painter.setFont(font);
    painter.drawText(frame.rect(), Qt::AlignCenter, QStringLiteral("page %1").arg(number));
    painter.drawRect(frame.rect().adjusted(10, 10, -11, -11));
    return frame;
}

// A mouse event on a widget at a point of its own, with the left button held on moves.
inline void sendWidgetMouse(QWidget* widget, QEvent::Type type, const QPoint& at,
                            Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
