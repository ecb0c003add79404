#pragma once
// Whether a document operation (an open, a recovery, a save) is running. They run on the GUI
// thread and let the event loop turn between their steps, so that the progress window paints;
// meanwhile a save by hotkey or pen tray, a close or a document handed over by a second start
// would act on a document that is half built or half packed. While one runs, those saves and the
// close are refused by their handlers, and a hand-over waits: it is run from the event loop once
// the last operation has ended. Only the last one waits: each replaces the one waiting before it,
// so that a teacher who handed over several lessons meanwhile gets the last, and a flood of them
// asks one question, not one per lesson. Operations nest (an open that saves the changes first is
// one operation).

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DocumentOperations
{
public:
    // runHandOver runs one deferred hand-over; it is called only while context lives.
    DocumentOperations(QObject* context, std::function<void(const QString&)> runHandOver);

    // What a hand-over may open: a file that is there and is named as lessons are, in any case.
    static bool isLessonFile(const QString& path);

    bool running() const { return m_depth > 0; }
    // path waits for the end of the operations, in place of the one that waited.
    void deferHandOver(const QString& path);

    // Marks an operation as running for its lifetime.
    class Scope
    {
    public:
        explicit Scope(DocumentOperations& operations);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DocumentOperations& m_operations;
    };

private:
    void ended();

    QPointer<QObject> m_context;
    std::function<void(const QString&)> m_runHandOver;
    int m_depth = 0;
    std::optional<QString> m_deferred;
};
