#pragma once
// The small timer window of a camera recording: the elapsed time, counting from one second at
// once, and a close button. Closing it (or the camera window's Record again) stops the clock and
// asks, in the save dialog, what becomes of the recording; the answer leaves as stopRecording.
// A child window of the camera window, which closes and deletes it. GUI thread only.

#include <QWidget>

class KtSaveRecordingWidget;
class QLCDNumber;
class QTimer;

class KtRecordTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtRecordTimeWidget(QWidget* parent = nullptr);
    ~KtRecordTimeWidget() override;

    QString shownTime() const;
    KtSaveRecordingWidget* saveDialog() const { return m_pSaveDialog; }
    QTimer* clock() const { return m_pClock; }

signals:
    // action: 0 save, 1 save and insert, 2 cancel, 3 the dialog closed; fileName ends in ".avi".
    void stopRecording(int action, QString fileName, QString folder);

public slots:
    // Stops the clock and runs the save dialog with a fresh name; returns the dialog's result.
    int onCloseWindow();
    void onUpdateTime();
    void on_saverecording_slot(int action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bDragging = false;
    int m_dragX = 0;
    int m_dragY = 0;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    QLCDNumber* m_pDisplay = nullptr;
    QTimer* m_pClock = nullptr;
    // No parent: it is a top-level dialog of its own, deleted with the timer window.
    KtSaveRecordingWidget* m_pSaveDialog = nullptr;
};
