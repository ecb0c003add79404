/*
 * Lets the user link an element to a file, a web address or a page number, or remove its link.
 * setElement supplies the target, and each opening starts on the home page, whose buttons all go
 * through switchPage: two of them open an input page, the other two act at once. The slots write
 * the link straight into the element with setLinkAction and end in finishLink, which hides the
 * dialog and emits sgClose. Input that is refused leaves the dialog open and the link unchanged.
 */
#include "frames/KtElementLinkPropertyWidget.h"

#include "core/ProgramFlags.h"
#include "frames/FrameFactors.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtToolButton.h"

#include "CommonUtils.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

double linkFactor() { return double(getScreenScaleFactor()); }

// A design size by the single factor (only ever enlarged).
int linkScaled(int value) { return KtFloatingDialogPanel::scaledAbove1(value, linkFactor()); }

// A free function because its result goes to the base class constructor, which runs before any
// member of the dialog exists.
KtFloatingDialogPanel::Look linkLook()
{
    const double f = linkFactor();
    return {f, KtFloatingDialogPanel::scaledAbove1(10, f), KtFloatingDialogPanel::scaledAbove1(3, f)};
}

// A row with the page's OK button at its right end.
QPushButton* addOkRow(QVBoxLayout* layout, QWidget* page)
{
    // Only builds the button; the calling page connects it to its own slot.
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* button = new QPushButton(KtElementLinkPropertyWidget::tr("OK"), page);
    button->setStyleSheet(QStringLiteral("color:black;"));
    row->addWidget(button);
    layout->addLayout(row);
    return button;
}

QLineEdit* field(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Needed because the dialog's white text colour is inherited by its child widgets and would
    // apply to the input as well.
    edit->setStyleSheet(QStringLiteral("color:black;"));
    edit->setPlaceholderText(placeholder);
    return edit;
}

} // namespace

KtElementLinkPropertyWidget::KtElementLinkPropertyWidget(QWidget* parent)
    : KtFloatingDialogPanel(linkLook(), parent)
{
    setObjectName(tr("LinkDialog"));
    // Without a selector the rule reaches all child widgets, which is why the inputs and OK
    // buttons set black themselves.
    setStyleSheet(QStringLiteral("color:white;"));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(10, 5, 10, 10);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 5);
    top->addStretch();
    m_pCloseButton = new KtPushButton(this);
    m_pCloseButton->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    m_pCloseButton->setIcon(frameIcon(QStringLiteral(":/svg/images/svg/close.svg"), linkScaled(20)));
    m_pCloseButton->setIconSize(QSize(linkScaled(20), linkScaled(20)));
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &KtElementLinkPropertyWidget::onClose);
    top->addWidget(m_pCloseButton);
    m_pLayout->addLayout(top);

    m_pStackedWidget = new QStackedWidget(this);
    // The style sheet below selects the stack by this name, so the border and background apply to
    // it and not to the pages inside. Both strings must change together.
    m_pStackedWidget->setObjectName(QStringLiteral("LinkDialogStackedWidget"));
    m_pStackedWidget->setStyleSheet(QStringLiteral(
        "QWidget#LinkDialogStackedWidget{background-color:#676361;border-width:2px;border-style:solid;"
        "border-radius:10px;border-color:#999999;}"));
    m_pLayout->addWidget(m_pStackedWidget);
    m_pHomePage = buildHomePage();
    m_pWebPage = buildWebPage();
    m_pPageNumberPage = buildPageNumberPage();
    // switchPage and showEvent use HomePage, WebPage and PageNumberPage as stack indices, so the
    // pages must be added in the order of those values.
    m_pStackedWidget->addWidget(m_pHomePage);
    m_pStackedWidget->addWidget(m_pWebPage);
    m_pStackedWidget->addWidget(m_pPageNumberPage);
    // Sized only now, when the pages are in the stack and count towards the size hint.
    resize(sizeHint());
    // An explicit hide() keeps the dialog from appearing together with its parent when that is
    // shown.
    hide();
}

KtElementLinkPropertyWidget::~KtElementLinkPropertyWidget() = default;

// Creates the button on m_pHomePage, so that member must be set before the call. The slot is
// passed as a member pointer and connected here.
KtToolButton* KtElementLinkPropertyWidget::addHomeButton(QLayout* layout, const QString& text, const QString& picture,
                                                        void (KtElementLinkPropertyWidget::*slot)())
{
    auto* button = new KtToolButton(m_pHomePage);
    const int side = linkScaled(52);
    button->setIcon(frameIcon(kFramePictures + picture, side));
    button->setIconSize(QSize(side, side));
    button->setText(text);
    button->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(KtFont(button->font()));
    connect(button, &QAbstractButton::clicked, this, slot);
    layout->addWidget(button);
    m_homeButtons.append(button);
    return button;
}

QWidget* KtElementLinkPropertyWidget::buildHomePage()
{
    // Assigned here and not only from the return value, because addHomeButton already uses the
    // member as parent.
    m_pHomePage = new QWidget(m_pStackedWidget);
    auto* layout = new QHBoxLayout(m_pHomePage);
    layout->setContentsMargins(linkScaled(20), 0, linkScaled(20), 0);
    layout->setSpacing(linkScaled(20));
    addHomeButton(layout, tr("Link to File"), QStringLiteral("linktofile.svg"), &KtElementLinkPropertyWidget::onSwitchLinkFile);
    addHomeButton(layout, tr("Link to Web"), QStringLiteral("linktoweb.svg"), &KtElementLinkPropertyWidget::onSwitchLinkWeb);
    addHomeButton(layout, tr("Link to Page"), QStringLiteral("linktopage.svg"), &KtElementLinkPropertyWidget::onSwitchLinkPage);
    m_pDeleteButton = addHomeButton(layout, tr("Delete Link"), QStringLiteral("linktonone.svg"),
                                    &KtElementLinkPropertyWidget::onSwitchDeleteAction);
    // Nothing can be deleted until setElement brings an element that has a link.
    m_pDeleteButton->setEnabled(false);
    return m_pHomePage;
}

// Builds a new row on each call, one for each input page. The row has no parent until the caller's
// addLayout takes it over, which also moves the button onto that page.
QLayout* KtElementLinkPropertyWidget::backRow()
{
    auto* row = new QHBoxLayout;
    auto* back = new KtToolButton(this);
    back->setToolTip(tr("Back"));
    back->setTransparentAndNoBorder();
    back->setIcon(frameIcon(kFramePictures + QStringLiteral("goback.svg"), linkScaled(48)));
    back->setIconSize(QSize(linkScaled(48), linkScaled(48)));
    connect(back, &QAbstractButton::clicked, this, &KtElementLinkPropertyWidget::onSwitchHome);
    row->addWidget(back);
    row->addStretch();
    return row;
}

QWidget* KtElementLinkPropertyWidget::buildWebPage()
{
    auto* page = new QWidget(m_pStackedWidget);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(backRow());
    m_pUrlEdit = field(tr("Insert Url text here"), page);
    m_pUrlEdit->setAcceptDrops(true);
    layout->addWidget(m_pUrlEdit);
    m_pWebOk = addOkRow(layout, page);
    connect(m_pWebOk, &QAbstractButton::clicked, this, &KtElementLinkPropertyWidget::onAddLinkToWeb);
    return page;
}

QWidget* KtElementLinkPropertyWidget::buildPageNumberPage()
{
    auto* page = new QWidget(m_pStackedWidget);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(backRow());
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(tr("Page Number"), page));
    // The field accepts any text; onAddLinkToPage checks the number when OK is pressed.
    m_pPageEdit = field(tr("Enter Page Number"), page);
    numberRow->addWidget(m_pPageEdit);
    layout->addLayout(numberRow);
    m_pPageOk = addOkRow(layout, page);
    connect(m_pPageOk, &QAbstractButton::clicked, this, &KtElementLinkPropertyWidget::onAddLinkToPage);
    return page;
}

// Only the pointer is kept, so the element must stay alive until another call replaces it. Null
// disables the delete button and makes the link slots return without effect.
void KtElementLinkPropertyWidget::setElement(IElement* element)
{
    m_pElement = element;
    m_pDeleteButton->setEnabled(element && element->linkActionType() != Q_CANVAS_ENUM::ActionType_None);
}

void KtElementLinkPropertyWidget::showEvent(QShowEvent* event)
{
    // Set before the base class handles the event, so the dialog never opens on the input page
    // that was left last time.
    m_pStackedWidget->setCurrentIndex(HomePage);
    KtFloatingDialogPanel::showEvent(event);
}

// Targets 3 and 4 are actions, not pages, and leave the stack where it is.
void KtElementLinkPropertyWidget::switchPage(int target)
{
    // Both inputs are emptied on every switch, so going back to the home page drops text that was
    // not confirmed.
    m_pPageEdit->clear();
    m_pUrlEdit->clear();
    switch (target) {
    case HomePage:
        m_pStackedWidget->setCurrentIndex(HomePage);
        break;
    case WebPage:
        m_pStackedWidget->setCurrentIndex(WebPage);
        Vorin::Common::CommonUtils::showTabTip();
        m_pUrlEdit->setFocus();
        break;
    case PageNumberPage:
        m_pStackedWidget->setCurrentIndex(PageNumberPage);
        Vorin::Common::CommonUtils::showTabTip();
        m_pPageEdit->setFocus();
        break;
    case 3:
        // No finishLink here: onAddLinkToFile calls it itself, because a cancelled file choice
        // must leave the dialog open.
        onAddLinkToFile();
        break;
    case 4:
        onDeleteLinkAction();
        // onDeleteLinkAction only changes the element, so closing is done here, and it happens
        // even without an element.
        finishLink();
        break;
    default:
        break;
    }
}

void KtElementLinkPropertyWidget::onSwitchHome()
{
    switchPage(HomePage);
    Vorin::Common::CommonUtils::closeTabTip();
}

void KtElementLinkPropertyWidget::onSwitchLinkWeb() { switchPage(WebPage); }
void KtElementLinkPropertyWidget::onSwitchLinkPage() { switchPage(PageNumberPage); }
void KtElementLinkPropertyWidget::onSwitchLinkFile() { switchPage(3); }
void KtElementLinkPropertyWidget::onSwitchDeleteAction() { switchPage(4); }

// Closes without touching the link and without sgClose, which comes only from finishLink.
void KtElementLinkPropertyWidget::onClose()
{
    hide();
}

void KtElementLinkPropertyWidget::finishLink()
{
    Vorin::Common::CommonUtils::closeTabTip();
    // Hidden before the signal, so that whoever receives sgClose finds the dialog already closed.
    hide();
    emit sgClose();
}

void KtElementLinkPropertyWidget::onAddLinkToPage()
{
    if (!m_pElement)
        return;
    bool ok = false;
    // Base 10 is given explicitly, so "010" means 10. Empty text or "3a" sets ok to false, and "
    // 12 " passes as 12 after trimming.
    const int page = m_pPageEdit->text().trimmed().toInt(&ok, 10);
    // 100 passes although a document has at most 99 pages.
    if (!ok || page < 1 || page > 100)
        return;
    m_pElement->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToPage, QVariant(page));
    m_pPageEdit->clear();
    finishLink();
}

void KtElementLinkPropertyWidget::onAddLinkToWeb()
{
    if (!m_pElement)
        return;
    // Trimming first makes text of blanks alone count as empty, which is refused.
    const QString text = m_pUrlEdit->text().trimmed();
    if (text.isEmpty())
        return;
    // Stored as typed: the scheme is added only when the link is followed.
    m_pElement->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkWebsite, QVariant(text));
    m_pUrlEdit->clear();
    finishLink();
}

// There are three outcomes: no value when the user cancels, an empty string when the dialog is
// accepted without a file, and otherwise the path.
std::optional<QString> KtElementLinkPropertyWidget::chooseLinkedFile()
{
    KtFileDialog dialog(nullptr, tr("Open"), QString(), QStringLiteral("*.*"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void KtElementLinkPropertyWidget::onAddLinkToFile()
{
    if (!m_pElement)
        return;
    std::optional<QString> chosen;
    {
        // The inner block ends the scope object's life as soon as the file dialog returns, before
        // the link is set and this dialog hides.
        ModalDialogScope modal;
        chosen = chooseLinkedFile();
    }
    if (!chosen)
        return;
    // An accepted but empty choice keeps the present link and still closes the dialog, unlike a
    // cancel, which returned above.
    if (!chosen->isEmpty())
        m_pElement->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToFile, QVariant(*chosen));
    finishLink();
}

void KtElementLinkPropertyWidget::onDeleteLinkAction()
{
    // Removing a link means setting the type None with an empty value; setElement tests for that
    // type when it enables the delete button.
    if (m_pElement)
        m_pElement->setLinkAction(Q_CANVAS_ENUM::ActionType_None, QVariant());
}
