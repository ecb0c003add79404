#include "widget/KtButtonCaption.h"

#include <QLabel>

KtButtonCaption::KtButtonCaption(QLabel* label)
    : m_label(label)
{
    m_label->setContentsMargins(0, 0, 0, 0);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_label->setWordWrap(true);
    m_label->hide();
}

void KtButtonCaption::setText(const QString& text)
{
    m_text = text;
    m_label->setToolTip(text);
    m_label->setText(text);
}

void KtButtonCaption::setTextColor(const QString& colour)
{
    const QString sheet = QStringLiteral("color:%1").arg(colour);
    // A style sheet set again polishes the label again, same sheet or not: each new page sets
    // the colour it already has.
    if (m_label->styleSheet() != sheet)
        m_label->setStyleSheet(sheet);
    m_label->setToolTip(QStringLiteral("<h2><font color=black>%1</font></h2>").arg(m_text));
}
