#pragma once
// The slide-show control of the presentation program the teacher runs, one for the controller,
// parentless and kept for the settings window's life. On Linux the program is LibreOffice Impress,
// reached two ways (PresentationPaths.h says which operation takes which). By its own keys:
// attaching finds its windows (it is never started), and each operation looks them up afresh.
// Every key goes only where it belongs: the slide-show keys (Right, Left, B, W, Escape) only to
// Impress's slide show while it runs and is in front, the editing keys (Page Down, Page Up,
// Shift+F5) only to its editing window in front; otherwise nothing is sent and a line is logged.
// Through LibreOffice's programming interface on its pipe: the running show's pen, eraser, ink and
// arrow, the editing view's zoom and slide sorter, each walked afresh from the office's root
// object, which is looked up again once when the office no longer answers (closed, or closed and
// started again). An operation that cannot act (no office listening, no show running) does nothing
// and says so once, until it acts again. Operations that Impress has no equivalent for do nothing
// and are logged once.
//
// The version is read on a thread of its own (the page must not freeze while the presentation
// program answers); the object goes back to the thread it came from at the end of the read, so
// that its later calls run on the GUI thread again. Operations that arrive while the read runs,
// from clearVersionReady() to its end, are dropped and logged. GUI thread otherwise.

#include <QByteArray>
#include <QHash>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVariant>

#include <atomic>

#include <memory>

namespace Platform {
class IOfficeObject;
struct WindowEntry;
}

class MsPPTWrapper : public QObject
{
    Q_OBJECT

public:
    explicit MsPPTWrapper(QObject* parent = nullptr);
    ~MsPPTWrapper() override;

    // True when Impress shows a window now, which it keeps attached to; false and detached
    // otherwise. Starts nothing.
    bool attachToPowerPoint();
    // Safe when detached.
    void detachFromPowerPoint();
    bool isAttached() const { return m_attached; }

    // The major version read last; -1 while none could be read.
    int version() const { return m_version.load(std::memory_order_acquire); }
    // Set when a version read ends, whatever its outcome (written after the version).
    bool versionReady() const { return m_versionReady.load(std::memory_order_acquire); }
    // Before a version read: clears the flag, and operations are dropped until the read ends.
    void clearVersionReady();
    // Where the object goes at the end of PPTVersion (its present thread when not set).
    void setReturnThread(QThread* thread) { m_returnThread = thread; }

public slots:
    // Whether Impress's slide show runs: false at once while detached, without looking.
    bool currentInSlideShow();
    // Impress tells no version to another program: -1, with the version read before kept; sets
    // the ready flag and moves the object to its return thread.
    int PPTVersion();

    // The slide show: next and previous step, black and white screen, end.
    void nextSlideShow();
    void previousSlideShow();
    void blackSlide();
    void whiteSlide();
    void exitSlideShow();
    // The editing window: next and previous slide, the show from the current slide.
    void nextSlide();
    void previousSlide();
    void enterSlideShow();

    // The running show's pen: black, or the colour given, of normal width; the highlighter a wide
    // yellow one; the eraser; the arrow (the pen off); all ink of the shown slide erased.
    void penTool();
    void togglePenTool(const QColor& color);
    void eraserTool();
    void cursorTool();
    void highlighterTool();
    void clearSlide();
    // The editing window of the presentation last active: its slide sorter, its zoom.
    void browseMode();
    void zoomIn();
    void zoomOut();
    // Without an equivalent in Impress: logged once each, nothing else.
    void laserTool();
    void browseSlides();

private:
    enum class Target { Editing, SlideShow };
    // One key, with modifiers, for the Impress window of `target` in front; `retry` as the
    // operation has it.
    void sendKey(const char* operation, Target target, bool retry, int modifiers, int virtualKey);
    // Attaches to the Impress program among `shown`; false when it shows no window.
    bool attachTo(const QList<Platform::WindowEntry>& shown);
    // Whether the program attached to still shows an Impress window among `shown`.
    bool rootAnswers(const QList<Platform::WindowEntry>& shown) const;
    // The windows of the attached program of `target`, uppermost first.
    QList<Platform::WindowEntry> windowsOf(Target target, const QList<Platform::WindowEntry>& shown) const;
    bool droppedDuringVersionRead(const char* operation) const;
    void notOnThisSystem(const char* operation);

    using Object = std::unique_ptr<Platform::IOfficeObject>;
    // The office's desktop from its root, the root looked up again once when it does not answer.
    Object officeDesktop(const char* operation);
    Object showController(const char* operation);
    // The editing controller of the presentation last active; its window in frame when asked.
    Object editingController(const char* operation, Object* frame = nullptr);
    // A property of the show's engine (its pen modes and ink); false when it refused it.
    bool showEngineProperty(Platform::IOfficeObject& controller, const char* name, const QVariant& value);
    bool showPen(const char* operation, const QColor& color, double width);
    void zoomBy(const char* operation, int step);
    // An operation that could not act says why once, until it has acted or the reason changed.
    void cannotAct(const char* operation, const char* why);
    void acted(const char* operation);

    bool m_attached = false;
    quint64 m_program = 0;   // the X client of the Impress attached to; 0 detached
    QSet<QByteArray> m_toldWithoutKey;
    QHash<QByteArray, QByteArray> m_toldCannotAct;   // operation: the reason told last
    Object m_office;   // the office's root; null until found
    std::atomic<int> m_version{-1};
    std::atomic<bool> m_versionReady{false};
    std::atomic<bool> m_versionReading{false};
    QPointer<QThread> m_returnThread;
};
