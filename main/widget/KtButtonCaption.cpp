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
    m_label->setStyleSheet(QStringLiteral("color:%1").arg(colour));
    m_label->setToolTip(QStringLiteral("<h2><font color=black>%1</font></h2>").arg(m_text));
}
