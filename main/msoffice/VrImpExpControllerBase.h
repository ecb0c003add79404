#pragma once
// The thread of one presentation import: run() calls its importer's import with the file, away
// from the GUI thread. The main window makes one per import, starts it, and deletes it only once
// it has finished (the destructor stops a running import and waits for it). GUI thread only,
// apart from run().

#include <QString>
#include <QThread>

class MainWindow;
class VrImpExpHelperBase;

class VrImpExpControllerBase : public QThread
{
    Q_OBJECT

public:
    // window: not owned, the way to the board. filePath: the presentation, in the form the main
    // window passes. importer: the singleton of the import's kind, not owned.
    VrImpExpControllerBase(MainWindow* window, const QString& filePath, VrImpExpHelperBase* importer);
    ~VrImpExpControllerBase() override;

    QString filePath() const { return m_filePath; }
    MainWindow* mainWindow() const { return m_window; }
    // The importer this controller drives.
    VrImpExpHelperBase* importer() const { return m_importer; }
    // Removes the connections run() made between the importer and this controller.
    virtual void disconnectImporterSignals();

public slots:
    // The importer ends at its next checkpoint (with code 4).
    virtual void stop();

protected:
    void run() override;

private:
    MainWindow* m_window;
    QString m_filePath;
    VrImpExpHelperBase* m_importer;
};
