#pragma once
// One row of the slide show's page list: the page's thumbnail with its number, highlighted while
// it is the page shown. The row takes neither focus nor the mouse, so that taps reach the list,
// which owns the row as its item's widget. GUI thread only.
//
// Page play never shows a page in the row itself, so the row has no slide view.

#include <QPixmap>
#include <QWidget>

class KtLabel;

class KtSimpleThumbnailWidget : public QWidget
{
    Q_OBJECT

public:
    // number: the page number shown, counted from 1.
    KtSimpleThumbnailWidget(QPixmap thumbnail, int number, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    // A null picture is ignored; otherwise it is fitted to the row and shown.
    void setThumbnail(QPixmap thumbnail);
    QPixmap thumbnail() const { return m_thumbnail; }
    QString numberText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_thumbnail;
    KtLabel* m_pNumberLabel;
    KtLabel* m_pThumbnailLabel;
    bool m_bSelected = false;
};
