/*
 * Each handler only turns its event into a signal; the base class handlers are not called.
 */
#include "TextEditorComboBox.h"

TextEditorComboBox::TextEditorComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void TextEditorComboBox::enterEvent(QEvent*)
{
    emit mouseEntered();
}

void TextEditorComboBox::leaveEvent(QEvent*)
{
    emit mouseLeaved();
}
