#pragma once
// A round button of desktop mode's toolbar that paints itself: a ring and a disc in its fill
// colour (orange while selected) with its SVG over them. Dragging it reports the movement, so that
// the logo can move the toolbar.

#include <QColor>
#include <QToolButton>

class KtDeskModeButton : public QToolButton
{
    Q_OBJECT

public:
    KtDeskModeButton(const QSize& size, const QString& svgPath, QWidget* parent);

    virtual void setSelected(bool selected);
    virtual void setSvgPath(const QString& svgPath);
    bool isSelected() const { return m_selected; }
    QString svgPath() const { return m_svgPath; }

signals:
    // The movement of the mouse since the last press or move, while the left button is held.
    void onMoveSignal(QPoint movement);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize m_size;
    QString m_svgPath;
    int m_lastX = 0;
    int m_lastY = 0;
    QColor m_fill;
    bool m_pressed = false;
    bool m_selected = false;
};
