#pragma once
// The calculator's keys without any window or link: the display text, the additive and the
// multiplicative chain (× and ÷ bind tighter than + and -), and the memory register. Every number
// it writes has at most six significant digits ("1e+06", "0.333333"); a display that reads as no
// number counts as 0. Division by zero, the root of a negative number and 1/0 show the error text
// and reset the calculation; the memory survives. The next key clears the error text.

#include <QString>

class CalculatorLogic
{
public:
    enum class Operator { Add, Subtract, Multiply, Divide };
    enum class Function { SquareRoot, Square, Reciprocal };

    explicit CalculatorLogic(int maxLength = 15);

    QString display() const { return m_display; }
    double memory() const { return m_memoryValue; }
    void setErrorText(const QString& text) { m_errorText = text; }
    void setMaxLength(int length) { m_maxLength = length; }

    void digit(int value);
    void point();
    void changeSign();
    void backspace();
    void clear();     // "C": the number being typed
    void clearAll();  // "CE": the whole calculation
    void unary(Function function);
    void additive(Operator op);
    void multiplicative(Operator op);
    void equal();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

    static QString format(double value);

private:
    double value() const;
    void show(double value);
    // False for a division by zero.
    bool applyPending(double operand, Operator op);
    void showError();
    // Every key but a digit and the point, which start a new number anyway, first turns the error
    // text into 0: C, the sign, an operator after an error work on 0 instead of leaving "####".
    void leaveError();

    double m_memoryValue = 0;
    double m_runningSum = 0;
    double m_runningProduct = 0;
    bool m_hasPendingAdd = false;
    Operator m_pendingAddOp = Operator::Add;
    bool m_hasPendingMul = false;
    Operator m_pendingMulOp = Operator::Multiply;
    bool m_startNewNumber = true;
    QString m_display = QStringLiteral("0");
    QString m_errorText = QStringLiteral("####");
    int m_maxLength;
};
