#pragma once
// The position slider's style: a press with the left, right or middle button sets the slider to
// the point pressed at once, instead of stepping towards it. Everything else is the base style's.

#include <QProxyStyle>

class MyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the application's style, which it does not own.
    MyStyle() = default;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
