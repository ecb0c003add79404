#pragma once
// The row above the tree and the list of the resource tabs that browse (Local's, Computer): the
// back and forward buttons, swapped when the program runs right to left, and the keyword box
// with its search button inside at its right end; and the tab's layout of that row over its tree
// and list. The widgets go to the tab through the layouts; the tab connects them and lets its
// history (KtResourceHistory) enable and picture the two step buttons. GUI thread only.

#include <QString>

class KtLineEdit;
class KtToolButton;
class QHBoxLayout;
class QToolButton;
class QWidget;

struct KtResourceTabHead
{
    // placeholder and searchTip: the tab's own translated texts.
    static KtResourceTabHead make(const QString& placeholder, const QString& searchTip);

    // The tab's layout: the row, and below it the tree and the list side by side.
    void layOutTab(QWidget* tab, QWidget* tree, QWidget* list) const;

    // The search button's look: the search picture, or the clear picture while a keyword is typed.
    void showKeywordTyped(bool typed) const;

    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    KtLineEdit* keywordBox = nullptr;
    KtToolButton* searchButton = nullptr;
    QHBoxLayout* row = nullptr;
};
