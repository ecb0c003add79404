#include "ktpageresourcewidget/KtResourceTabHead.h"

#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHeadIconSide = 28;
constexpr char kHeadBorderless[] = "border:none;";

QSize headIconSize()
{
    return QSize(scaledSingle(kHeadIconSide), scaledSingle(kHeadIconSide));
}

QToolButton* newStepButton()
{
    auto* button = new QToolButton;
    button->setIconSize(headIconSize());
    button->setStyleSheet(QLatin1String(kHeadBorderless));
    return button;
}

} // namespace

KtResourceTabHead KtResourceTabHead::make(const QString& placeholder, const QString& searchTip)
{
    KtResourceTabHead head;
    head.backButton = newStepButton();
    head.forwardButton = newStepButton();

    head.keywordBox = new KtLineEdit;
    head.keywordBox->setPlaceholderText(placeholder);
    head.keywordBox->setFixedHeight(scaledHeight(25));

    head.searchButton = new KtToolButton;
    head.searchButton->setToolTip(searchTip);
    head.searchButton->setIconSize(headIconSize());
    head.searchButton->setStyleSheet(QLatin1String(kHeadBorderless));
    head.showKeywordTyped(false);
    auto* inBox = new QHBoxLayout(head.keywordBox);
    inBox->addStretch();
    inBox->addWidget(head.searchButton);
    inBox->setContentsMargins(0, 0, 0, 0);

    head.row = new QHBoxLayout;
    if (rightToLeftFlag) {
        head.row->addWidget(head.forwardButton);
        head.row->addWidget(head.backButton);
    } else {
        head.row->addWidget(head.backButton);
        head.row->addWidget(head.forwardButton);
    }
    head.row->addWidget(head.keywordBox);
    return head;
}

void KtResourceTabHead::layOutTab(QWidget* tab, QWidget* tree, QWidget* list) const
{
    auto* middle = new QHBoxLayout;
    middle->addWidget(tree);
    middle->addWidget(list);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(row);
    layout->addLayout(middle);
    layout->setContentsMargins(0, scaledHeight(10), scaledWidth(10), scaledHeight(20));
}

void KtResourceTabHead::showKeywordTyped(bool typed) const
{
    searchButton->setIcon(QIcon(QLatin1String(typed ? ResourceIcons::kClearSearch : ResourceIcons::kSearch)));
}
