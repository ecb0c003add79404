#pragma once
// The document-camera window: a frameless window over one screen with the camera's live picture,
// on which the teacher writes, erases, pans, zooms, rotates, freezes and splits the picture,
// captures an area or snaps the frame into the board document, and records the camera with the
// microphone. Made by the tool manager with the main window as parent; it tells its owner when it
// has closed, and its owner deletes it. GUI thread only.

#include "MenuClickedType.h"
#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtResizeWidget.h"
#include "core/ButtonInfo.h"
#include "widget/Kt4KWidget.h"
#include "widget/KtScreenCapture.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class IApplication;
class KtCameraScene;
class KtCameraView;
class KtClearPanel;
class KtColorForm;
class KtFadesWidget;
class KtSvgTextButtonWidget;
class KtViewWidget;
class KtZoomForm;
class QGraphicsProxyWidget;
class QGraphicsSimpleTextItem;
class QToolButton;

// The camera window's toolbar panel: a rounded, faintly tinted band behind the buttons.
class KtToolBarWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    using Kt4KWidget::Kt4KWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class KtCameraWidget : public QWidget
{
    Q_OBJECT

public:
    KtCameraWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtCameraWidget() override;

    // The tool dispatcher: ids 120 to 130 of the command catalogue; others do nothing.
    void executeTool(int id);
    // Shows or hides the picture and the buttons that need it; the toolbar narrows without them.
    void setCameraConnected(bool connected);
    void updateRotateIcon();
    // Keeps the curtain's handle on the curtain's free edge, whatever the picture's turn.
    void updateHandlePosition();
    // Asks before closing while a recording runs; true when the window may close.
    bool confirmClose();
    void hidePopups();
    // The view as shown, marks included, and its place and size in the window.
    QPixmap grabView(QPoint& pos, QSize& size);

    // The tool manager's answer to a picture of kind 0 (the current page): whether it was saved
    // and inserted. Only then does the window say so.
    void onCapturePlaced(bool placed);

    // For the tool manager and tests.
    KtViewWidget* liveView() const { return m_pViewWidget; }
    QGraphicsProxyWidget* livePicture() const { return m_pLivePicture; }
    KtCameraView* view() const { return m_pView; }
    KtToolBarWidget* toolBar() const { return m_pToolBar; }
    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }
    QList<int> buttonIds() const { return m_buttonOrder; }
    KtColorForm* colorPopup() const { return m_pColorForm; }
    KtZoomForm* zoomPopup() const { return m_pZoomForm; }
    KtClearPanel* eraserPopup() const { return m_pClearPanel; }
    KtResizeWidget* splitHandle() const { return m_pResizeWidget; }
    KtRecordTimeWidget* timerWindow() const { return m_pRecordTimeWidget; }
    KtScreenCapture* captureOverlay() const { return m_pScreenCapture; }
    QGraphicsSimpleTextItem* notConnectedText() const { return m_pNotConnectedText; }
    QString temporaryFolder() const { return m_strTempFolder; }
    bool canExit() const { return m_bCanExit; }
    bool isFrozen() const { return m_bFrozen; }
    QColor penColor() const { return m_penColor; }
    QString rotateIcon() const { return m_rotateIcon; }

signals:
    // The window has closed.
    void closeCameraWidget();
    // Not emitted; kept for the window's connections.
    void changeToolManger();
    void addToCurrentPageItem(QPixmap picture);
    // A saved video at videoPath with its picture, for the current page; only for a video that
    // was converted and copied to its destination.
    void addVideoToCurrentPage(QString videoPath, QString picturePath);
    void changeToolTipsState();
    // A captured or snapped picture and what the teacher chose to do with it.
    void signal_CaptureFinishPixmap(QPixmap picture, MenuClickedType choice);

public slots:
    // Shows camera nIndex of the program-wide lists at the resolution "<w>x<h>".
    void onSetCamera(int nIndex, QString resolution);
    void onCloseCamera(int nIndex);
    // A device dialog of the window's own; nothing connects or calls it.
    void onCameraBtnClicked();
    void onRestore();
    void onZoomValueChanged(double rValue);
    // An area capture; nothing connects or calls it.
    void onApplicationCapture();
    // Starts a recording, or ends the running one through the timer window's save dialog.
    void onRecording();
    void onChangeSelectState(QToolButton* button);
    void onCaptureFinishPixmap(QPixmap pixmap, MenuClickedType type);
    void onMinimumSizeWindow();
    void onCloseWindow();
    void onChangePenColor(QColor color);
    void onChangePixmapSize(QSize sz);
    void onHandToolRelease();
    // The save dialog's answer: 0 save, 1 save and insert, 2 cancel, 3 closed.
    void onStopRecording(int action, QString fileName, QString folder);
    void onImageCaptured(int id, QImage image);
    void onPixelEraser();
    void onClearEraser();
    void on_tools_slot();
    // A camera was plugged in (arrived) or unplugged; strDevice names the device that went.
    void on_ChangeCameraDevices(QStringList list, bool arrived, QString strDevice);
    void on_ClickOnScene();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Every close (onCloseWindow, the window manager) asks first while a recording runs.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void placePopup(KtFadesWidget* popup, int id, int height);
    void selectHandTool();
    void clickHand();
    void closeCaptureOverlay();
    void showMessage(const QString& text, const QString& title);
    // "The picture has been inserted ..."; OK returns to the hand tool.
    void announceInserted();
    void placeNotConnectedText();
    // The end of a conversion: copies the video and tells the teacher.
    void onRecordConverted(QString videoPath, QString imagePath, QString problem);
    void setExitEnabled(bool enabled);

    IApplication* m_pApp;
    KtCameraView* m_pView = nullptr;
    KtCameraScene* m_pScene = nullptr;
    QGraphicsProxyWidget* m_pLivePicture = nullptr;
    bool m_bFrozen = false;
    QString m_strTempFolder;
    QPointer<KtScreenCapture> m_pScreenCapture;
    KtViewWidget* m_pViewWidget = nullptr;
    KtColorForm* m_pColorForm = nullptr;
    KtZoomForm* m_pZoomForm = nullptr;
    KtClearPanel* m_pClearPanel = nullptr;
    QPointer<KtResizeWidget> m_pResizeWidget;
    QPointer<KtRecordTimeWidget> m_pRecordTimeWidget;
    QCursor m_eraserCursor;
    QCursor m_handCursor;
    QColor m_penColor = Qt::black;
    KtToolBarWidget* m_pToolBar = nullptr;
    QMap<int, ButtonInfo> m_buttonInfos;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;
    QList<int> m_buttonOrder;
    bool m_bCanExit = true;
    QString m_rotateIcon;
    QGraphicsSimpleTextItem* m_pNotConnectedText = nullptr;
    QList<QImage> m_capturedImages;
    // Set by onCapturePlaced while a picture of kind 0 is being emitted.
    bool m_capturePlaced = false;
    // The save dialog's choice and destination, while the conversion runs.
    int m_pendingAction = -1;
    QString m_pendingDestination;
};
