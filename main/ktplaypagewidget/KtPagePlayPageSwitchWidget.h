#pragma once
// The page switch bar of page play: up, the page button with "i/n", and down, at one edge of the
// window. The main window keeps two (parent: its central widget), one at each edge; the right
// toolbar writes the page number into both and enables the steps. GUI thread only.

#include <QWidget>

class KtToolButton;

class KtPagePlayPageSwitchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtPagePlayPageSwitchWidget(QWidget* parent = nullptr);

    KtToolButton* previousButton() const { return m_pUpButton; }
    KtToolButton* pageButton() const { return m_pPageButton; }
    KtToolButton* nextButton() const { return m_pDownButton; }

signals:
    void on_changepagepre_signal();
    void on_changepagenext_signal();
    void on_showpagenavigation_signal();

private:
    KtToolButton* m_pUpButton;
    KtToolButton* m_pPageButton;
    KtToolButton* m_pDownButton;
};
