#pragma once
// Opens the touch keyboard when a KtLineEdit is tapped. A KtLineEdit already toggles the keyboard
// on each press of its own, and Qt turns a tap into such a press, so the filter adds a toggle only
// for a tap that arrives without one. No QObject parent: whoever creates it owns it.

#include "KtGuiWidgetExport.h"

#include <QObject>

#include <memory>

class KtLineEdit;

class KTGUIWIDGET_EXPORT KtLineEditFilter : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the edit and makes the edit grab the tap gesture.
    explicit KtLineEditFilter(KtLineEdit* edit);
    ~KtLineEditFilter() override;

    // Never consumes an event: the edit receives everything.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
