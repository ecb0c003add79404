#pragma once
// The row above the tree and the list of the resource tabs that browse (Local's, Computer): the
// back and forward buttons, swapped when the program runs right to left, and the keyword box
// with its search button inside at its right end. The widgets go to the tab through the row's
// layout, which the tab puts into its own; the tab connects them and lets its history
// (KtResourceHistory) enable and picture the two step buttons. GUI thread only.

#include <QString>

class KtLineEdit;
class KtToolButton;
class QHBoxLayout;
class QToolButton;

struct KtResourceTabHead
{
    // placeholder and searchTip: the tab's own translated texts.
    static KtResourceTabHead make(const QString& placeholder, const QString& searchTip);

    // The search button's look: the search picture, or the clear picture while a keyword is typed.
    void showKeywordTyped(bool typed) const;

    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    KtLineEdit* keywordBox = nullptr;
    KtToolButton* searchButton = nullptr;
    QHBoxLayout* row = nullptr;
};
