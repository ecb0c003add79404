#include "KtFontDialog.h"

#include "KtDialogTitleRow.h"
#include "KtSubClassButtonsHelper.h"
#include "KtSubClassLineEditHelper.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {
constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 300;
} // namespace

struct KtFontDialog::Private
{
    std::unique_ptr<KtSubClassButtonsHelper> buttonsHelper;
    std::unique_ptr<KtSubClassLineEditHelper> editHelper;
};

KtFontDialog::KtFontDialog(QWidget* parent)
    : KtFramedStandardDialog<QFontDialog>(parent)
    , d(std::make_unique<Private>())
{
    init();
}

KtFontDialog::KtFontDialog(const QFont& font, QWidget* parent)
    : KtFramedStandardDialog<QFontDialog>(font, parent)
    , d(std::make_unique<Private>())
{
    init();
}

KtFontDialog::~KtFontDialog()
{
    d->buttonsHelper.reset();
}

void KtFontDialog::init()
{
    // The framed widgets of this dialog only: the desktop's native font dialog would show instead.
    setOption(QFontDialog::DontUseNativeDialog);
    setFixedSize(kDialogWidth, kDialogHeight);
    d->buttonsHelper = std::make_unique<KtSubClassButtonsHelper>(this);
    // Qt::Dialog keeps it a window of its own: the frameless flag alone would make a dialog with a
    // parent a child widget of that parent, which a modal run never paints.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout* titleRow = getTitleBarLayout(windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        KtDialogTitleRow::insertAtTop(grid, titleRow);
        grid->setContentsMargins(15, 5, 15, 10);
        grid->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        KtDialogTitleRow::discard(titleRow);
    }
    setFixedSize(kDialogWidth, kDialogHeight);
    d->editHelper = std::make_unique<KtSubClassLineEditHelper>(this);
    d->editHelper->subclass();
}

QHBoxLayout* KtFontDialog::getTitleBarLayout(const QString& title)
{
    return KtDialogTitleRow::build(
        this, title,
        KtDialogTitleRow::standardDialogLook(QStringLiteral(":/resources/images/TitleBar/close.png"), QSize(16, 16)));
}
