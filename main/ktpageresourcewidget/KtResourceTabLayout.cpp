/*
 * Arranges widgets that the caller has already made and keeps no state. Both functions install a
 * layout on a widget they are given, which must not have one yet, since Qt refuses a second.
 */
#include "ktpageresourcewidget/KtResourceTabLayout.h"

#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace KtResourceTabLayout {

void placeInside(QLineEdit* box, QWidget* button)
{
    auto* inBox = new QHBoxLayout(box);
    inBox->addStretch();
    inBox->addWidget(button);
    inBox->setContentsMargins(0, 0, 0, 0);
}

QVBoxLayout* browsingLayout(QWidget* tab, QWidget* back, QWidget* forward, QLineEdit* keyword, QWidget* tree,
                            QWidget* list)
{
    auto* top = new QHBoxLayout;
    top->setSpacing(scaledWidth(10));
    top->addWidget(rightToLeftFlag ? forward : back);
    top->addWidget(rightToLeftFlag ? back : forward);
    top->addWidget(keyword);
    auto* middle = new QHBoxLayout;
    middle->addWidget(tree);
    middle->addWidget(list);
    // Built on the tab itself, so the widgets of the two nested rows become its children when the
    // rows are added.
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->setContentsMargins(0, scaledHeight(10), scaledWidth(10), scaledHeight(20));
    return layout;
}

} // namespace KtResourceTabLayout
