#pragma once
// Gives every push button below a widget the dialogs' black look (a KtPushButtonFilter each) and
// owns those filters; destroying the helper gives the buttons back their style's look.

#include "KtGuiWidgetExport.h"

#include <memory>

class QWidget;

class KTGUIWIDGET_EXPORT KtSubClassButtonsHelper
{
public:
    explicit KtSubClassButtonsHelper(QWidget* widget);
    ~KtSubClassButtonsHelper();
    KtSubClassButtonsHelper(const KtSubClassButtonsHelper&) = delete;
    KtSubClassButtonsHelper& operator=(const KtSubClassButtonsHelper&) = delete;

    // Every QPushButton at any depth below `widget` (button-box buttons and subclasses included)
    // gets one new filter; a second call on the same tree adds a second filter per button.
    void subclass(QWidget* widget);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
