#pragma once
// A colour swatch of desktop mode's pen popup that paints itself: its colour, and when selected an
// orange frame with a check mark.

#include <QColor>
#include <QToolButton>

class KtColorButton : public QToolButton
{
    Q_OBJECT

public:
    KtColorButton(const QColor& colour, QWidget* parent);

    virtual QColor color() const;
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_selected = false;
};
