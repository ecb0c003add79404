#pragma once
// The stopwatch's progress ring: a thin ring in the background colour over which the progress
// colour fills from 12 o'clock, clockwise or anticlockwise. A square widget of side 2 radius.

#include <QColor>
#include <QWidget>

class KtCirque : public QWidget
{
    Q_OBJECT

public:
    KtCirque(int ringWidth, int radius, const QColor& progressColour, const QColor& backgroundColour,
             QWidget* parent = nullptr);

    // percent 0 to 100.
    void setProgress(double percent);
    void setProgressColor(const QColor& colour, bool clockwise);
    void setRing(int ringWidth, int radius);

    double progress() const { return m_progress; }
    bool clockwise() const { return m_clockwise; }
    int ringWidth() const { return m_ringWidth; }
    int radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRingSegment(QPainter& painter, int start, int span, const QColor& colour) const;

    int m_ringWidth;
    int m_radius;
    QColor m_progressColour;
    QColor m_backgroundColour;
    double m_progress = 0;
    bool m_clockwise = true;
};
