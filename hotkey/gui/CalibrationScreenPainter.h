#pragma once
// What the two touch-frame calibration screens draw alike: the grey background, the message, the
// targets (a dot and a dashed cross each, green once taken) and the animated ring with its frame
// picture on the current target; and the animation's step, one per tick of the screen's 100 ms
// timer (ring radius = step x 16, steps 0 to 4). The screens differ in their targets and in how a
// point is taken. GUI thread.

#include <QBitmap>
#include <QFont>
#include <QPixmap>
#include <QPoint>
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

    // One tick of the animation about `centre` (the current target): the ring takes the current
    // step's radius, `repaint` runs with the part of the screen the step changes (ringArea), and
    // the step moves on (back to 0 after the last).
    template <class Repaint>
    void tick(const QPoint& centre, Repaint repaint)
    {
        m_ringRadius = m_step * kRingStep;
        repaint(ringArea(centre));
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
    // One paint of the painter's clip (the whole scene without one); remembers the ring it drew,
    // so that the next paint clears it. The same pixels as drawing everything anew.
    void paint(QPainter& painter, const Scene& scene);
    // What a paint at `centre` changes against the last one: the ring drawn last, the ring of the
    // current radius and the frame picture, with the pens' width around them.
    QRect ringArea(const QPoint& centre) const;
    // How many times the still part was drawn anew (tests).
    int stillLayerDraws() const { return m_stillDraws; }

    // The current target's place; (0, 0) when `current` is none of the targets.
    static QPoint centreOf(const CalibrationTarget* targets, int count, int current);

    // The picture each animation step shows: steps 0 and 1 the first, 2 the second, 3 and 4 the
    // fourth (the third is loaded and unused).
    static int pictureOfStep(int step);

private:
    // The still part as `scene` wants it, drawn anew when anything in it changed.
    const QPixmap& stillLayer(const Scene& scene, const QFont& font, qreal ratio);
    void drawStill(QPainter& painter, const Scene& scene) const;

    int m_step = 0;
    int m_ringRadius = 0;
    int m_previousX = 0;
    int m_previousY = 0;
    int m_previousRadius = 0;
    // The grey ring the last paint drew over the ring before it.
    int m_erasedX = 0;
    int m_erasedY = 0;
    int m_erasedRadius = 0;
    QPixmap m_pictures[4];
    QBitmap m_masks[4];
    QPixmap m_still;
    // What m_still shows.
    struct StillKey
    {
        QRect window;
        QString message;
        QRect messageRect;
        bool finished = false;
        QVector<CalibrationTarget> targets;
        QFont font;
        qreal ratio = 0;
        bool operator==(const StillKey& other) const;
    };
    StillKey m_stillKey;
    int m_stillDraws = 0;
};
