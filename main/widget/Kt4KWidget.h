#pragma once
// A plain widget whose size setters take values for the 1920 x 1080 design screen and convert them
// with the board program's width and height factors, truncated toward zero. The base of the SVG
// caption buttons, the main toolbars and other scaled panels.

#include <QWidget>

class Kt4KWidget : public QWidget
{
    Q_OBJECT

public:
    explicit Kt4KWidget(QWidget* parent = nullptr);

    void resize4K(int w, int h);
    void set4KFixedSize(int w, int h);
    void set4KFixedWidth(int w);
    void set4KFixedHeight(int h);
};
