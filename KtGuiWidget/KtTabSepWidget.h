#pragma once
// One picture tab of a KtDockPanel: it paints the picture for its side and state and reports a
// click. Internal to the library.

#include <QPixmap>
#include <QWidget>

class KtTabSepWidget : public QWidget
{
    Q_OBJECT

public:
    // The pictures while the page is not shown and shown, for a dock on the left and on the right.
    KtTabSepWidget(QPixmap leftNormal, QPixmap leftShown, QPixmap rightNormal, QPixmap rightShown, bool left,
                   bool selected, bool collapseTab, QWidget* parent = nullptr);

    void setLeft(bool left);
    bool isLeft() const { return m_left; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

signals:
    void clicked();
    void hideWidget();  // declared for the panels' meta-objects; never emitted

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_leftNormal;
    QPixmap m_leftShown;
    QPixmap m_rightNormal;
    QPixmap m_rightShown;
    bool m_left;
    bool m_selected;
    bool m_collapseTab;  // not read: every tab paints and clicks alike
};
