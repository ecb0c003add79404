#pragma once
// The board program's application object, the one implementation of IApplication. Its constructor
// is the start-up sequence: design screen, splash, command catalogue, main window, the four
// services and desktop mode, their wiring, and the main window shown maximised. Afterwards every
// panel, popup, service and undo step reaches the main window, the services, desktop mode, the
// settings files and the catalogue through it. Made once by KtApplication::run and never deleted;
// the main window, the services and desktop mode live as long as the process. GUI thread only.
//
// Start-up handles pending events between its steps (the splash keeps playing), so code run from
// those events may find getters still answering null: every caller accepts that.

#include "core/ButtonInfo.h"
#include "core/IApplication.h"
#include "core/SettingsFiles.h"

#include <QMap>
#include <QString>

#include <memory>

class Extension;
class KtDesktopMode_Two;
class MainWindow;
class StartupFactory;

class SprelApplication : public IApplication
{
    Q_OBJECT

public:
    // The whole start-up sequence, building the program's own objects.
    SprelApplication();
    // The same with the objects a test's factory builds; factory is used only during construction.
    explicit SprelApplication(StartupFactory& factory);
    ~SprelApplication() override;

    // Builds an application object, gives it the start-up document and opens that document, or
    // runs the recovery check when there is none. The flag and the previous object change nothing.
    static SprelApplication* create(bool flag, const QString& documentPath, SprelApplication* previous);
    static SprelApplication* create(bool flag, const QString& documentPath, SprelApplication* previous,
                                    StartupFactory& factory);

    void openAtStart();
    // Opens a further document (nothing in the program calls it).
    void openDocument(const QString& path);
    void raiseMainWindow();

    IApplication* createApplication(bool flag) override;
    ModeService* getModeService() override { return m_pModeService; }
    SlideService* getSlideService() override { return m_pSlideService; }
    UndoService* getUndoService() override { return m_pUndoService; }
    FileService* getFileService() override { return m_pFileService; }
    QWidget* getMainWindow() override;
    Board* getBoard() override;
    IPages* getPages() override;
    IPopups* getPopups() override;
    IBoardWindow* getBoardWindow() override;
    IPagePlay* getPagePlay() override;
    QObject* getDesktopMode() override;
    QMap<int, QSettings*>& getSettings() override { return m_settingsFiles.settings(); }
    QMap<QString, QVariant>& getVariantMap() override;
    QMap<int, ButtonInfo>& getButtonInfos() override { return m_buttonInfos; }
    QMap<QString, int>& getButtonIds() override { return m_buttonIds; }
    QString getVersion() override;
    QString getApplicationName() override;
    QString getProductName() override;
    QString getCopyrightYears() override;
    void notifyAll(const QString& a, const QString& b, const QString& c) override;
    void sendBroadcast(const QString& a, const QString& b, const QString& c) override;

    // The extension registry (the main window under "SprelBoard.QMainWindow"); null after cleanup.
    Extension* extension() const { return m_pExtension.get(); }

protected slots:
    // Deletes the extension registry.
    void cleanup();
    void closeWindow();
    void exit();

private:
    std::unique_ptr<Extension> m_pExtension;
    MainWindow* m_pMainWindow = nullptr;
    ModeService* m_pModeService = nullptr;
    SlideService* m_pSlideService = nullptr;
    UndoService* m_pUndoService = nullptr;
    FileService* m_pFileService = nullptr;
    KtDesktopMode_Two* m_pDesktopMode = nullptr;
    QString m_strDocumentPath;
    QMap<int, ButtonInfo> m_buttonInfos;
    QMap<QString, int> m_buttonIds;
    SettingsFiles m_settingsFiles;
};
