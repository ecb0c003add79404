#include "msoffice/ImportPPTOptionDlg.h"

#include "core/CoreConstants.h"
#include "msoffice/ImportButton.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include <QVBoxLayout>

namespace {

constexpr char kButtonPicture[] = ":/svg/images/svg/bg_btn.png";
// Design sizes at 1920 x 1080.
constexpr int kTitleHeight = 30;
constexpr int kButtonHeight = 50;
constexpr int kSideMargin = 20;
constexpr int kTopMargin = 10;
constexpr int kSpacing = 10;
constexpr int kWidth = 450;
constexpr int kHeight = 180;

} // namespace

ImportPPTOptionDlg::ImportPPTOptionDlg(QWidget* parent)
    : KtDialog(QLatin1String(Core::kApplicationName), parent)
    , m_picturesButton(new ImportButton(tr("Import Slide as a Whole Picture"), QLatin1String(kButtonPicture), this))
    , m_objectsButton(new ImportButton(tr("Import Shapes in Slides One by One"), QLatin1String(kButtonPicture), this))
    , m_contentLayout(new QVBoxLayout)
    , m_buttonLayout(new QVBoxLayout)
{
    setTitleHeight(kTitleHeight);
    for (ImportButton* button : {m_picturesButton, m_objectsButton}) {
        button->setFont(KtFont(QStringLiteral("Arial"), 10, QFont::Bold, false));
        button->setFixedHeight(scaledSingle(kButtonHeight));
        m_buttonLayout->addWidget(button);
    }
    connect(m_picturesButton, &QAbstractButton::clicked, this, &ImportPPTOptionDlg::onImportAsPictures);
    connect(m_objectsButton, &QAbstractButton::clicked, this, &ImportPPTOptionDlg::onImportAsObjects);

    m_contentLayout->addLayout(m_buttonLayout);
    m_contentLayout->addStretch();
    m_contentLayout->setContentsMargins(scaledSingle(kSideMargin), scaledSingle(kTopMargin), scaledSingle(kSideMargin),
                                        scaledSingle(kTopMargin));
    m_contentLayout->setSpacing(scaledSingle(kSpacing));
    setFixedSize(scaledSingle(kWidth), scaledSingle(kHeight));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(getTitleLayout());
    layout->addLayout(m_contentLayout);
}

void ImportPPTOptionDlg::onImportAsPictures()
{
    importChoice = AsPictures;
    accept();
}

void ImportPPTOptionDlg::onImportAsObjects()
{
    importChoice = AsObjects;
    accept();
}
