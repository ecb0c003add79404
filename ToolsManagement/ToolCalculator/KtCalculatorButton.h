#pragma once
// A key of the calculator: white text on black, grey under the pointer, at least as wide as high.

#include <QToolButton>

class KtCalculatorButton : public QToolButton
{
    Q_OBJECT

public:
    KtCalculatorButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
