#include "KtLineEdit.h"

#include "CommonUtils.h"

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
    Vorin::Common::CommonUtils::showTabTip();
    QLineEdit::mousePressEvent(event);
    // After the line edit's own handling, which accepts the press.
    event->ignore();
}
