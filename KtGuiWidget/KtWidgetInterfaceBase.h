#pragma once
// Mixed into dialogs derived from Qt's standard dialogs (file, colour, font, print preview) to
// give them the library's frameless look: the host forwards its paint and mouse events here,
// passing itself, and does not hand those four events on to its Qt base. Not a QObject.

#include "KtGuiWidgetExport.h"

#include <memory>

class QMouseEvent;
class QPaintEvent;
class QWidget;

class KTGUIWIDGET_EXPORT KtWidgetInterfaceBase
{
public:
    KtWidgetInterfaceBase();
    // Deletes the push-button filters.
    ~KtWidgetInterfaceBase();
    KtWidgetInterfaceBase(const KtWidgetInterfaceBase&) = delete;
    KtWidgetInterfaceBase& operator=(const KtWidgetInterfaceBase&) = delete;

    void paintEvent(QPaintEvent* event, QWidget* host);
    // A press in rows 1 to 24 of the window starts dragging it by the band.
    void mousePressEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event, QWidget* host);
    void mouseReleaseEvent(QMouseEvent* event);

    // Every KtPushButton (subclasses included) at any depth below `widget` gets one push-button
    // filter, owned here. Qt's own buttons are plain QPushButtons and keep their style's look.
    void subclassButtons(QWidget* widget);
    void unSubClassButtons();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
