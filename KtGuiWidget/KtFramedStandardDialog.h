#pragma once
// One of Qt's standard dialogs (file, colour, font, print preview, or a plain QDialog) with the
// KtWidgetInterfaceBase look mixed in: its paint and mouse events go to the mix-in instead of the
// Qt dialog, so it paints the library's frame and is dragged by rows 1 to 24 of its window.

#include "KtWidgetInterfaceBase.h"

#include <cstring>
#include <utility>

template <typename QtDialog>
class KtFramedStandardDialog : public QtDialog, public KtWidgetInterfaceBase
{
public:
    template <typename... Args>
    explicit KtFramedStandardDialog(Args&&... args)
        : QtDialog(std::forward<Args>(args)...)
    {
    }

    // Answers the mix-in by its name, as the subclasses' meta-objects do for their own.
    void* qt_metacast(const char* className) override
    {
        if (className && std::strcmp(className, "KtWidgetInterfaceBase") == 0)
            return static_cast<KtWidgetInterfaceBase*>(this);
        return QtDialog::qt_metacast(className);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { KtWidgetInterfaceBase::mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { KtWidgetInterfaceBase::mouseReleaseEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { KtWidgetInterfaceBase::mouseMoveEvent(event, this); }
    void paintEvent(QPaintEvent* event) override { KtWidgetInterfaceBase::paintEvent(event, this); }
};
