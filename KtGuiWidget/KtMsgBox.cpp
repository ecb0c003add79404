/*
 * Asks the user a question in a modal box and turns the click into a standard-button code. The
 * constructor stores its arguments in Private first, because buildView reads them from there. Each
 * button's click goes to its own slot, the slot passes a code to finish, and finish stores it and
 * ends the modal loop in which showMsg waits. Dragging goes through KtTitleDrag and painting
 * through KtPanelLook, since a frameless window gets no title bar from the system.
 */
#include "KtMsgBox.h"

#include "KtPanelLook.h"
#include "KtDialogTitleRow.h"
#include "KtMeasuredScreen.h"
#include "KtMultiGuiLanguage.h"
#include "KtSubClassButtonsHelper.h"
#include "KtTitleDrag.h"
#include "KtVBoxLayout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <vector>

namespace {

constexpr int kBoxDragFirstRow = 1;
constexpr int kBoxDragLastRow = 24;
constexpr int kBoxCaptionPoints = 13;
constexpr int kBodyPoints = 12;
constexpr int kBoxCloseIconSize = 14;
constexpr int kBodyMinWidth = 300;
constexpr int kBodyMaxWidth = 400;

struct BoxButton
{
    QDialogButtonBox::StandardButton button;
    void (KtMsgBox::*slot)();
    // Refers to the shared caption instead of copying it. buildView sets it on the button at once,
    // so a later retranslate does not change a box already built.
    const QString& caption;
};

std::vector<BoxButton> buttonsOf(KtMsgBox::_ButtonsType set)
{
    using B = QDialogButtonBox;
    using L = KtMultiGuiLanguage;
    switch (set) {
    case KtMsgBox::YesNo:
        return {{B::Yes, &KtMsgBox::onYes, L::m_Yes}, {B::No, &KtMsgBox::onNo, L::m_No}};
    case KtMsgBox::YesNoCancel:
        return {{B::Yes, &KtMsgBox::onYes, L::m_Yes}, {B::No, &KtMsgBox::onNo, L::m_No},
                {B::Cancel, &KtMsgBox::onCancel, L::m_Cancel}};
    case KtMsgBox::OkCancel:
        return {{B::Ok, &KtMsgBox::onOK, L::m_OK}, {B::Cancel, &KtMsgBox::onCancel, L::m_Cancel}};
    case KtMsgBox::CancelOnly:
        return {{B::Cancel, &KtMsgBox::onCancel, L::m_Cancel}};
    case KtMsgBox::YesNoSave:
        return {{B::Yes, &KtMsgBox::onYes, L::m_Yes}, {B::No, &KtMsgBox::onNo, L::m_No},
                {B::Save, &KtMsgBox::onSave, L::m_SaveAs}};
    // OkOnly lands here, and so does a number that names no set, for example 9, so a box has at
    // least one button.
    default:
        return {{B::Ok, &KtMsgBox::onOK, L::m_OK}};
    }
}

QSpacerItem* spacer(const KtScaleRule::Factors& f)
{
    return new QSpacerItem(KtScaleRule::scaled(20, f.width), KtScaleRule::scaled(10, f.height),
                           QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

struct KtMsgBox::Private
{
    QString text;
    QString title;
    _ButtonsType buttons = OkOnly;
    // Stays Cancel when the dialog ends without finish, as with Escape, which makes QDialog reject
    // on its own.
    int result = QMessageBox::Cancel;
    KtTitleDrag drag;
    QDialogButtonBox* buttonBox = nullptr;
    std::unique_ptr<KtSubClassButtonsHelper> buttonsHelper;
};

KtMsgBox::KtMsgBox(const QString& text, _ButtonsType buttons, const QString& title, QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    d->text = text;
    d->title = title;
    d->buttons = buttons;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    buildView();
}

KtMsgBox::~KtMsgBox()
{
    // The filters go before the buttons they watch.
    d->buttonsHelper.reset();
}

int KtMsgBox::showMsg(const QString& text, _ButtonsType buttons, const QString& title, QWidget* parent)
{
    KtMsgBox box(text, buttons, title, parent);
    // Blocks until done is called. The return value is not used because it is Rejected for both No
    // and Cancel; only the stored code tells them apart.
    box.exec();
    return box.getResult();
}

int KtMsgBox::showMsg(const QString& text, const QString& title, _ButtonsType buttons, QWidget* parent)
{
    return showMsg(text, buttons, title, parent);
}

int KtMsgBox::getResult() const
{
    return d->result;
}

void KtMsgBox::setStyleSheet1()
{
    setStyleSheet(QStringLiteral("border-image: url(:/resources/images/bgImage.png);"));
}

void KtMsgBox::onYes()
{
    finish(QMessageBox::Yes, QDialog::Accepted);
}

void KtMsgBox::onOK()
{
    finish(QMessageBox::Ok, QDialog::Accepted);
}

void KtMsgBox::onNo()
{
    finish(QMessageBox::No, QDialog::Rejected);
}

void KtMsgBox::onCancel()
{
    finish(QMessageBox::Cancel, QDialog::Rejected);
}

void KtMsgBox::onSave()
{
    finish(QMessageBox::Save, QDialog::Accepted);
}

void KtMsgBox::finish(int code, int dialogResult)
{
    // Stored before done, because done emits finished and a receiver may call getResult at that
    // point.
    d->result = code;
    done(dialogResult);
}

void KtMsgBox::buildView()
{
    using KtScaleRule::scaled;
    const KtScaleRule::Factors f = KtMeasuredScreen::factors(KtScreenGroup::MsgBox);
    auto* main = new KtVBoxLayout;

    KtDialogTitleRow::Look look;
    look.labelStyleSheet = QStringLiteral("QLabel { font: bold;color:rgb(255,255,255); }");
    look.labelFont = KtDialogTitleRow::scaledArial(kBoxCaptionPoints, f.single, QFont::Bold);
    look.closeIcon = QStringLiteral(":/resources/images/close.svg");
    look.closeIconSize = QSize(scaled(kBoxCloseIconSize, f.width), scaled(kBoxCloseIconSize, f.height));
    main->addLayout(KtDialogTitleRow::build(this, d->title, look));
    main->addItem(spacer(f));

    const QFont bodyFont = KtDialogTitleRow::scaledArial(kBodyPoints, f.single, QFont::Normal);
    auto* body = new QLabel(d->text);
    body->setFont(bodyFont);
    body->setWordWrap(true);
    // With word wrap the height follows from the width, so these limits shape the whole box: at a
    // width factor of 1.5 the text gets 450 to 600 pixels.
    body->setMinimumWidth(scaled(kBodyMinWidth, f.width));
    body->setMaximumWidth(scaled(kBodyMaxWidth, f.width));
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    main->addWidget(body);
    main->addItem(spacer(f));

    auto* buttonRow = new QHBoxLayout;
    // The expanding spacer in front takes the spare width and pushes the buttons to the right.
    buttonRow->addItem(spacer(f));
    d->buttonBox = new QDialogButtonBox;
    buttonRow->addWidget(d->buttonBox);
    main->addLayout(buttonRow);
    main->set4KContentsMargins(15, 5, 15, 10);
    // Gives the label and the button box their parent, the dialog, which deletes them from then
    // on.
    setLayout(main);

    for (const BoxButton& entry : buttonsOf(d->buttons)) {
        // QDialogButtonBox places buttons by role and platform, so the order of the list need not
        // be the order on screen.
        QPushButton* button = d->buttonBox->addButton(entry.button);
        connect(button, &QPushButton::clicked, this, entry.slot);
        button->setText(entry.caption);
        button->setFont(bodyFont);
    }
    // Comes after the loop, when the buttons exist; the size is fitted last, once captions and
    // fonts are set.
    d->buttonsHelper = std::make_unique<KtSubClassButtonsHelper>(this);
    adjustSize();
}

void KtMsgBox::mousePressEvent(QMouseEvent* event)
{
    d->drag.press(event, kBoxDragFirstRow, kBoxDragLastRow);
    QWidget::mousePressEvent(event);
}

void KtMsgBox::mouseReleaseEvent(QMouseEvent* event)
{
    d->drag.release();
    QWidget::mouseReleaseEvent(event);
}

void KtMsgBox::mouseMoveEvent(QMouseEvent* event)
{
    d->drag.move(event, this);
    QWidget::mouseMoveEvent(event);
}

void KtMsgBox::paintEvent(QPaintEvent*)
{
    KtPanelLook::paint(this, KtPanelLook::msgBox());
}
