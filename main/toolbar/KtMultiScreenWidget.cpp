/*
 * Builds a window-modal dialog with a row of count pictures and a row of background pictures, and
 * hands the choice made there to a signal on OK. The click slots identify the pressed button
 * through sender(), store its value in m_nScreenCount or m_strBackground and redraw the marks, so
 * what is marked and what is stored change together. resetChoice writes the same state without a
 * click and gives the background its first value. Leaving without OK goes through leaveDialog;
 * on_ok_slot bypasses it, so the shared modalDialogOpen flag is left alone there.
 */
#include "toolbar/KtMultiScreenWidget.h"

#include "core/IApplication.h"
#include "toolbar/IToolbarHost.h"
#include "core/ProgramFlags.h"
#include "tools/KtToolsManagement.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtVBoxLayout.h"
#include "utils/ScreenFill.h"

#include <QVBoxLayout>

using KtScaleRule::scaled;

namespace {

constexpr char kNoBorder[] = "KtToolButton{border:none;}";
// %1 is the corner radius and %2 the border width, both in real pixels, so a caller that wants
// them to follow the screen has to scale them first.
constexpr char kChosenFrame[] =
    "KtToolButton{border:solid; border-radius:%1px; border-width: %2px; border-color: #00A0E6;}";
constexpr int kMultiScreenHidePopups = 3;
// Compared with getLastWindowState in on_ok_slot; at this value the window is not put full screen
// again.
constexpr int kFullScreenState = 4;

// The chosen and the plain picture differ by a trailing underscore in the file name: "two" with
// chosen set fills the path with "two_", otherwise with "two".
QString countIcon(const char* count, bool chosen)
{
    return QString::fromLatin1(UiKit::kMultiScreenCountSvg)
        .arg(QLatin1String(count) + (chosen ? QStringLiteral("_") : QString()));
}

// The button has no parent yet; it gets one when its layout is joined to the dialog's main layout.
// The icon is scaled by the width and height factors separately, so it need not stay square.
KtToolButton* pictureButton(const QString& icon)
{
    auto* button = new KtToolButton;
    button->set4KFixedSize(54, 54);
    button->setIconSize(QSize(scaled(54, getScreenWidthFactor()), scaled(54, getScreenHeightFactor())));
    button->setIcon(QIcon(icon));
    return button;
}

KtLabel* heading(const QString& text)
{
    auto* label = new KtLabel;
    label->setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    label->setText(text);
    return label;
}

KtSToolButton* textButton(const QString& text)
{
    auto* button = new KtSToolButton;
    button->setTextName(text);
    button->set4KFixedSize(91, 34);
    button->setBlackBackGround(true);
    // The cast drops the fraction: with a DPI scale of 1.25 and a screen factor of 1.5, 12 becomes
    // 22.5 and the font gets 22 points.
    const int points = static_cast<int>(KtScreenProbe::dpiScale() * float(12 * getScreenScaleFactor()));
    button->set4KFont(QFont(QStringLiteral("Arial"), points, 75, false));
    return button;
}

} // namespace

KtMultiScreenWidget::KtMultiScreenWidget(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
{
    resize4K(450, 270);
    setTitleHeight(32);
    // Frameless, so the row from getTitleLayout, added to the main layout below, serves as the
    // title bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);

    // "two" starts as the marked picture to agree with the initial m_nScreenCount of 2.
    m_pTwoButton = pictureButton(countIcon("two", true));
    m_pThreeButton = pictureButton(countIcon("three", false));
    m_pFourButton = pictureButton(countIcon("four", false));
    auto* grid = new KtGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->set4KSpacing(10);
    grid->addWidget(heading(tr("Number of Screen")), 0, 0);
    // Column 0 holds the row's heading, so the buttons start at 1.
    int column = 1;
    for (KtToolButton* button : {m_pTwoButton, m_pThreeButton, m_pFourButton}) {
        button->setStyleSheet(QLatin1String(kNoBorder));
        connect(button, &QToolButton::clicked, this, &KtMultiScreenWidget::on_screennum_slot);
        grid->addWidget(button, 0, column++);
    }
    grid->addWidget(heading(tr("Background")), 1, 0);
    for (int n = 0; n < 4; ++n) {
        // Pictures are numbered from 1 and the array from 0: index 0 shows picture 1 in column 1,
        // index 3 shows picture 4 in column 4. on_background_slot uses the same n + 1 for the path
        // it stores.
        m_pBackgroundButtons[n] = pictureButton(QString::fromLatin1(UiKit::kMultiScreenThumbnailSvg).arg(n + 1));
        connect(m_pBackgroundButtons[n], &QToolButton::clicked, this, &KtMultiScreenWidget::on_background_slot);
        grid->addWidget(m_pBackgroundButtons[n], 1, n + 1);
    }
    grid->setAlignment(Qt::AlignCenter);

    KtSToolButton* ok = textButton(tr("OK"));
    KtSToolButton* cancel = textButton(tr("Cancel"));
    connect(ok, &QToolButton::clicked, this, &KtMultiScreenWidget::on_ok_slot);
    connect(cancel, &QToolButton::clicked, this, &KtMultiScreenWidget::on_cancel_slot);
    auto* buttonRow = new KtHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->add4KSpacing(20);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch();

    auto* body = new KtVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addStretch();
    body->addLayout(grid);
    body->addStretch();
    body->addLayout(buttonRow);
    body->add4KSpacing(15);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(getTitleLayout());
    // Joining the body to a layout that is installed on the dialog makes the dialog the parent of
    // the buttons and headings created above, which then die with it.
    main->addLayout(body);

    // The close button runs both, in this order, and then rejects.
    connect(this, &KtDialog::onCloseSignal, this, &KtMultiScreenWidget::on_cancel_slot);
    connect(this, &KtDialog::onCloseSignal, this, &KtMultiScreenWidget::on_close_slot);
}

KtMultiScreenWidget::~KtMultiScreenWidget() = default;

// Redraws all three pictures, so the earlier mark goes away without being remembered. A number
// other than 2, 3 or 4 would leave none marked.
void KtMultiScreenWidget::setCountIcons(int chosen)
{
    m_pTwoButton->setIcon(QIcon(countIcon("two", chosen == 2)));
    m_pThreeButton->setIcon(QIcon(countIcon("three", chosen == 3)));
    m_pFourButton->setIcon(QIcon(countIcon("four", chosen == 4)));
}

void KtMultiScreenWidget::resetChoice()
{
    m_nScreenCount = 2;
    m_strBackground = QString::fromLatin1(UiKit::kMultiScreenBackgroundSvg).arg(1);
    setCountIcons(2);
    for (int n = 1; n < 4; ++n)
        m_pBackgroundButtons[n]->setStyleSheet(QLatin1String(kNoBorder));
    // The reset frame is fixed, not scaled.
    m_pBackgroundButtons[0]->setStyleSheet(QString::fromLatin1(kChosenFrame).arg(6).arg(3));
}

// Works only as the target of a signal: in a direct call sender() is null, no button matches, and
// the choice stays as it was.
void KtMultiScreenWidget::on_screennum_slot()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    int count = 0;
    if (button == m_pTwoButton)
        count = 2;
    else if (button == m_pThreeButton)
        count = 3;
    else if (button == m_pFourButton)
        count = 4;
    if (!count)
        return;
    m_nScreenCount = count;
    setCountIcons(count);
}

// Stores the path of the clicked background and moves the frame to its button. A sender that is
// not one of the four buttons changes nothing.
void KtMultiScreenWidget::on_background_slot()
{
    auto* button = qobject_cast<KtToolButton*>(sender());
    for (int n = 0; n < 4; ++n) {
        if (button != m_pBackgroundButtons[n])
            continue;
        m_strBackground = QString::fromLatin1(UiKit::kMultiScreenBackgroundSvg).arg(n + 1);
        for (KtToolButton* other : m_pBackgroundButtons)
            if (other != button)
                other->setStyleSheet(QLatin1String(kNoBorder));
        // The frame grows with the screen: with both factors at 2 the radius is 12 and the border
        // 6 pixels wide. Fractions are kept, as the numbers go into the style sheet as text.
        const double radius = 6.0 * getScreenScaleFactor();
        const double width = 3.0 * getScreenWidthFactor();
        button->setStyleSheet(
            QString::fromLatin1(kChosenFrame).arg(QString::number(radius, 'g'), QString::number(width, 'g')));
        return;
    }
}

void KtMultiScreenWidget::on_ok_slot()
{
    // Closed as accepted: split-screen drawing keeps the modal-dialog flag and the hidden tool
    // programs until it ends.
    accept();
    if (auto* window = IToolbarHost::of(m_pApp)) {
        // Done after accept(), so the dialog is already closed when the main window rearranges its
        // popups and perhaps goes full screen.
        window->showSecondWidget(kMultiScreenHidePopups, 0);
        if (window->getLastWindowState() != kFullScreenState)
            ScreenFill::showFullScreen(*window->widget());
    }
    // Comes last, so that a directly connected receiver runs after full screen has been requested.
    // It is emitted even when there is no main window.
    emit starmultiscreen_signal(m_nScreenCount, m_strBackground);
}

// Undoes what the openers set up. The close button gets here twice, through on_cancel_slot and
// on_close_slot; the second call writes the same values again.
void KtMultiScreenWidget::leaveDialog()
{
    modalDialogOpen = false;
    KtToolsManagement::instance()->setToolsVisible(true);
}

void KtMultiScreenWidget::on_cancel_slot()
{
    // Must precede close(), which for a visible dialog ends in reject(): with the flag already
    // cleared, reject() does not run leaveDialog once more.
    leaveDialog();
    close();
}

void KtMultiScreenWidget::on_close_slot()
{
    leaveDialog();
}

void KtMultiScreenWidget::reject()
{
    // Escape, a close by the window manager and a plain reject leave as Cancel does; after Cancel
    // or the close button the flag is already clear.
    if (modalDialogOpen)
        leaveDialog();
    KtDialog::reject();
}
