#pragma once
// The library's push button. The frameless dialogs find their buttons by this class name and paint them
// through their push-button filter.

#include "KtGuiWidgetExport.h"

#include <QPushButton>

class KTGUIWIDGET_EXPORT KtPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KtPushButton(QWidget* parent = nullptr);
    explicit KtPushButton(const QString& text, QWidget* parent = nullptr);
    KtPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
};
