#pragma once
// The calculator's keys as both calculator windows (the calculator program's and the board's) lay
// them out: each key's text, place in the grid and what it does to the CalculatorLogic. A window makes its own buttons (its own font and height margin) and hands them
// here to be placed and wired. Link-free.

#include <QList>
#include <QString>

#include <functional>

class CalculatorLogic;
class KtCalculatorButton;
class QGridLayout;
class QLineEdit;

namespace CalculatorKeyTable {

struct Key
{
    QString text;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    std::function<void(CalculatorLogic&)> press;
};

// The 27 keys, texts translated, in the grid below the display (row 0, six columns wide).
QList<Key> keys();

// Makes each key with `make`, places it and the display in `grid` and connects it to `logic`;
// after every key `shown` is called. Returns the keys made, in table order.
QList<KtCalculatorButton*> build(QGridLayout* grid, QLineEdit* display, CalculatorLogic& logic,
                                 const std::function<KtCalculatorButton*(const QString&)>& make,
                                 const std::function<void()>& shown);

} // namespace CalculatorKeyTable
