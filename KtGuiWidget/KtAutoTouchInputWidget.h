#pragma once
// A widget base that carries a touch-keyboard edit helper bound to itself. A subclass calls
// editHelper().subclass() once its edits exist; the helper, and with it the keyboard, goes when the
// widget goes.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KtSubClassLineEditHelper;

class KTGUIWIDGET_EXPORT KtAutoTouchInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtAutoTouchInputWidget(QWidget* parent = nullptr);
    ~KtAutoTouchInputWidget() override;

protected:
    KtSubClassLineEditHelper& editHelper();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
