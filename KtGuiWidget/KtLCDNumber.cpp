/*
 * Both constructors pass their arguments on to QLCDNumber and add nothing.
 */
#include "KtLCDNumber.h"

KtLCDNumber::KtLCDNumber(QWidget* parent)
    : QLCDNumber(parent)
{
}

KtLCDNumber::KtLCDNumber(uint numDigits, QWidget* parent)
    : QLCDNumber(numDigits, parent)
{
}
