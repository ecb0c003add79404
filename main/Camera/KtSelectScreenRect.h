#pragma once
// A frame over the whole desktop for choosing a screen area to record and showing it while it is
// recorded: a left drag selects the area (reported, inside its dashed frame, by selectRect), and
// while recording the frame blinks red and black every second. Nothing in the program shows it yet.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QTimer;

class KtSelectScreenRect : public QWidget
{
    Q_OBJECT

public:
    explicit KtSelectScreenRect(QWidget* parent = nullptr);
    ~KtSelectScreenRect() override;

    void resetSelection();
    // 0 idle, 1 dragging, 2 selected, 3 recording.
    int state() const { return m_state; }
    QRect selection() const { return m_selection; }
    QColor frameColor() const { return m_frameColor; }

signals:
    void selectRect(QRect rect);

public slots:
    void onStartSelectRect();
    void onRecordStart();
    void onRecordPause();
    void onTimeOut();
    void onHideSelect();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSelection(const QPoint& end);

    QPoint m_startPoint;
    QPoint m_endPoint;
    int m_state = 0;
    QRect m_selection;
    QColor m_frameColor;
    QTimer* m_pBlinkTimer = nullptr;
};
