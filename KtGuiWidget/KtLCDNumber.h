#pragma once
// The library's LCD number: its own class name and meta-object.

#include "KtGuiWidgetExport.h"

#include <QLCDNumber>

class KTGUIWIDGET_EXPORT KtLCDNumber : public QLCDNumber
{
    Q_OBJECT

public:
    explicit KtLCDNumber(QWidget* parent = nullptr);
    explicit KtLCDNumber(uint numDigits, QWidget* parent = nullptr);
};
