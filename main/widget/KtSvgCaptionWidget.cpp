#include "widget/KtSvgCaptionWidget.h"

#include "KtGuiWidget/KtLabel.h"

#include <QVBoxLayout>

KtSvgCaptionWidget::KtSvgCaptionWidget(QWidget* button, QWidget* parent)
    : Kt4KWidget(parent)
    , m_caption(new KtLabel)
    , m_layout(new QVBoxLayout)
    , m_captionText(m_caption)
{
    setAttribute(Qt::WA_TranslucentBackground);
    button->setContentsMargins(0, 0, 0, 0);
    m_caption->set4KFixedSize(0, 0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(button, 0, Qt::AlignTop);
    m_layout->addWidget(m_caption, 0, Qt::AlignTop);
    setLayout(m_layout);
}

void KtSvgCaptionWidget::setTextVisible(bool visible)
{
    m_caption->setVisible(visible);
}

void KtSvgCaptionWidget::setText(const QString& text)
{
    m_captionText.setText(text);
}

void KtSvgCaptionWidget::setTextColor(const QString& colour)
{
    m_captionText.setTextColor(colour);
}

void KtSvgCaptionWidget::setTextFont(const QFont& font)
{
    m_caption->setFont(font);
}

void KtSvgCaptionWidget::setTextFixedSize(const int& w, const int& h)
{
    m_caption->set4KFixedSize(w, h);
    m_caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
