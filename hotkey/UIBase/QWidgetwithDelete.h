#pragma once
// One entry of a pen-colour list: a colour swatch with a small red delete mark in its top-left
// corner, or, with `isAddButton`, the list's add button (a grey block with a white plus). The
// owner sets the public members and repaints. Sizes follow the screen's two axes separately, as
// measured at construction.

#include <QColor>
#include <QWidget>

class QWidgetwithDelete : public QWidget
{
    Q_OBJECT

public:
    explicit QWidgetwithDelete(QWidget* parent = nullptr);

    QColor color;  // invalid until the owner sets it: then only the outline is painted
    bool isAddButton = false;
    bool showDelete = true;

    qreal widthFactor() const { return m_fx; }
    qreal heightFactor() const { return m_fy; }

signals:
    // Both carry the swatch's parent, the list container.
    void addSignal(QWidget* list);
    void deleteSignal(QWidget* list);
    // The swatch itself is the sender.
    void clickSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    qreal m_fx;
    qreal m_fy;
};
