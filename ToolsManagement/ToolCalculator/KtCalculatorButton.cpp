#include "KtCalculatorButton.h"

#include "ToolScale.h"
#include "scaledFont.h"

KtCalculatorButton::KtCalculatorButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
    setFont(scaledFont(QStringLiteral("Arial"), 16, -1, false));
    setStyleSheet(QStringLiteral("QToolButton{background-color:black; color: white;border-radius: 5;}"
                                 "QToolButton::hover{background-color:gray;}"));
}

QSize KtCalculatorButton::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    size.rheight() += scaleByHeight(20);
    size.rwidth() = qMax(size.width(), size.height());
    return size;
}
