#pragma once
// What the two touch-frame calibration screens draw alike: the grey background, the message, the
// targets (a dot and a dashed cross each, green once taken) and the animated ring with its frame
// picture on the current target; and the animation's step, one per tick of the screen's 100 ms
// timer (ring radius = step x 16, steps 0 to 4). The screens differ in their targets and in how a
// point is taken. GUI thread.

#include <QBitmap>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

struct CalibrationTarget
{
    int x = 0;
    int y = 0;
    bool done = false;
};

class CalibrationScreenPainter
{
public:
    static constexpr int kAnimationSteps = 5;
    static constexpr int kRingStep = 16;

    // Loads the four frame pictures with their masks.
    CalibrationScreenPainter();

    // One tick of the animation: the ring takes the current step's radius, `repaint` runs, and
    // the step moves on (back to 0 after the last).
    template <class Repaint>
    void tick(Repaint repaint)
    {
        m_ringRadius = m_step * kRingStep;
        repaint();
        m_step = (m_step + 1) % kAnimationSteps;
    }
    void setStep(int step) { m_step = step; }
    int step() const { return m_step; }
    int ringRadius() const { return m_ringRadius; }

    struct Scene
    {
        QRect window;
        QString message;
        QRect messageRect;
        bool finished = false;
        const CalibrationTarget* targets = nullptr;
        int targetCount = 0;
        int current = 0;
        bool animationStopped = false;
    };
    // One paint from scratch; remembers the ring it drew, so that the next paint clears it.
    void paint(QPainter& painter, const Scene& scene);

    // The picture each animation step shows: steps 0 and 1 the first, 2 the second, 3 and 4 the
    // fourth (the third is loaded and unused).
    static int pictureOfStep(int step);

private:
    int m_step = 0;
    int m_ringRadius = 0;
    int m_previousX = 0;
    int m_previousY = 0;
    int m_previousRadius = 0;
    QPixmap m_pictures[4];
    QBitmap m_masks[4];
};
