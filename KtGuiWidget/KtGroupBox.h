#pragma once
// The library's group box: its own class name and meta-object.

#include "KtGuiWidgetExport.h"

#include <QGroupBox>

class KTGUIWIDGET_EXPORT KtGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit KtGroupBox(QWidget* parent = nullptr);
    explicit KtGroupBox(const QString& title, QWidget* parent = nullptr);
};
