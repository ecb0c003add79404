#include "KtColorDialog.h"

#include "KtDialogTitleRow.h"
#include "KtMultiGuiLanguage.h"
#include "KtSubClassButtonsHelper.h"
#include "KtSubClassLineEditHelper.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

struct KtColorDialog::Private
{
    QColorDialog* chooser = nullptr;
    std::unique_ptr<KtSubClassButtonsHelper> buttonsHelper;
    std::unique_ptr<KtSubClassLineEditHelper> editHelper;
};

KtColorDialog::KtColorDialog(QWidget* parent)
    : KtFramedStandardDialog<QDialog>(parent)
    , d(std::make_unique<Private>())
{
    d->chooser = new QColorDialog(this);
    init();
}

KtColorDialog::KtColorDialog(const QColor& color, QWidget* parent)
    : KtFramedStandardDialog<QDialog>(parent)
    , d(std::make_unique<Private>())
{
    d->chooser = new QColorDialog(color, this);
    init();
}

KtColorDialog::~KtColorDialog()
{
    // The button filters go first, then (with the mix-in) the others, then the dialog and chooser.
    d->buttonsHelper.reset();
}

void KtColorDialog::init()
{
    // Qt::Dialog keeps it a window of its own: the frameless flag alone would make a dialog with a
    // parent a child widget of that parent, which a modal run never paints.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A plain child widget without buttons of its own; never the desktop's native chooser, which
    // could not be embedded.
    d->chooser->setWindowFlags(Qt::Widget);
    d->chooser->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);

    auto* main = new QVBoxLayout(this);
    QHBoxLayout* titleRow = getTitleBarLayout(d->chooser->windowTitle());
    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(d->chooser);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setText(KtMultiGuiLanguage::m_Yes);
    connect(ok, &QPushButton::clicked, this, &KtColorDialog::onOK);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(KtMultiGuiLanguage::m_Cancel);
    connect(cancel, &QPushButton::clicked, this, &KtColorDialog::onCancel);
    buttonRow->addWidget(buttons);

    main->addLayout(titleRow);
    main->addLayout(chooserRow);
    main->addLayout(buttonRow);
    main->setSizeConstraint(QLayout::SetMinimumSize);
    main->setContentsMargins(15, 5, 15, 10);

    d->buttonsHelper = std::make_unique<KtSubClassButtonsHelper>(this);
    d->editHelper = std::make_unique<KtSubClassLineEditHelper>(this);
    d->editHelper->subclass();
}

QHBoxLayout* KtColorDialog::getTitleBarLayout(const QString& title)
{
    setAttribute(Qt::WA_TranslucentBackground);
    return KtDialogTitleRow::build(
        this, title, KtDialogTitleRow::standardDialogLook(QStringLiteral(":/resources/images/close.svg"), QSize(16, 16)));
}

QColorDialog* KtColorDialog::getColorDialog() const
{
    return d->chooser;
}

void KtColorDialog::onOK()
{
    accept();
}

void KtColorDialog::onCancel()
{
    reject();
}
