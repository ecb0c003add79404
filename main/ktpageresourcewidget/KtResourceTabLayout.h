#pragma once
// The layout that the resource tabs share: a button inside a keyword box, and the page of the tabs
// that browse a tree (a top row of the back and forward buttons and the keyword box, the tree and
// the icon list under it).

class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace KtResourceTabLayout {

// The button at the right end inside the box.
void placeInside(QLineEdit* box, QWidget* button);
// Lays the tab out: the top row holds back and forward (forward first when the program runs
// right to left) and the keyword box, 10 apart; the tree and the list lie side by side under it.
QVBoxLayout* browsingLayout(QWidget* tab, QWidget* back, QWidget* forward, QLineEdit* keyword, QWidget* tree,
                            QWidget* list);

} // namespace KtResourceTabLayout
