/*
 * Evaluates key presses one at a time, with the display text serving as both output and the source
 * of the next operand. Operators fold the operand into a running product or a running sum, so 2 +
 * 3 × 4 keeps 2 waiting in the sum while 3 × 4 builds up in the product. m_startNewNumber marks
 * the shown text as finished, so the next digit or point replaces it. Operands are read back from
 * the display rounded, while the running values keep full precision: 3, 1/x, × 3 = gives 0.999999,
 * but 1 ÷ 3 × 3 = gives 1.
 */
#include "CalculatorLogic.h"

#include <cmath>

CalculatorLogic::CalculatorLogic(int maxLength)
    : m_maxLength(maxLength)
{
}

QString CalculatorLogic::format(double value)
{
    return QString::number(value, 'g', 6);
}

double CalculatorLogic::value() const
{
    return m_display.toDouble();
}

void CalculatorLogic::show(double value)
{
    m_display = format(value).left(m_maxLength);
}

void CalculatorLogic::digit(int value)
{
    // Returning early leaves m_startNewNumber as it was, so 0, 0, 7 from a fresh start reads 7.
    if (m_display == QLatin1String("0") && value == 0)
        return;
    if (m_startNewNumber) {
        m_display.clear();
        m_startNewNumber = false;
    }
    m_display = (m_display + QString::number(value)).left(m_maxLength);
}

void CalculatorLogic::point()
{
    // A number begun with the point reads "0."; clearing the flag below lets the next digits
    // follow it.
    if (m_startNewNumber)
        m_display = QStringLiteral("0");
    if (!m_display.contains(QLatin1Char('.')))
        m_display = (m_display + QLatin1Char('.')).left(m_maxLength);
    m_startNewNumber = false;
}

void CalculatorLogic::changeSign()
{
    // The sign is edited in the text, so a typed 2.50 becomes -2.50 with its last zero kept. Zero
    // takes no sign.
    leaveError();
    const double shown = value();
    if (shown > 0)
        m_display = (QLatin1Char('-') + m_display).left(m_maxLength);
    else if (shown < 0)
        m_display.remove(0, 1);
}

void CalculatorLogic::backspace()
{
    leaveError();
    // A finished result cannot be shortened, only a number being typed.
    if (m_startNewNumber)
        return;
    m_display.chop(1);
    if (m_display.isEmpty()) {
        m_display = QStringLiteral("0");
        m_startNewNumber = true;
    }
}

void CalculatorLogic::clear()
{
    leaveError();
    // Pending operations stay, so 2 + 5 C 3 = still gives 5.
    if (m_startNewNumber)
        return;
    m_display = QStringLiteral("0");
    m_startNewNumber = true;
}

void CalculatorLogic::clearAll()
{
    m_runningSum = m_runningProduct = 0;
    m_hasPendingAdd = m_hasPendingMul = false;
    m_display = QStringLiteral("0");
    m_startNewNumber = true;
}

// Changes only the shown number and leaves both chains waiting: 2 + 9 √ = gives 5.
void CalculatorLogic::unary(Function function)
{
    leaveError();
    const double operand = value();
    double result = 0;
    switch (function) {
    case Function::SquareRoot:
        if (operand < 0) {
            showError();
            return;
        }
        result = std::sqrt(operand);
        break;
    case Function::Square:
        result = operand * operand;
        break;
    case Function::Reciprocal:
        if (operand == 0) {
            showError();
            return;
        }
        result = 1 / operand;
        break;
    }
    show(result);
    m_startNewNumber = true;
}

void CalculatorLogic::multiplicative(Operator op)
{
    leaveError();
    const double operand = value();
    // Folds in the earlier operator before storing the new one: 6 ÷ 2 × shows 3. The running sum
    // is left alone.
    if (m_hasPendingMul) {
        if (!applyPending(operand, m_pendingMulOp)) {
            showError();
            return;
        }
        show(m_runningProduct);
    } else {
        m_runningProduct = operand;
    }
    m_pendingMulOp = op;
    m_hasPendingMul = true;
    m_startNewNumber = true;
}

void CalculatorLogic::additive(Operator op)
{
    leaveError();
    double operand = value();
    // The product must be closed before it enters the sum: for 2 + 3 × 4 -, 3 × 4 becomes the
    // operand 12 and the sum shows 14.
    if (m_hasPendingMul) {
        if (!applyPending(operand, m_pendingMulOp)) {
            showError();
            return;
        }
        show(m_runningProduct);
        operand = m_runningProduct;
        m_runningProduct = 0;
        m_hasPendingMul = false;
    }
    if (m_hasPendingAdd) {
        applyPending(operand, m_pendingAddOp);
        show(m_runningSum);
    } else {
        m_runningSum = operand;
    }
    m_pendingAddOp = op;
    m_hasPendingAdd = true;
    m_startNewNumber = true;
}

void CalculatorLogic::equal()
{
    leaveError();
    double operand = value();
    if (m_hasPendingMul) {
        if (!applyPending(operand, m_pendingMulOp)) {
            showError();
            return;
        }
        operand = m_runningProduct;
        m_runningProduct = 0;
        m_hasPendingMul = false;
    }
    if (m_hasPendingAdd) {
        applyPending(operand, m_pendingAddOp);
        m_hasPendingAdd = false;
    } else {
        m_runningSum = operand;
    }
    show(m_runningSum);
    // The result lives on only in the display, where the next operator picks it up as its operand.
    m_runningSum = 0;
    m_startNewNumber = true;
}

void CalculatorLogic::clearMemory()
{
    m_memoryValue = 0;
}

void CalculatorLogic::readMemory()
{
    show(m_memoryValue);
    m_startNewNumber = true;
}

void CalculatorLogic::setMemory()
{
    // Finishing the calculation first makes 2 + 3 MS store 5, rounded as shown.
    equal();
    m_memoryValue = value();
}

void CalculatorLogic::addToMemory()
{
    equal();
    m_memoryValue += value();
}

bool CalculatorLogic::applyPending(double operand, Operator op)
{
    switch (op) {
    case Operator::Add:
        m_runningSum += operand;
        return true;
    case Operator::Subtract:
        m_runningSum -= operand;
        return true;
    case Operator::Multiply:
        m_runningProduct *= operand;
        return true;
    case Operator::Divide:
        if (operand == 0)
            return false;
        m_runningProduct /= operand;
        return true;
    }
    return true;
}

void CalculatorLogic::leaveError()
{
    if (m_display == m_errorText)
        m_display = QStringLiteral("0");
}

void CalculatorLogic::showError()
{
    // clearAll writes 0 to the display, so the error text must come after it.
    clearAll();
    m_display = m_errorText;
}
