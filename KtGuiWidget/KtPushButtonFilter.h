#pragma once
// Paints a push button in the dialogs' style, a black rounded button with white bold text, without
// subclassing it; it also opens the button to touch events and keeps the dynamic properties
// "bHover" and "bPressed" on the button up to date. The filter has no QObject parent: whoever
// creates it owns it. A filter whose button went first is simply never called again.

#include "KtGuiWidgetExport.h"

#include <QObject>

#include <memory>

class QPushButton;

class KTGUIWIDGET_EXPORT KtPushButtonFilter : public QObject
{
    Q_OBJECT

public:
    // Serves any push button: KtPushButton, or the plain buttons of Qt's dialogs and button boxes.
    explicit KtPushButtonFilter(QPushButton* button);
    ~KtPushButtonFilter() override;

    // Paint events are consumed; every other event goes on to the button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
