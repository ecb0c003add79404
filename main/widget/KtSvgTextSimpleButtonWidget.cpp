/*
 * Joins a painted button to the captioned column and passes the button's settings on to it. The
 * public constructor creates the button first and delegates, so that the base class can lay out
 * the same object that m_button points to.
 */
#include "widget/KtSvgTextSimpleButtonWidget.h"

#include "KtGuiWidget/KtSToolButton.h"

namespace {

KtSToolButton* createPaintedButton()
{
    auto* button = new KtSToolButton;
    button->setBlackBackGround(true);
    return button;
}

} // namespace

KtSvgTextSimpleButtonWidget::KtSvgTextSimpleButtonWidget(QWidget* parent)
    : KtSvgTextSimpleButtonWidget(createPaintedButton(), parent)
{
}

// m_button is a plain pointer for forwarding; the widget tree owns the button.
KtSvgTextSimpleButtonWidget::KtSvgTextSimpleButtonWidget(KtSToolButton* button, QWidget* parent)
    : KtSvgCaptionWidget(button, parent)
    , m_button(button)
{
}

void KtSvgTextSimpleButtonWidget::set4KIconSize(const int& w, const int& h)
{
    m_button->set4KIconSize(w, h);
}

void KtSvgTextSimpleButtonWidget::set4KFixedSize(const int& w, const int& h)
{
    m_button->set4KFixedSize(w, h);
}

void KtSvgTextSimpleButtonWidget::setFontColor(QColor color)
{
    m_button->setFontColor(color);
}

void KtSvgTextSimpleButtonWidget::setBackGroundColor(QColor color)
{
    m_button->setBackGroundColor(color);
}

// Changes the button's own text and leaves the caption alone.
void KtSvgTextSimpleButtonWidget::setTextName(QString text)
{
    m_button->setTextName(text);
}

void KtSvgTextSimpleButtonWidget::set4KFont(QFont font)
{
    m_button->set4KFont(font);
}
