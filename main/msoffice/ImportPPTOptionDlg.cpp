/*
 * Stacks two picture buttons under the dialog's title layout and turns a click on either into a
 * stored choice and an accepted dialog. A rejected run leaves importChoice as it was, possibly
 * from an earlier run, so the caller must look at the result of exec() before reading it.
 */
#include "msoffice/ImportPPTOptionDlg.h"

#include "core/CoreConstants.h"
#include "msoffice/ImportButton.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include <QVBoxLayout>

namespace {

constexpr char kOptionButtonPicture[] = ":/svg/images/svg/bg_btn.png";
// Design sizes at 1920 x 1080.
constexpr int kOptionTitleHeight = 30;
constexpr int kOptionButtonHeight = 50;
constexpr int kOptionSideMargin = 20;
constexpr int kOptionTopMargin = 10;
constexpr int kOptionSpacing = 10;
constexpr int kOptionWidth = 450;
constexpr int kOptionHeight = 180;

} // namespace

ImportPPTOptionDlg::ImportPPTOptionDlg(QWidget* parent)
    : KtDialog(QLatin1String(Core::kApplicationName), parent)
    , m_picturesButton(new ImportButton(tr("Import Slide as a Whole Picture"), QLatin1String(kOptionButtonPicture), this))
    , m_objectsButton(new ImportButton(tr("Import Shapes in Slides One by One"), QLatin1String(kOptionButtonPicture), this))
    , m_contentLayout(new QVBoxLayout)
    , m_buttonLayout(new QVBoxLayout)
{
    setTitleHeight(kOptionTitleHeight);
    for (ImportButton* button : {m_picturesButton, m_objectsButton}) {
        button->setFont(KtFont(QStringLiteral("Arial"), 10, QFont::Bold, false));
        button->setFixedHeight(scaledSingle(kOptionButtonHeight));
        m_buttonLayout->addWidget(button);
    }
    connect(m_picturesButton, &QAbstractButton::clicked, this, &ImportPPTOptionDlg::onImportAsPictures);
    connect(m_objectsButton, &QAbstractButton::clicked, this, &ImportPPTOptionDlg::onImportAsObjects);

    // Both inner layouts are created without a parent; adding them to an outer layout is what
    // gives them an owner.
    m_contentLayout->addLayout(m_buttonLayout);
    // Takes up the spare height, which keeps the buttons together at the top.
    m_contentLayout->addStretch();
    m_contentLayout->setContentsMargins(scaledSingle(kOptionSideMargin), scaledSingle(kOptionTopMargin), scaledSingle(kOptionSideMargin),
                                        scaledSingle(kOptionTopMargin));
    // m_buttonLayout sets no spacing and so takes that of the layout around it: this is also the
    // gap between the two buttons.
    m_contentLayout->setSpacing(scaledSingle(kOptionSpacing));
    setFixedSize(scaledSingle(kOptionWidth), scaledSingle(kOptionHeight));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(getTitleLayout());
    layout->addLayout(m_contentLayout);
}

void ImportPPTOptionDlg::onImportAsPictures()
{
    // Set before accept(), so that whatever reacts to the dialog's closing already finds the new
    // choice.
    importChoice = AsPictures;
    accept();
}

void ImportPPTOptionDlg::onImportAsObjects()
{
    importChoice = AsObjects;
    accept();
}
