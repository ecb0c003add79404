#include "widget/KtCaptureMenu.h"

#include "widget/UiKitConstants.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QToolButton>

using KtScaleRule::scaled;

namespace {

QToolButton* menuButton(const QString& tip, const char* icon)
{
    auto* button = new QToolButton;
    button->setToolTip(tip);
    const int side = scaled(32, getScreenScaleFactor());
    button->setFixedSize(side, side);
    button->setStyleSheet(QString::fromLatin1(UiKit::kCaptureMenuButtonStyle).arg(QLatin1String(icon)));
    return button;
}

} // namespace

KtCaptureMenu::KtCaptureMenu(int kind, QWidget* parent)
    : QWidget(parent)
    , m_pCurrentPageButton(menuButton(tr("Add to Current Page"), "current"))
    , m_pNewPageButton(menuButton(tr("Add to New Page"), "new"))
    , m_pSaveToFileButton(menuButton(tr("Save Image to File"), "file"))
    , m_pCancelButton(menuButton(tr("Cancel"), "cancel"))
{
    // No window type: with a parent the menu stays a child widget of the capture.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pCurrentPageButton);
    row->addStretch();
    row->addWidget(m_pNewPageButton);
    row->addStretch();
    row->addWidget(m_pSaveToFileButton);
    row->addStretch();
    row->addWidget(m_pCancelButton);
    setLayout(row);

    connect(m_pCurrentPageButton, &QToolButton::clicked, this, &KtCaptureMenu::onCaptureOkBtnClicked);
    connect(m_pNewPageButton, &QToolButton::clicked, this, &KtCaptureMenu::onCaptureSaveToBoardBtnClicked);
    connect(m_pSaveToFileButton, &QToolButton::clicked, this, &KtCaptureMenu::onCaptureSaveToFileBtnClicked);
    connect(m_pCancelButton, &QToolButton::clicked, this, &KtCaptureMenu::onCaptureCancelBtnClicked);

    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    if (kind == 0) {
        setFixedSize(scaled(150, fw), scaled(30, fh));
    } else if (kind == 1 || kind == 2) {
        m_pNewPageButton->hide();
        m_pSaveToFileButton->hide();
        setFixedSize(scaled(70, fw), scaled(30, fh));
    }
}

KtCaptureMenu::~KtCaptureMenu() = default;

void KtCaptureMenu::onCaptureOkBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureOk);
}

void KtCaptureMenu::onCaptureSaveToBoardBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureSaveToBoard);
}

void KtCaptureMenu::onCaptureSaveToFileBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureSaveToFile);
}

void KtCaptureMenu::onCaptureCancelBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureCancel);
}
