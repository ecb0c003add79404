#pragma once
// The board's calculator: the calculator program's panel, frameless and always on top, sized by
// the board's design screen. The mark at its top-right corner closes the window (never the
// program).

#include "CalculatorPanel.h"

class KtCalculator : public CalculatorPanel
{
    Q_OBJECT

public:
    explicit KtCalculator(QWidget* parent = nullptr);

    // Centres the panel in the primary screen's available area (its origin not added).
    void moveToCenter();
};
