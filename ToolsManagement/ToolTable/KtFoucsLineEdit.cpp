/*
 * A line edit without a context menu that takes its colours through a style sheet and holds back
 * focus-out events until a switch lets them through. Each colour setter stores its value and has
 * the whole sheet written again.
 */
#include "KtFoucsLineEdit.h"

#include <QCoreApplication>

KtFoucsLineEdit::KtFoucsLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

KtFoucsLineEdit::KtFoucsLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

void KtFoucsLineEdit::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    writeStyleSheet();
}

void KtFoucsLineEdit::setBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    writeStyleSheet();
}

void KtFoucsLineEdit::setFocusOutEnabled(bool on)
{
    m_focusOutEnabled = on;
}

void KtFoucsLineEdit::writeStyleSheet()
{
    // The template goes through the translations, as the program's translations carry it.
    const QString sheet = QCoreApplication::translate("KtFoucsLineEdit",
                                                      "color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);");
    // Markers 1 to 3 take the text colour and 4 to 6 the background, so a translated template must
    // keep all six; alpha is dropped. Black on white gives rgb(0,0,0) and rgb(255,255,255).
    setStyleSheet(sheet.arg(m_textColor.red())
                      .arg(m_textColor.green())
                      .arg(m_textColor.blue())
                      .arg(m_backgroundColor.red())
                      .arg(m_backgroundColor.green())
                      .arg(m_backgroundColor.blue()));
}

void KtFoucsLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_focusOutEnabled)
        QLineEdit::focusOutEvent(event);
}
