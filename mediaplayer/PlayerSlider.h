#pragma once
// The player's position slider: a QSlider whose groove takes a press of any of the three mouse
// buttons as a jump to that point (MyStyle, which the slider owns).

#include <QSlider>

class MyStyle;

class PlayerSlider : public QSlider
{
    Q_OBJECT

public:
    explicit PlayerSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

private:
    MyStyle* m_style;  // child
};
