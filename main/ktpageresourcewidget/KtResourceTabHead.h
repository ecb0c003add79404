#pragma once
// What every resource tab's head is made of: the keyword box with its search button inside at its
// right end, the button showing the clear picture while a keyword is typed. The tabs that browse a
// tree (Local's, Personal, Computer) get the whole head: the back and forward buttons, swapped when
// the program runs right to left, beside the keyword box, and the tab's layout of that row over its
// tree and list. The Search and Subject tabs lay out their own rows and take the search button
// alone. The widgets go to the tab through the layouts; the tab connects them and lets its history
// (KtResourceHistory) enable and picture the two step buttons. GUI thread only.

#include <QString>

class KtLineEdit;
class KtToolButton;
class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

struct KtResourceTabHead
{
    // placeholder and searchTip: the tab's own translated texts.
    static KtResourceTabHead make(const QString& placeholder, const QString& searchTip);

    // The search button, placed at the right end inside a keyword box that the tab made itself.
    static KtToolButton* addSearchButton(QLineEdit* keywordBox, const QString& searchTip);

    // The search button's look: the search picture, or the clear picture while a keyword is typed.
    static void showKeywordTyped(QAbstractButton* searchButton, bool typed);
    void showKeywordTyped(bool typed) const;

    // The tab's layout: the row, and below it the tree and the list side by side.
    void layOutTab(QWidget* tab, QWidget* tree, QWidget* list) const;

    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    KtLineEdit* keywordBox = nullptr;
    KtToolButton* searchButton = nullptr;
    QHBoxLayout* row = nullptr;
};
