/*
 * Builds a frameless tool dialog of fixed size once, in the constructor, and runs it through
 * execBox as often as it is needed. Everything typed passes through the one name field, which
 * keeps its text between runs unless OK or Cancel clears it. A click on OK ends in a message or in
 * a signal, and neither ends the loop of exec(): that takes a hide, a reject or a close from
 * elsewhere.
 */
#include "ktpageresourcewidget/KtSourcesMsgBox.h"

#include "core/ProgramFlags.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char kCloseIcon[] = ":/svg/images/svg/close.svg";
constexpr char kTitleName[] = "KtListBaseWidget_TitleLab";
// White text on black, corner radius 4.
constexpr char kButtonStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                                "background-color:rgb(0, 0, 0);color:rgb(255,255,255);border-radius:4px;"
                                "border-style:solid;";

} // namespace

KtSourcesMsgBox::KtSourcesMsgBox(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_title(title)
{
    // Scaled once, at construction; without a frame there is no border to resize the dialog by.
    setFixedSize(scaledWidth(265), scaledHeight(150));
    initUi();
}

void KtSourcesMsgBox::initUi()
{
    setFont(KtFont(QStringLiteral("Arial"), 10, 75));

    m_closeButton = new QToolButton(this);
    m_closeButton->setIcon(QIcon(QLatin1String(kCloseIcon)));
    m_closeButton->setIconSize(QSize(scaledSingle(16), scaledSingle(16)));
    m_closeButton->setStyleSheet(QStringLiteral("border:none;"));
    // Closing a visible dialog ends in reject(), so exec() returns as it does for Cancel, but the
    // typed text stays in the field.
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setFixedHeight(scaledHeight(25));
    m_titleLabel->setObjectName(QLatin1String(kTitleName));
    m_titleLabel->setText(tr("   %1").arg(m_title));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row lies inside the label itself, so the label becomes the button's parent and the
    // stretch pushes the button to the right end, over the title's own area.
    auto* titleRow = new QHBoxLayout(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->setContentsMargins(0, 0, 0, 0);

    auto* caption = new KtLabel(tr("Folder name:"), this);
    m_nameEdit = new KtLineEdit(this);

    const auto button = [this](const QString& text) {
        auto* made = new QToolButton(this);
        made->setText(text);
        made->setFixedSize(scaledWidth(60), scaledHeight(25));
        made->setStyleSheet(QLatin1String(kButtonStyle));
        return made;
    };
    m_okButton = button(tr("OK"));
    // "Reset" kept as the key: its English translation is "Cancel", which is what the button does.
    m_resetButton = button(tr("Reset"));
    connect(m_okButton, &QToolButton::clicked, this, &KtSourcesMsgBox::on_btnOk_slot);
    connect(m_resetButton, &QToolButton::clicked, this, [this] {
        m_nameEdit->clear();
        reject();
    });

    auto* nameRow = new QHBoxLayout;
    nameRow->addStretch();
    nameRow->addWidget(caption);
    nameRow->addWidget(m_nameEdit);
    nameRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addSpacing(scaledWidth(30));
    buttonRow->addWidget(m_resetButton);
    buttonRow->addStretch();

    auto* column = new QVBoxLayout(this);
    // Pulls the title row up to the dialog's top edge.
    column->addSpacing(-scaledHeight(25));
    column->addWidget(m_titleLabel);
    column->addLayout(nameRow);
    column->addLayout(buttonRow);
    column->setContentsMargins(0, 0, 0, 0);
}

void KtSourcesMsgBox::execBox()
{
    // The dialog outlives each run, so the field could still hold the focus from the last one.
    m_nameEdit->clearFocus();
    // Needs a name and a place before exec(): the object lives until the function returns, which
    // is after the loop has ended.
    const ModalDialogScope modal;
    exec();
}

void KtSourcesMsgBox::on_btnOk_slot()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) {
        const ModalDialogScope modal;
        KtMsgBox::showMsg(tr("File name cannot be empty"), KtMsgBox::OkOnly, tr("Tip"));
        return;
    }
    // A directly connected receiver runs to its end before the field is emptied, so the text is
    // cleared even when the name was refused.
    emit signalCreateFile(name);
    m_nameEdit->clear();
}
