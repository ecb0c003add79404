/*
 * The constructor turns the button set into label and slot pairs and makes one button from each. A
 * slot stores its code in resultCode before it closes the dialog, which ends exec(), and showModal
 * then reads that code. exec()'s own return value is not used, as it tells only accepted from
 * rejected: Yes, Ok and Save would look alike.
 */
#include "KtMessageBox.h"

#include "ToolScale.h"
#include "scaledFont.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

namespace {

// The text is the untranslated key; tr() looks it up when the button is made, so the QT_TR_NOOP
// marks must stay for the translation tools to find it.
struct ButtonChoice
{
    const char* text;
    void (KtMessageBox::*slot)();
};

} // namespace

KtMessageBox::KtMessageBox(const QString& text, int buttonSet, const QString& title, QWidget* parent)
    : KtDialogBase(parent)
    , resultCode(QMessageBox::Cancel)  // the close icon and Escape answer Cancel
{
    setFont(scaledFont(QStringLiteral("Arial"), 10, QFont::Normal, false));
    setFixedSize(scaleByWidth(330), scaleByHeight(122));
    // The parameter hides the member of the same name, hence this->. The base was built with an
    // empty title.
    this->title = title;

    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:black;"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop);

    const ButtonChoice yes{QT_TR_NOOP("Yes"), &KtMessageBox::onYes};
    const ButtonChoice no{QT_TR_NOOP("No"), &KtMessageBox::onNo};
    const ButtonChoice ok{QT_TR_NOOP("Ok"), &KtMessageBox::onOK};
    const ButtonChoice cancel{QT_TR_NOOP("Cancel"), &KtMessageBox::onCancel};
    const ButtonChoice save{QT_TR_NOOP("Save"), &KtMessageBox::onSave};
    QList<ButtonChoice> buttons;
    switch (buttonSet) {
    case 0: buttons = {yes, no}; break;
    case 1: buttons = {yes, no, cancel}; break;
    case 2: buttons = {ok, cancel}; break;
    case 5: buttons = {yes, no, save}; break;
    default: buttons = {ok}; break;
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const ButtonChoice& choice : buttons) {
        QToolButton* button = createMessageButton(tr(choice.text));
        connect(button, &QToolButton::clicked, this, choice.slot);
        row->addWidget(button);
    }

    auto* column = new QVBoxLayout(this);
    // The top margin of 40 keeps the text clear of the painted title bar, which is 26 design
    // pixels high.
    column->setContentsMargins(scaleByWidth(20), scaleBySingle(40), scaleByWidth(20), scaleByHeight(10));
    column->addWidget(label);
    column->addLayout(row);
}

int KtMessageBox::showModal(const QString& text, int buttonSet, const QString& title, QWidget* parent)
{
    KtMessageBox box(text, buttonSet, title, parent);
    box.exec();
    return box.resultCode;
}

// The same box with title and button set in the other order; the argument types pick the overload.
int KtMessageBox::showModal(const QString& text, const QString& title, int buttonSet, QWidget* parent)
{
    return showModal(text, buttonSet, title, parent);
}

// The button has no parent; the caller must put it in a layout or delete it.
QToolButton* KtMessageBox::createMessageButton(const QString& text)
{
    auto* button = new QToolButton;
    button->setFont(scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false));
    button->setText(text);
    button->setFixedSize(scaleByWidth(75), scaleByHeight(25));
    button->setStyleSheet(QStringLiteral("border:none;background-color:rgb(0,0,0);color:white;border-radius:%1px;")
                              .arg(scaleBySingle(qreal(4))));
    return button;
}

void KtMessageBox::onYes()
{
    resultCode = QMessageBox::Yes;
    accept();
}

void KtMessageBox::onOK()
{
    resultCode = QMessageBox::Ok;
    accept();
}

// Rejects like Cancel, but resultCode still tells the two apart.
void KtMessageBox::onNo()
{
    resultCode = QMessageBox::No;
    reject();
}

void KtMessageBox::onCancel()
{
    resultCode = QMessageBox::Cancel;
    reject();
}

void KtMessageBox::onSave()
{
    resultCode = QMessageBox::Save;
    accept();
}
