#pragma once
// Base of desktop mode's small popups: a light rounded panel and, when the popup has a title, a
// black title band with a close button, by which the popup is dragged and closed.

#include <QWidget>

class KtDeskModeWidgetBase : public QWidget
{
    Q_OBJECT

public:
    KtDeskModeWidgetBase(const QString& title, QWidget* parent);
    explicit KtDeskModeWidgetBase(QWidget* parent);

signals:
    void onCloseSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect closeRect() const;

    QString m_title;
    bool m_closePressed = false;
    bool m_dragging = false;
    int m_lastX = 0;
    int m_lastY = 0;
};
