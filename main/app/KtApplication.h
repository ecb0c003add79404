#pragma once
// The board program's application: one running instance per user (the base class), the start-up
// document of the command line, and the application object that KtApplication::run builds. It
// turns every left-button press in the program into mousepress_signal, and hides the board's
// embedded players while the program is not in front. Lives on main's frame for the whole run.

#include "QtSingleApplication.h"

#include <QString>

class SprelApplication;

class KtApplication : public QtSingleApplication
{
    Q_OBJECT

public:
    // The start-up document is the first argument, decoded as a file name.
    KtApplication(const QString& id, int& argc, char** argv);
    ~KtApplication() override;

    QString documentPath() const { return m_strDocumentPath; }

    // Builds the application object (which shows the main window and opens the start-up
    // document), forwards presses to it and runs the event loop; returns its result.
    int run();

    // Emits mousepress_signal before a press with only the left button held is delivered.
    bool notify(QObject* receiver, QEvent* event) override;

    // Nothing in the program calls these two.
    void setDocumentPath(const QString& path);
    void raiseMainWindow();

signals:
    // The event is valid only during the emission.
    void mousepress_signal(QEvent*);

public slots:
    // In board mode: the board's embedded players are shown while the program is active and
    // hidden while it is not.
    void onAppStateChangedSignal(Qt::ApplicationState state);

private:
    QString m_strDocumentPath;
    SprelApplication* m_pApplication = nullptr;   // never deleted: it lives until the process ends
};
