/*
 * Lays three captioned buttons in a row under the title and turns a click on one into a mode
 * number for the owner. Each button's inner tool button is connected to its own slot, which emits
 * the number and accepts the dialog. Closing it in another way emits no mode.
 */
#include "widget/KtCaptureSaveDialog.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// These values leave the class through the signal, so receivers depend on them.
constexpr int kCurrentPage = 0;
constexpr int kNewPage = 1;
constexpr int kFile = 2;

} // namespace

KtCaptureSaveDialog::KtCaptureSaveDialog(const QString& title, QWidget* parent)
    : KtDialog(title, parent)
{
    resize4K(500, 180);
    setTitleHeight(32);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    struct Choice
    {
        QString caption;
        const char* icon;
        void (KtCaptureSaveDialog::*slot)();
    };
    // One table row makes one button, in this order; a further choice needs a row, a slot and a
    // mode number.
    const Choice choices[] = {
        {tr("Add to Current Page"), UiKit::kSaveToCurrentPageSvg, &KtCaptureSaveDialog::on_addcurrentpage_slot},
        {tr("Add to New Page"), UiKit::kSaveToNewPageSvg, &KtCaptureSaveDialog::on_addnewpage_slot},
        {tr("Save Image to File"), UiKit::kSaveToFileSvg, &KtCaptureSaveDialog::on_saveimage_slot},
    };
    auto* row = new QHBoxLayout;
    for (const Choice& choice : choices) {
        KtSvgTextButtonWidget* button = createSvgTextButton(choice.caption, QLatin1String(choice.icon), 120, 120);
        button->setTextColor(QLatin1String(UiKit::kCaptionColour));
        connect(button->getToolButton(), &QAbstractButton::clicked, this, choice.slot);
        row->addWidget(button);
    }
    // Installed on the dialog at once, so adding the row below makes the dialog the parent of the
    // buttons, which the factory returns without one.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 0, 0, 0);
    column->addLayout(getTitleLayout());
    column->addLayout(row);
    column->addSpacing(10);
}

KtCaptureSaveDialog::~KtCaptureSaveDialog() = default;

void KtCaptureSaveDialog::on_addcurrentpage_slot()
{
    emit signal_savePixmapMode(kCurrentPage);
    accept();
}

void KtCaptureSaveDialog::on_addnewpage_slot()
{
    // Here the dialog closes first, so directly connected receivers run with it already hidden.
    // The other two slots emit while it is still open.
    accept();
    emit signal_savePixmapMode(kNewPage);
}

void KtCaptureSaveDialog::on_saveimage_slot()
{
    emit signal_savePixmapMode(kFile);
    accept();
}
