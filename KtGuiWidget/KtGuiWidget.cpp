/*
 * The constructor is defaulted out of line, so the library holds its definition.
 */
#include "KtGuiWidget.h"

KtGuiWidget::KtGuiWidget() = default;
