/*
 * Builds a fixed-size form whose button hides it and shows a KtChosePeople window, created on the
 * first click and kept for later ones.
 */
#include "Widget.h"

#include "KtChosePeople.h"

#include <QToolButton>

Widget::Widget(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Widget"));
    resize(400, 300);
    setWindowTitle(tr("Widget"));
    setFixedSize(650, 500);
    auto* button = new QToolButton(this);
    button->setText(tr("挑人作答"));
    button->move(0, 0);
    connect(button, &QToolButton::clicked, this, &Widget::on_chosepeople_slot);
}

// Defined here because the unique_ptr needs the complete KtChosePeople type to delete it.
Widget::~Widget() = default;

void Widget::on_chosepeople_slot()
{
    hide();
    // One window however often it is asked for; the form owns it.
    if (!m_window)
        m_window = std::make_unique<KtChosePeople>(PickVariant::Demo);
    m_window->show();
}
