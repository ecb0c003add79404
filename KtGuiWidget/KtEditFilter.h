#pragma once
// Opens the touch keyboard when one of the library's edits is pressed or tapped. The edit is
// watched for the tap gesture; presses toggle the keyboard only where they land on the press
// target the edit names. A KtLineEdit toggles the keyboard on each press of its own and names
// none; a KtTextEdit's presses land on its viewport. No QObject parent: whoever creates it owns it.

#include "KtGuiWidgetExport.h"

#include <QObject>

#include <memory>

class QWidget;

class KTGUIWIDGET_EXPORT KtEditFilter : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the edit and on pressTarget (when given) and makes the edit grab the
    // tap gesture.
    KtEditFilter(QWidget* edit, QWidget* pressTarget);
    ~KtEditFilter() override;

    // Never consumes an event: the edit receives everything.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
