/*
 * Reworks Qt's finished preview dialog instead of building one. Both constructors end in init,
 * which makes the window frameless, puts the title row on top of Qt's own layout and then attaches
 * the button and line-edit helpers to the widgets inside.
 */
#include "KtPrintPreviewDialog.h"

#include "KtDialogTitleRow.h"
#include "KtMultiGuiLanguage.h"
#include "KtSubClassLineEditHelper.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kStartSize = 500;
} // namespace

struct KtPrintPreviewDialog::Private
{
    std::unique_ptr<KtSubClassLineEditHelper> editHelper;
};

KtPrintPreviewDialog::KtPrintPreviewDialog(QWidget* parent, Qt::WindowFlags flags)
    : KtFramedStandardDialog<QPrintPreviewDialog>(parent, flags)
    , d(std::make_unique<Private>())
{
    init();
}

KtPrintPreviewDialog::KtPrintPreviewDialog(QPrinter* printer, QWidget* parent, Qt::WindowFlags flags)
    : KtFramedStandardDialog<QPrintPreviewDialog>(printer, parent, flags)
    , d(std::make_unique<Private>())
{
    // The printer stays the caller's and must outlive its use by the dialog.
    init();
}

// Defined here because Private is complete only in this file. The edit helper goes with d, before
// the base class deletes the child widgets.
KtPrintPreviewDialog::~KtPrintPreviewDialog() = default;

void KtPrintPreviewDialog::init()
{
    resize(kStartSize, kStartSize);
    setWindowTitle(KtMultiGuiLanguage::m_PrintPreView);
    QHBoxLayout* titleRow = getTitleBarLayout(KtMultiGuiLanguage::m_PrintPreView);
    if (auto* top = qobject_cast<QVBoxLayout*>(layout())) {
        top->insertLayout(0, titleRow);
        top->setSizeConstraint(QLayout::SetMinimumSize);
        top->setContentsMargins(15, 5, 15, 10);
    } else {
        // Without a vertical top layout nothing takes over the row, so it is discarded here.
        KtDialogTitleRow::discard(titleRow);
    }
    subclassButtons(this);
    d->editHelper = std::make_unique<KtSubClassLineEditHelper>(this);
    d->editHelper->subclass();
}

QHBoxLayout* KtPrintPreviewDialog::getTitleBarLayout(const QString& title)
{
    // Qt::Dialog keeps it a window of its own: the frameless flag alone would make a dialog with a
    // parent a child widget of that parent, which a modal run never paints.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    return KtDialogTitleRow::build(
        this, title,
        KtDialogTitleRow::standardDialogLook(QStringLiteral(":/resources/images/TitleBar/close.png"), QSize(16, 16)));
}
