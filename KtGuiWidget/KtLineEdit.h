#pragma once
// The library's line edit: each press on it toggles the touch keyboard, then places the cursor.

#include "KtGuiWidgetExport.h"

#include <QLineEdit>

class KTGUIWIDGET_EXPORT KtLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KtLineEdit(QWidget* parent = nullptr);
    explicit KtLineEdit(const QString& text, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
