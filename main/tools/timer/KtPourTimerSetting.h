#pragma once
// The frameless window in which the teacher types the count-down length in whole minutes
// (1 to 1440). OK hands the text on; the close picture only hides the window.

#include "TimerWindowFrame.h"

#include <QWidget>

class KtToolButton;
class QLabel;
class QLineEdit;

class KtPourTimerSetting : public QWidget
{
    Q_OBJECT

public:
    explicit KtPourTimerSetting(QWidget* parent = nullptr);

    QLineEdit* minutesEdit() const { return m_minutesEdit; }
    KtToolButton* okButton() const { return m_okButton; }

signals:
    void on_send_min_signal(const QString& minutes);
    // How far a drag has just moved the window.
    void moveDistance(const QPoint& distance);
    // The window goes away; its caller shows itself again.
    void showCaller();

public slots:
    void on_OKButton_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_promptLabel = nullptr;
    QLabel* m_unitLabel = nullptr;
    QLineEdit* m_minutesEdit = nullptr;
    KtToolButton* m_okButton = nullptr;
    TimerWindowFrame::Drag m_drag;
};
