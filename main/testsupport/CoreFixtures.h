#pragma once
// Shared helpers of the core's tests: an application whose getters answer what the test sets, and
// a main window whose page navigator and board calls are written to one ordered call log.

#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "platform/messages/CopyDataMessage.h"

#include <QList>
#include <QStringList>

class FileService;

// IApplication with plain members; nothing is owned.
class FakeApplication : public IApplication
{
public:
    QWidget* mainWindow = nullptr;
    QObject* desktopMode = nullptr;
    ModeService* modeService = nullptr;
    SlideService* slideService = nullptr;
    UndoService* undoService = nullptr;
    FileService* fileService = nullptr;

    IApplication* createApplication(bool) override { return nullptr; }
    ModeService* getModeService() override { return modeService; }
    SlideService* getSlideService() override { return slideService; }
    UndoService* getUndoService() override { return undoService; }
    FileService* getFileService() override { return fileService; }
    QWidget* getMainWindow() override { return mainWindow; }
    // What the main window offers, when mainWindow is one.
    Board* getBoard() override { return window() ? window()->getBoard() : nullptr; }
    IPages* getPages() override { return window() ? window()->getPageNavigationWidget() : nullptr; }
    IPopups* getPopups() override { return window(); }
    IBoardWindow* getBoardWindow() override { return window(); }
    IPagePlay* getPagePlay() override { return window(); }
    QObject* getDesktopMode() override { return desktopMode; }
    QMap<int, QSettings*>& getSettings() override { return m_settings; }
    QMap<QString, QVariant>& getVariantMap() override { return m_values; }
    QMap<int, ButtonInfo>& getButtonInfos() override { return m_infos; }
    QMap<QString, int>& getButtonIds() override { return m_ids; }
    QString getVersion() override { return {}; }
    QString getApplicationName() override { return {}; }
    QString getProductName() override { return {}; }
    QString getCopyrightYears() override { return {}; }
    void notifyAll(const QString&, const QString&, const QString&) override {}
    void sendBroadcast(const QString&, const QString&, const QString&) override {}

private:
    MainWindow* window() const { return qobject_cast<MainWindow*>(mainWindow); }

    QMap<int, QSettings*> m_settings;
    QMap<QString, QVariant> m_values;
    QMap<int, ButtonInfo> m_infos;
    QMap<QString, int> m_ids;
};

// The page navigator with its page tree, every replay call written to the log
// ("restorePageItem p2 1"); the replays that change rows run as in the program.
class RecordingNavigator : public KtPageNavigationWidget
{
public:
    RecordingNavigator(IApplication* app, QStringList& log, QWidget* parent)
        : KtPageNavigationWidget(app, parent), m_log(log) {}

    void removePageItem(const KtPageRecord& page) override;
    void restorePageItem(const KtPageRecord& page, const QImage& thumbnail) override;
    void selectPageById(QString slideId) override;
    void undoMovePage(const KtPageRecord& target) override;
    void undoMoveGroup(const KtGroupRecord& target) override;
    void addGroup(QString groupId, QString groupName, int index) override;
    void deleteGroup(QString groupId) override;
    void redoFirstAddGroup(QStringList ids, QStringList names) override;
    void undoFirstAddGroup() override;

    // The size of each thumbnail handed to restorePageItem, in call order.
    QList<QSize> thumbnailSizes;
    QList<QImage> thumbnails;

private:
    QStringList& m_log;
};

// A main window whose navigator records, and whose ink canvas and animation calls are logged
// ("stopGifAnimations", "showMultiInkCanvas 1").
class RecordingMainWindow : public MainWindow
{
public:
    RecordingMainWindow(IApplication* app, QStringList& log);

    KtPageNavigationWidget* getPageNavigationWidget() const override { return m_navigator; }
    RecordingNavigator* navigator() const { return m_navigator; }
    int getRecognitionFontSize() const override { return recognitionFontSize; }
    void stopGifAnimations() override { m_log.append("stopGifAnimations"); }
    void startGifAnimations() override { m_log.append("startGifAnimations"); }
    void showMultiInkCanvas(bool show) override { m_log.append(QString("showMultiInkCanvas %1").arg(show)); }

    int recognitionFontSize = 48;

private:
    QStringList& m_log;
    RecordingNavigator* m_navigator;
};

// Collects the commands that reach a stand-in device server (a receiver window titled as the
// server's, made by the test).
class StandInServer : public QObject
{
public:
    QList<Platform::CopyDataMessage> received;

    bool event(QEvent* event) override;
    // The command number of each message received, in order (0 for one that is no command).
    QList<qint32> commands() const;
};

// Writes the file service's Board.xml requests to the log ("addPage p1;p2; G 1 p2").
void recordBoardFileRequests(FileService& fileService, QStringList& log);

// Writes a free port to "ToolLink/Port" of Advance.ini in the data location (which must be in
// place), so that a tool link the test's board makes from now on listens there: the test takes
// no board's fixed port from a board running on this machine, and meets no other test's tools.
void useFreeToolLinkPort();
