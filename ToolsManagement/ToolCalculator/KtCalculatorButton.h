#pragma once
// A key of the calculator: white text on black, grey under the pointer, at least as wide as high.
// Its height is the tool button's plus a margin that each calculator window chooses.

#include <QToolButton>

class KtCalculatorButton : public QToolButton
{
    Q_OBJECT

public:
    KtCalculatorButton(const QString& text, QWidget* parent = nullptr);

    void setHeightMargin(int margin) { m_heightMargin = margin; }
    int heightMargin() const { return m_heightMargin; }

    QSize sizeHint() const override;

private:
    int m_heightMargin = 20;
};
