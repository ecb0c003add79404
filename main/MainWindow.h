#pragma once
// The board program's main window: the board with its side panels, toolbars and popups. Built
// once by the application object (with itself and no parent), never deleted. GUI thread only.
//
// Only what the board program core uses is here yet: the board, the page navigator and the centre
// toolbar, the calls the services make, and the start-up document. Layout, panels, popups and the
// handling of commands come with the main window.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QRectF>
#include <QPixmap>
#include <QPointer>
#include <QString>

class Board;
class IApplication;
class IElement;
class KtPageNavigationWidget;
class KtRecoverDocumentWidget;
class KtToolWidgetCenter;

// The program-wide window mode: 1 while the main window (board mode) is in front, 0 in desktop
// annotation mode. Written only by the main window.
extern int boardWindowMode;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Neither shows nor sizes the window. app: the application object.
    MainWindow(IApplication* app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The second stage of the wiring, once the four services are initialised.
    virtual void initConnections();

    // Set in the constructor, never null afterwards.
    Board* getBoard() const { return m_pBoard; }
    virtual KtPageNavigationWidget* getPageNavigationWidget() const;
    virtual KtToolWidgetCenter* getToolWidgetCenter() const;
    // Font size of text made by handwriting recognition.
    virtual int getRecognitionFontSize() const;

    // Stop or start the animated pictures of the current page; nothing without one.
    virtual void stopGifAnimations();
    virtual void startGifAnimations();
    // Shows the ink canvas over the board, or hides it.
    virtual void showMultiInkCanvas(bool show);

    // Opens the document package at path (false: the start-up document).
    virtual void setOpenRunFilePath(const QString& path, bool flag);
    // At start-up without a document: clears the left-over working folders that hold nothing
    // worth keeping; when others remain, offers them in the recovery prompt (full screen on the
    // screen under the cursor), else starts a new document.
    virtual void checkRecoverDocuments();
    // The prompt while it is up; null before and after.
    KtRecoverDocumentWidget* recoverDocumentWidget() const;

    // With 3 hides every popup form and side panel of the window. The other numbers come with the
    // main window's popups.
    virtual void showSecondWidget(int which, int);
    // The window state of the last state change (Qt::WindowStates; maximized at start).
    int getLastWindowState() const { return m_lastWindowState; }

    // The resource id an element record names: kind 7 "inkTextureID", 20 "source",
    // 34 "soundFileID", 38 "thumbnailID"; "" for another kind, a missing key or no JSON object.
    static QString getResourceIdFromJson(const QString& json, int kind);
    // The file of a resource id: the map's target when it has the id (whether or not a file is
    // there), else the entry of folder whose name is exactly fileName, else "".
    static QString findResourceFilePath(const QString& fileName, const QString& folder,
                                        QMap<QString, QString> nameToPath);

public slots:
    // Shows the page with that number (1-based).
    void onGotoPage(int page);
    // The board's synchronous requests: the drawing area and the page background rectangle of
    // the screen showing the window (the slide service computes both).
    void onNeedCurrentResolutionValidRect(QRectF& rect);
    void onNeedCurrentBackgroundRect(QRectF& rect);
    // A page frame switched the board's mode (text editing ended, handwriting started).
    void on_changemodestate_slot(Q_CANVAS_ENUM::ModeType mode);
    // The place of a linked file inside the open document.
    void onLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);
    // Desktop mode ended: its pictures without and with annotations, and its elements.
    void on_board_slot(QPixmap, QPixmap, QList<IElement*>);
    // The recovery prompt's answers: rebuild the document of that folder, or start a new one.
    virtual void onOuterRecoverDocument(QString folder);
    virtual void onOmitRecoverDocument();

signals:
    // The user enters desktop mode with this pen-tray slot's tool.
    void on_desktop_signal(int);
    // The pen-device configuration changed.
    void changeTavroConfig();
    // A toolbar button was pressed: text editing on the page ends.
    void btnClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void closeRecoverDocumentWidget();

    IApplication* m_pApp;
    Board* m_pBoard;
    KtPageNavigationWidget* m_pPageNavigationWidget;
    KtToolWidgetCenter* m_pToolWidgetCenter;
    // A window of its own, shown full screen; deleted once answered, or with the main window.
    QPointer<KtRecoverDocumentWidget> m_pRecoverWidget;
    int m_lastWindowState = Qt::WindowMaximized;
};
