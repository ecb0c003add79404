/*
 * Stacks an up, a page and a down button in one column and passes their clicks on as the widget's
 * own signals. It neither counts nor turns pages itself; the accessors let other code set the text
 * and state of the buttons.
 */
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QVBoxLayout>

KtPagePlayPageSwitchWidget::KtPagePlayPageSwitchWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUpButton(createToolButton(QStringLiteral(":/svg/images/svg/page/up.svg"), scaledWidth(60), scaledHeight(35)))
    , m_pPageButton(createToolButton(QString(), scaledWidth(60), scaledHeight(40)))
    , m_pDownButton(createToolButton(QStringLiteral(":/svg/images/svg/page/down.svg"), scaledWidth(60), scaledHeight(35)))
{
    // Before scaling, the buttons take 35 + 40 + 35 = 110 of the 120 height, which leaves 10 for
    // the gaps.
    resize(scaledWidth(60), scaledHeight(120));
    m_pPageButton->setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    // Stands here until a real page number is written through pageButton().
    m_pPageButton->setText(QStringLiteral("1/1"));
    m_pPageButton->setContentsMargins(0, 0, 0, 0);
    connect(m_pUpButton, &QAbstractButton::clicked, this, &KtPagePlayPageSwitchWidget::on_changepagepre_signal);
    connect(m_pPageButton, &QAbstractButton::clicked, this, &KtPagePlayPageSwitchWidget::on_showpagenavigation_signal);
    connect(m_pDownButton, &QAbstractButton::clicked, this, &KtPagePlayPageSwitchWidget::on_changepagenext_signal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (KtToolButton* button : {m_pUpButton, m_pPageButton, m_pDownButton})
        column->addWidget(button);
}
