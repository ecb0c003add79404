#pragma once
// Gives every KtLineEdit and KtTextEdit below a widget the touch-keyboard filter and owns the
// filters. Destroying the helper closes the touch keyboard, whether or not one of its edits opened
// it, so a dialog that owns one closes the keyboard when it goes.

#include "KtGuiWidgetExport.h"

#include <memory>

class QWidget;

class KTGUIWIDGET_EXPORT KtSubClassLineEditHelper
{
public:
    // Binds the widget (not owned); installs nothing yet.
    explicit KtSubClassLineEditHelper(QWidget* widget);
    ~KtSubClassLineEditHelper();
    KtSubClassLineEditHelper(const KtSubClassLineEditHelper&) = delete;
    KtSubClassLineEditHelper& operator=(const KtSubClassLineEditHelper&) = delete;

    // Filters the edits below the bound widget.
    void subclass();
    // Every KtLineEdit, then every KtTextEdit, at any depth below `widget` gets one filter.
    // Plain Qt edits and spin boxes get none.
    void subclass(QWidget* widget);
    void closeKeyBoard();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
