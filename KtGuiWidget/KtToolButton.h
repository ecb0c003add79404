#pragma once
// The library's tool button with scaled size setters; the board program derives its own buttons
// from it.

#include "KtGuiWidgetExport.h"

#include <QToolButton>

class KTGUIWIDGET_EXPORT KtToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtToolButton(QWidget* parent = nullptr);

    void setNoBorder();
    void setTransparentAndNoBorder();
    void set4KFixedSize(int w, int h);
    void set4KIconSize(int w, int h);
    // Both sides by the single factor, so that a square button or icon stays square.
    void set4KRectSize(int w, int h);
    void set4KRectIconSize(int w, int h);
};
