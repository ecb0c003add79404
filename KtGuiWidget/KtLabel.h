#pragma once
// The library's label: black Arial 8 on a transparent background when built without a text.

#include "KtGuiWidgetExport.h"

#include <QLabel>

class KTGUIWIDGET_EXPORT KtLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KtLabel(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    // Keeps the application's default label look.
    explicit KtLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    // Sets the style sheet "QLabel{color:<color>; background-color:<background>;}".
    void setColor(QString color, QString background);
    void set4KFixedSize(int w, int h);
};
