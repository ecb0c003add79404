#include "KtLineEdit.h"

#include "KtGuiFunctions.h"

#include <QMouseEvent>

KtLineEdit::KtLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

KtLineEdit::KtLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

void KtLineEdit::mousePressEvent(QMouseEvent* event)
{
    showTabTip();
    // Ignored first, so that the press travels on unless the line edit's own handling takes it.
    event->ignore();
    QLineEdit::mousePressEvent(event);
}
