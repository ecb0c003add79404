/*
 * Keeps buttons, their picture pairs and their indices in step: addButton appends to both lists
 * and stamps the index on the tool button, and a click reads it back to swap the pictures and
 * report the tab.
 */
#include "ktpageresourcewidget/KtButtonGroup.h"

#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QHBoxLayout>

KtButtonGroup::KtButtonGroup(int buttonWidth, int buttonHeight, QWidget* parent)
    : QWidget(parent)
    , m_buttonWidth(buttonWidth)
    , m_buttonHeight(buttonHeight)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The buttons lie exactly the spacing apart.
    m_layout->setSpacing(0);
    setFixedHeight(scaledHeight(97));
}

KtButtonGroup::~KtButtonGroup() = default;

// Call it before addButton, which puts the spacing into the layout; buttons already added keep
// theirs.
void KtButtonGroup::setButtonSpacing(const int& spacing)
{
    m_spacing = spacing;
}

void KtButtonGroup::addButton(const QString& text, const QString& normalSvg, const QString& pressedSvg)
{
    KtSvgTextButtonWidget* button = createSvgTextButton(text, normalSvg, m_buttonWidth, m_buttonHeight);
    button->setTextColor(QStringLiteral("rgb(255,255,255)"));
    m_icons.append({normalSvg, pressedSvg});
    m_buttons.append(button);
    m_layout->addWidget(button);
    m_layout->addSpacing(m_spacing);
    // The index travels as text in the button's help property, so one slot can serve all buttons.
    button->getToolButton()->setWhatsThis(QString::number(m_buttonCount));
    ++m_buttonCount;
    connect(button->getToolButton(), &QAbstractButton::clicked, this, &KtButtonGroup::onButtonIndex);
}

void KtButtonGroup::setPressedButton(int index)
{
    // An index out of range gives a null pointer and is ignored.
    if (KtSvgTextButtonWidget* button = m_buttons.value(index))
        button->setSvgPath(m_icons.at(index).value(1));
}

void KtButtonGroup::onButtonIndex()
{
    const auto* clicked = qobject_cast<KtSvgToolButton*>(sender());
    if (!clicked)
        return;
    bool isNumber = false;
    const int index = clicked->whatsThis().toInt(&isNumber);
    if (!isNumber || !m_buttons.value(index))
        return;
    // The old button is released before the new one is pressed, so clicking the current button
    // again leaves it pressed.
    if (KtSvgTextButtonWidget* current = m_buttons.value(m_currentIndex))
        current->setSvgPath(m_icons.at(m_currentIndex).value(0));
    m_buttons.at(index)->setSvgPath(m_icons.at(index).value(1));
    m_currentIndex = index;
    emit signal_ButtonIndex(index);
}
