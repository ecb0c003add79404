/*
 * Builds the row of step buttons and keyword box at the head of a resource tab, and later sets it
 * above the tab's tree and list. make creates the widgets without a parent and returns plain
 * pointers to them. layOutTab installs the layout on the tab, which is when Qt gives the widgets a
 * parent, so a head that is made must also be laid out. The search button goes another way: its
 * layout sits on the keyword box, which becomes its parent at once.
 */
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

void styleHeadButton(QToolButton* button)
{
    button->setIconSize(QSize(scaledSingle(kHeadIconSide), scaledSingle(kHeadIconSide)));
    button->setStyleSheet(QLatin1String(kHeadBorderless));
}

QToolButton* newStepButton()
{
    auto* button = new QToolButton;
    styleHeadButton(button);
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
    head.searchButton = addSearchButton(head.keywordBox, searchTip);

    head.row = new QHBoxLayout;
    head.row->setSpacing(scaledWidth(10));
    // Only the order of adding depends on the direction; the pointers keep their meaning, so
    // callers connect them the same way.
    head.row->addWidget(rightToLeftFlag ? head.forwardButton : head.backButton);
    head.row->addWidget(rightToLeftFlag ? head.backButton : head.forwardButton);
    head.row->addWidget(head.keywordBox);
    return head;
}

KtToolButton* KtResourceTabHead::addSearchButton(QLineEdit* keywordBox, const QString& searchTip)
{
    auto* button = new KtToolButton;
    button->setToolTip(searchTip);
    styleHeadButton(button);
    // The picture does not follow the box by itself: whoever watches the text has to call
    // showKeywordTyped again.
    showKeywordTyped(button, false);
    auto* inBox = new QHBoxLayout(keywordBox);
    inBox->addStretch();
    inBox->addWidget(button);
    inBox->setContentsMargins(0, 0, 0, 0);
    return button;
}

void KtResourceTabHead::showKeywordTyped(QAbstractButton* searchButton, bool typed)
{
    searchButton->setIcon(QIcon(QLatin1String(typed ? ResourceIcons::kClearSearch : ResourceIcons::kSearch)));
}

void KtResourceTabHead::showKeywordTyped(bool typed) const
{
    showKeywordTyped(searchButton, typed);
}

void KtResourceTabHead::layOutTab(QWidget* tab, QWidget* tree, QWidget* list) const
{
    auto* middle = new QHBoxLayout;
    middle->addWidget(tree);
    middle->addWidget(list);
    auto* layout = new QVBoxLayout(tab);
    // Gives the row and its widgets to the tab's layout, so a head can be laid out only once.
    layout->addLayout(row);
    layout->addLayout(middle);
    layout->setContentsMargins(0, scaledHeight(10), scaledWidth(10), scaledHeight(20));
}
