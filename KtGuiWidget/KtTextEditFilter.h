#pragma once
// Opens the touch keyboard when a KtTextEdit is pressed or tapped. Presses land on the edit's
// viewport, so the filter watches the viewport for them and the edit for the tap gesture. No
// QObject parent: whoever creates it owns it.

#include "KtGuiWidgetExport.h"

#include <QObject>

#include <memory>

class KtTextEdit;

class KTGUIWIDGET_EXPORT KtTextEditFilter : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the edit and its viewport and makes the edit grab the tap gesture.
    explicit KtTextEditFilter(KtTextEdit* edit);
    ~KtTextEditFilter() override;

    // Never consumes an event: the edit receives everything.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
