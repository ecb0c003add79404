/*
 * Drives a borrowed label as a button's caption. The text is kept beside the label because the
 * tool tip is built from it in two forms, and setTextColor() reads the copy that the last
 * setText() left.
 */
#include "ButtonCaption.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Vorin::Common {

struct ButtonCaption::Private
{
    QLabel* label;
    QString text;
};

ButtonCaption::ButtonCaption(QLabel* label)
    : d(std::make_unique<Private>(Private{label, QString()}))
{
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setWordWrap(true);
    // Hidden explicitly, so showing the parent does not reveal it; it takes setTextVisible(true).
    label->hide();
}

ButtonCaption::~ButtonCaption() = default;

QLabel* ButtonCaption::label() const
{
    return d->label;
}

void ButtonCaption::setText(const QString& text)
{
    d->text = text;
    d->label->setToolTip(text);
    d->label->setText(text);
}

void ButtonCaption::setTextColor(const QString& colour)
{
    const QString sheet = QStringLiteral("color:%1").arg(colour);
    // A style sheet set again polishes the label again, same sheet or not: each new page sets
    // the colour it already has.
    if (d->label->styleSheet() != sheet)
        d->label->setStyleSheet(sheet);
    d->label->setToolTip(QStringLiteral("<h2><font color=black>%1</font></h2>").arg(d->text));
}

void ButtonCaption::setTextVisible(bool visible)
{
    d->label->setVisible(visible);
}

void ButtonCaption::setTextFont(const QFont& font)
{
    d->label->setFont(font);
}

QVBoxLayout* ButtonCaption::layOutUnder(QWidget* owner, QWidget* button)
{
    button->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(button, 0, Qt::AlignTop);
    layout->addWidget(d->label, 0, Qt::AlignTop);
    // The column is built without a parent, and this call reparents both widgets to the owner. The
    // owner must not have a layout yet, since Qt refuses a second one.
    owner->setLayout(layout);
    return layout;
}

} // namespace Vorin::Common
