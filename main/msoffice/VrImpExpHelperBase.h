#pragma once
// What both presentation importers share: the page allowance, the stop flag and the signals the
// main window listens to. An importer is a singleton on the GUI thread; its import runs on the
// thread of the controller that calls it and emits these signals there, so the main window
// gets them queued (askForPartialImport blocking: the import waits for the answer).

#include "platform/OfficeObject.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <atomic>
#include <utility>

class IImportBoard;

// The code of errorOccured, the last signal of every import.
enum ImpExpResult {
    ImpExpDone = 0,
    ImpExpNoPresentationProgram = 1,
    ImpExpNoWordProcessor = 2,
    ImpExpCannotOpen = 3,
    ImpExpStopped = 4,  // stopped, or a partial import declined: no message
    ImpExpNotConverted = 5,  // the presentation gave fewer slide pictures than pages to import
};

class VrImpExpHelperBase : public QObject
{
    Q_OBJECT

public:
    // Pages the import may still add (99 less the document's pages), set before it starts.
    void setAllowImportCount(int count) { m_allowImportCount = count; }
    int allowImportCount() const { return m_allowImportCount; }

    // On the controller's thread: imports the presentation onto window's board, ending with
    // exactly one errorOccured.
    virtual void importFile(IImportBoard* window, const QString& filePath) = 0;

    // What a shape's Copy() gave, in place of the system clipboard: filled on the import's
    // thread, read by the controller on the GUI thread.
    Platform::OfficePictureSlot& pictureSlot() { return m_pictureSlot; }

    // Runs call on the thread of context (the GUI thread) and waits for it; at once when already
    // there.
    template <typename Call>
    static void onGuiThread(QObject* context, Call&& call)
    {
        if (QThread::currentThread() == context->thread())
            call();
        else
            QMetaObject::invokeMethod(context, std::forward<Call>(call), Qt::BlockingQueuedConnection);
    }

public slots:
    // From any thread: the import ends at its next checkpoint with code 4.
    void stop() { m_stop = true; }

signals:
    void stepChanged(int currentStep, int totalSteps);
    // An ImpExpResult.
    void errorOccured(int errorCode);
    // The presentation has more slides than allowed pages; *ok (false before) gets the answer.
    void askForPartialImport(bool* ok, int allowed);

protected:
    // The controller clears the flag before and after the import it runs.
    friend class VrImpExpControllerBase;

    using QObject::QObject;
    bool stopRequested() const { return m_stop; }
    void clearStop() { m_stop = false; }
    // The flag itself, for the programs an import runs: raised, they are stopped.
    const std::atomic_bool* stopFlag() const { return &m_stop; }

private:
    Platform::OfficePictureSlot m_pictureSlot;
    std::atomic_int m_allowImportCount{0};
    std::atomic_bool m_stop{false};
};
