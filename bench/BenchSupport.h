#pragma once
// What the benchmarks share: their output in "name: value" lines, percentiles, and the ink
// stroke records they write.

#include <QObject>
#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

class QElapsedTimer;
class QRandomGenerator;
class QWidget;

namespace Bench {

// A frame at 60 Hz, in milliseconds: what a step on the board may take.
inline constexpr double kFrameMs = 16.7;
// What seems to happen at once, in milliseconds: a window that opens, a list that fills.
inline constexpr double kInstantMs = 100;
// The longest wait, in seconds, that a teacher sits through with a waiting box shown (an import,
// a save) before taking the program for stuck.
inline constexpr double kAcceptedWaitS = 10;

QTextStream& out();
// Before the application: offscreen unless QT_QPA_PLATFORM names a platform, and the programs' own
// debug and info lines kept out of the figures.
void quietOffscreen();
void print(const QString& name, double value, int decimals = 2);
// Waits, handling events, until `done` holds. When it does not within timeoutMs the benchmark
// stops there: it says on its error output that `what` did not happen, and ends with code 1, so
// that no figure is printed of a step that never ended.
void waitOrStop(const std::function<bool()>& done, int timeoutMs, const QString& what);
// Stops the benchmark as waitOrStop does, saying why: a state it needs was not reached, and no
// figure of it would mean anything.
[[noreturn]] void stop(const QString& why);
// The shortest time of runs runs of run (each returns its seconds).
double bestOf(int runs, const std::function<double()>& run);
// The value below which the share p (0 to 1) of values lies; values must not be empty.
double percentile(std::vector<double> values, double p);
// The engine's record of an ink stroke of segments segments in one colour, somewhere on a
// 1920 by 1080 page: about 46 characters a segment.
QString inkRecord(QRandomGenerator& random, const QString& id, int segments);
// The largest resident memory of the process in megabytes since it started or since the last
// resetPeakMemory(), which lets a benchmark give each of its steps its own peak.
double peakMegabytes();
void resetPeakMemory();
// The resident memory of the process now in megabytes, what it had freed given back first.
double residentMegabytes();
// Waits until the display shows the window (one it has not shown yet paints nothing); stops the
// benchmark when it does not within 10 s.
void waitUntilShown(QWidget* window);
// Milliseconds of the repaint that the loop makes next on a shown board: the page hands its
// changed area to the view (a queued call), and the window repaints it.
double paintPosted(QObject* page, QObject* window);
// Handles events until the whole process (every thread) has used less than 5 % of one core for a
// second, and returns the time on clock when that quiet second began: the moment the work left
// over (pages built in the background, files written) was done. -1 when it stays busy for
// timeoutMs.
double secondsUntilIdle(const QElapsedTimer& clock, int timeoutMs);

// Counts the paints of the widgets it is installed on, so that a timed step can tell that it
// painted.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Bench
