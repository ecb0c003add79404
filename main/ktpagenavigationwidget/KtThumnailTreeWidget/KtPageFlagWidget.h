#pragma once
// A small corner flag with a number: a green quarter disc in the top-left corner under an orange
// number. Part of the page rows' family; no panel of the program shows one.

#include <QWidget>

class KtLabel;

class KtPageFlagWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtPageFlagWidget(QWidget* parent = nullptr);

    void setText(const QString& text);
    // The label's style sheet colours.
    void setColor(const QString& color, const QString& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KtLabel* m_pLabel = nullptr;
};
