#pragma once
// An opaque white panel with an animation in its middle, laid over another widget (the covered
// widget) while its owner waits. As an event filter of its parent it takes the covered widget's
// geometry whenever the parent is resized; it takes no input of its own (the owner is disabled
// meanwhile). Owns its animation.

#include <QPointer>
#include <QWidget>

class QLabel;
class QMovie;

class WaitingWidget : public QWidget
{
    Q_OBJECT

public:
    WaitingWidget(QWidget* covered, QWidget* parent = nullptr);
    ~WaitingWidget() override;

    // Replaces the animation by the one in `fileName` (its format taken from the data) and starts
    // it; a file that cannot be read shows nothing.
    void startMovie(const QString& fileName);
    void stopMovie();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QMovie* movie() const { return m_movie; }
    QLabel* label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* m_movie = nullptr;
    QLabel* m_label = nullptr;
    QPointer<QWidget> m_covered;
};
