#pragma once
// What the table tests share: the tables tool's environment with a colour dialog that answers as a
// test tells it, mouse events sent straight to a widget, small picture files, and a look at pixels.

#include "TableEnvironment.h"
#include "ToolTableEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

#include <memory>

namespace TableTest {

// The screen the table tool's sizes are designed for.
inline const QRect kDesignScreen(0, 0, 1920, 1080);

// The answer of the colour dialog behind the eyedropper, and how often it ran.
struct ColourDialogAnswer
{
    int result = 0;
    QColor colour;
    int runs = 0;
};

inline TableEnvironment environmentWith(const std::shared_ptr<ColourDialogAnswer>& answer)
{
    TableEnvironment environment = toolTableEnvironment();
    environment.colorPanels.browse = [answer] {
        ++answer->runs;
        return std::make_pair(answer->result, answer->colour);
    };
    return environment;
}

// A mouse event at the widget point `at`, with the global point the widget's own mapping gives.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void hover(QWidget* widget, const QPoint& at)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

inline QColor pixel(QWidget* widget, const QPoint& at)
{
    return QColor::fromRgba(widget->grab().toImage().pixel(at));
}

// The smallest rectangle holding every pixel of exactly `colour` (empty when there is none).
inline QRect boundsOf(const QImage& image, const QColor& colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (QColor::fromRgba(argb.pixel(x, y)) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Writes `content` to `name` in the folder and returns the file's path.
inline QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// A picture filling its whole 64 x 64 view in pure red.
constexpr char kRedSquareSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
                                 "<rect x='0' y='0' width='64' height='64' fill='#ff0000'/></svg>";

} // namespace TableTest
