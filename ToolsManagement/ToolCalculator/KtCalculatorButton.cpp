/*
 * Styles a key and sizes it from its text plus the margin.
 */
#include "KtCalculatorButton.h"

KtCalculatorButton::KtCalculatorButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
    setStyleSheet(QStringLiteral("QToolButton{background-color:black; color: white;border-radius: 5;}"
                                 "QToolButton::hover{background-color:gray;}"));
}

QSize KtCalculatorButton::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    size.rheight() += m_heightMargin;
    // Uses the height after the margin: a 30 by 25 hint with margin 20 becomes 45 by 45.
    size.rwidth() = qMax(size.width(), size.height());
    return size;
}
