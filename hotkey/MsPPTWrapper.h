#pragma once
// The presentation program's automation object, one for the controller. Least form: attaching
// always fails, the version read stores -1 and sets the done flag, and the presentation slots do
// nothing; each is logged as not built yet.
// TODO(#74): the automation of the running presentation program.
//
// The version is read on a thread of its own (the page must not freeze while the presentation
// program starts); the object goes back to the thread it came from at the end of the read, so
// that its later calls, timers and queued slots run on the GUI thread again.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>

class MsPPTWrapper : public QObject
{
    Q_OBJECT

public:
    explicit MsPPTWrapper(QObject* parent = nullptr);
    ~MsPPTWrapper() override;

    // True when attached to a running presentation program; false and detached otherwise.
    bool attachToPowerPoint();
    // Safe when detached.
    void detachFromPowerPoint();

    // The major version read last; -1 while none could be read.
    int version() const { return m_version; }
    bool isDone() const { return m_done.load(); }
    void clearDone() { m_done.store(false); }
    // Where the object goes at the end of PPTVersion (its present thread when not set).
    void setReturnThread(QThread* thread) { m_returnThread = thread; }
    bool currentInSlideShow();

public slots:
    // Reads the major version, sets the done flag and moves the object to its return thread.
    void PPTVersion();
    void togglePenTool(const QColor& color);
    void eraserTool();
    void cursorTool();
    void clearSlide();
    void blackSlide();
    void whiteSlide();
    void browseSlides();
    void laserTool();
    void enterSlideShow();
    void exitSlideShow();
    void zoomIn();
    void zoomOut();
    void previousSlideShow();
    void nextSlideShow();
    void previousSlide();
    void nextSlide();

private:
    void logNotBuilt(const char* operation) const;

    std::atomic<int> m_version{-1};
    std::atomic<bool> m_done{false};
    QPointer<QThread> m_returnThread;
};
