#pragma once
// What the application object offers every panel, popup, service and undo action of the board
// program. SprelApplication is its only implementation; it lives until the process ends.

#include "core/ButtonInfo.h"
#include "core/IObject.h"

#include <QMap>
#include <QString>
#include <QVariant>

class Board;
class FileService;
class IBoardWindow;
class IPagePlay;
class IPages;
class IPopups;
class ModeService;
class QEvent;
class QSettings;
class QWidget;
class SlideService;
class UndoService;

class IApplication : public IObject
{
    Q_OBJECT

public:
    using IObject::IObject;

    // Builds a further, complete application object. Nothing in the program calls it.
    virtual IApplication* createApplication(bool flag) = 0;
    // The getters return null only while start-up has not created the object yet.
    virtual ModeService* getModeService() = 0;
    virtual SlideService* getSlideService() = 0;
    virtual UndoService* getUndoService() = 0;
    virtual FileService* getFileService() = 0;
    // The main window as a widget (its geometry, screen and state, its signals by name).
    virtual QWidget* getMainWindow() = 0;
    // What the main window's world offers the subsystems below it, each null until the main window
    // is built: its board, the pages of the page panel, its popups and side panels, the window's
    // modes and state, and page play.
    virtual Board* getBoard() = 0;
    virtual IPages* getPages() = 0;
    virtual IPopups* getPopups() = 0;
    virtual IBoardWindow* getBoardWindow() = 0;
    virtual IPagePlay* getPagePlay() = 0;
    // The desktop annotation window (KtDesktopMode_Two); callers cast it down.
    virtual QObject* getDesktopMode() = 0;
    // Index 0 ToolConfig.ini, 1 Advance.ini, 2 Language.ini. Objects handed out stay valid until exit.
    virtual QMap<int, QSettings*>& getSettings() = 0;
    // One program-wide map that nothing fills.
    virtual QMap<QString, QVariant>& getVariantMap() = 0;
    virtual QMap<int, ButtonInfo>& getButtonInfos() = 0;
    virtual QMap<QString, int>& getButtonIds() = 0;
    virtual QString getVersion() = 0;
    virtual QString getApplicationName() = 0;
    virtual QString getProductName() = 0;
    virtual QString getCopyrightYears() = 0;
    // Does nothing; nothing calls it.
    virtual void notifyAll(const QString& a, const QString& b, const QString& c) = 0;
    // Emits broadcast with the three texts in the same order.
    virtual void sendBroadcast(const QString& a, const QString& b, const QString& c) = 0;

signals:
    void loaded();
    void broadcast(QString, QString, QString);
    // Every left-button press anywhere in the program. The event is valid only during the emission.
    void mousepress_signal(QEvent*);
};
