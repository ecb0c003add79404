/*
 * Stacks an inner tool button over a caption inside an outer tool button; the setters pass their
 * values to one of these two children. The caption starts hidden and at 0 x 0, so showing it takes
 * setTextFixedSize and setTextVisible(true) besides the text.
 */
#include "widget/KtToolTextButton.h"

#include <QLabel>
#include <QVBoxLayout>

KtToolTextButton::KtToolTextButton(QWidget* parent)
    : QToolButton(parent)
    , m_button(new QToolButton)
    , m_caption(new QLabel)
    , m_layout(new QVBoxLayout)
{
    setContentsMargins(0, 0, 0, 0);
    m_button->setContentsMargins(0, 0, 0, 0);
    m_caption->setContentsMargins(0, 0, 0, 5);
    m_caption->setFixedSize(0, 0);
    // Centred horizontally, and both top and vertical-centre flags, as the captions always had.
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_button, 32);
    m_layout->addWidget(m_caption, 32);
    // Gives both children, created without a parent, to this widget, which then deletes them.
    setLayout(m_layout);
    m_caption->hide();
}

void KtToolTextButton::setTextVisible(bool visible)
{
    m_caption->setVisible(visible);
}

void KtToolTextButton::setButtonStyleSheet(const QString& styleSheet)
{
    m_button->setStyleSheet(styleSheet);
}

// QAbstractButton::setIcon is not virtual: a call through a base pointer sets the outer button's
// icon instead.
void KtToolTextButton::setIcon(const QIcon& icon)
{
    m_button->setIcon(icon);
}

void KtToolTextButton::setIconSize(const QSize& size)
{
    m_button->setIconSize(size);
}

void KtToolTextButton::setText(const QString& text)
{
    m_caption->setText(text);
}

void KtToolTextButton::setTextFont(const QFont& font)
{
    m_caption->setFont(font);
}

void KtToolTextButton::setTextFixedSize(const QSize& size)
{
    m_caption->setFixedSize(size);
}

void KtToolTextButton::setTextColor(const QString& colour)
{
    m_caption->setStyleSheet(QStringLiteral("color:%1").arg(colour));
}
