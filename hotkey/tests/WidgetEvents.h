#pragma once
// What the tests of the server's widgets share: mouse events sent straight to a widget, and a
// widget's own painting as an image.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

// `at` in the widget's coordinates; `global` defaults to where that point lies on the screen.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
                      const QPoint& global = QPoint())
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, global.isNull() ? widget->mapToGlobal(at.toPoint()) : global, button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
