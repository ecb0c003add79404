/*
 * Builds a row of four picture buttons and turns each click into one signal that carries the
 * choice. The constructor makes the buttons, lays them out, connects each to its slot and then
 * trims the bar for the requested kind. The slots keep no state, so calling one directly has the
 * same effect as a click.
 */
#include "CaptureMenu.h"

#include "CaptureResources.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace Vorin::Common {
namespace {

// The texts keep the context of the menu's class name in both programs' translations.
constexpr char kMenuContext[] = "KtCaptureMenu";

// The button starts without a parent; setLayout() in the constructor hands it to the menu. The tip
// is translated once, here, so callers must mark it with the same context as kMenuContext. The
// icon name fills the %1 of the style: "new" gives :/images/new.svg.
QToolButton* menuButton(const char* tip, const char* icon, const ScreenRule& rule)
{
    auto* button = new QToolButton;
    button->setToolTip(QCoreApplication::translate(kMenuContext, tip));
    const int side = rule.single(32);
    button->setFixedSize(side, side);
    button->setStyleSheet(QString::fromLatin1(CaptureResources::kMenuButtonStyle).arg(QLatin1String(icon)));
    return button;
}

} // namespace

struct CaptureMenu::Private
{
    // The constructor fills these by position, so their order must match its list of menuButton()
    // calls.
    QToolButton* currentPageButton;
    QToolButton* newPageButton;
    QToolButton* saveToFileButton;
    QToolButton* cancelButton;
};

CaptureMenu::CaptureMenu(int kind, const ScreenRule& rule, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(Private{
          menuButton(QT_TRANSLATE_NOOP("KtCaptureMenu", "Add to Current Page"), "current", rule),
          menuButton(QT_TRANSLATE_NOOP("KtCaptureMenu", "Add to New Page"), "new", rule),
          menuButton(QT_TRANSLATE_NOOP("KtCaptureMenu", "Save Image to File"), "file", rule),
          menuButton(QT_TRANSLATE_NOOP("KtCaptureMenu", "Cancel"), "cancel", rule)}))
{
    // No window type: with a parent the menu stays a child widget of the capture.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // The stretches stay when buttons are hidden, so a bar with two buttons left shows them at its
    // two ends.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(d->currentPageButton);
    row->addStretch();
    row->addWidget(d->newPageButton);
    row->addStretch();
    row->addWidget(d->saveToFileButton);
    row->addStretch();
    row->addWidget(d->cancelButton);
    setLayout(row);

    connect(d->currentPageButton, &QToolButton::clicked, this, &CaptureMenu::onCaptureOkBtnClicked);
    connect(d->newPageButton, &QToolButton::clicked, this, &CaptureMenu::onCaptureSaveToBoardBtnClicked);
    connect(d->saveToFileButton, &QToolButton::clicked, this, &CaptureMenu::onCaptureSaveToFileBtnClicked);
    connect(d->cancelButton, &QToolButton::clicked, this, &CaptureMenu::onCaptureCancelBtnClicked);

    if (kind == 0) {
        setFixedSize(rule.width(150), rule.height(30));
    } else if (kind == 1 || kind == 2) {
        // Hidden explicitly, these two stay hidden when the menu itself is shown.
        d->newPageButton->hide();
        d->saveToFileButton->hide();
        setFixedSize(rule.width(70), rule.height(30));
    }
}

CaptureMenu::~CaptureMenu() = default;

void CaptureMenu::onCaptureOkBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureOk);
}

void CaptureMenu::onCaptureSaveToBoardBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureSaveToBoard);
}

void CaptureMenu::onCaptureSaveToFileBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureSaveToFile);
}

void CaptureMenu::onCaptureCancelBtnClicked()
{
    emit signal_CaptureMenuClicked(CaptureCancel);
}

} // namespace Vorin::Common
