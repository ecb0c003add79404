/*
 * Builds the camera window and runs its tools. A toolbar click reaches on_tools_slot, which finds
 * the button's id, sets the selected states and calls executeTool; several tools end in clickHand,
 * which takes the same path again for the hand. onSetCamera makes the live widget and puts it into
 * the scene inside a proxy, and onCloseCamera or the destructor takes both away. The curtain's
 * handle is a child of this window and not of the scene, so code that moves or turns the picture
 * calls updateHandlePosition afterwards.
 */
#include "Camera/KtCameraWidget.h"

#include "Camera/CameraDeviceLists.h"
#include "Camera/CameraLog.h"
#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtClearPanel.h"
#include "Camera/KtColorForm.h"
#include "Camera/KtDeviceListWidget.h"
#include "Camera/KtPixmapWidget.h"
#include "Camera/KtRecordTimeWidget.h"
#include "Camera/KtResizeWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/KtZoomForm.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/QUIControls.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "KtGuiWidget/KtMsgBox.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The toolbar's buttons, in their order; Record (125) has none, its id still works.
const int kToolBarIds[] = {120, 121, 122, 123, 124, 126, 127, 128, 129, 130};
// executeTool looks up the hand, freeze and split buttons without a null check, so these ids must
// stay in kToolBarIds.
const int kHandId = int(QUIControls::CameraHand);
const int kFreezeId = int(QUIControls::CameraFreeze);
const int kSplitId = int(QUIControls::CameraSplit);
const int kRotateId = int(QUIControls::CameraRotate);
const int kExitId = int(QUIControls::CameraExit);

constexpr int kToolBarWidth = 770;
constexpr int kToolBarNarrowWidth = 470;
constexpr int kToolBarHeight = 97;
constexpr int kHandleWidth = 28;
constexpr int kHandleHeight = 82;
constexpr double kPenWidth = 10.0;

const char kRotateIcons[4][40] = {":/svg/images/svg/toolbar/rotate1.svg", ":/svg/images/svg/toolbar/rotate2.svg",
                                  ":/svg/images/svg/toolbar/rotate3.svg", ":/svg/images/svg/toolbar/rotate4.svg"};

// The factors of the design screen, each counted as 1 when not above 1.
double widthFactor() { return qMax(1.0, double(getScreenWidthFactor())); }
double heightFactor() { return qMax(1.0, double(getScreenHeightFactor())); }
double singleFactor() { return getScreenScaleFactor(); }

} // namespace

// Fills a rounded panel that leaves room above and below. With factors of 1 and a height of 97,
// top is 10, bottom is 62 + 10 = 72 and each corner takes 30, so the straight part of a side runs
// just from 40 to 42; a lower toolbar would make the corners overlap.
void KtToolBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double wf = 30 * widthFactor();
    const double hf = 30 * heightFactor();
    const int top = int(10 * heightFactor());
    const int bottom = int(height() - 35 * heightFactor()) + top;
    const int w = width();
    QPainterPath path;
    path.moveTo(w - wf, top);
    path.lineTo(wf, top);
    path.quadTo(0, top, 0, top + hf);
    path.lineTo(0, bottom - hf);
    path.quadTo(0, bottom, wf, bottom);
    path.lineTo(w - wf, bottom);
    path.quadTo(w, bottom, w, bottom - hf);
    path.lineTo(w, top + hf);
    path.quadTo(w, top, w - wf, top);
    painter.fillPath(path, QColor(224, 224, 224, 50));
    QLinearGradient gradient(0, top, w, bottom);
    gradient.setColorAt(0, QColor(255, 224, 224, 50));
    gradient.setColorAt(0.9, QColor(224, 224, 224, 50));
    painter.setBrush(gradient);
    painter.drawPath(path);
}

// The order matters: the button infos are read before buildToolBar uses them, and the view and the
// popups exist before hidePopups and the closing clickHand, which reaches them through
// executeTool.
KtCameraWidget::KtCameraWidget(IApplication* app, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pApp(app)
    , m_eraserCursor(QPixmap(QStringLiteral(":/svg/images/svg/cursor/eraser.png")), 5, 26)
    , m_handCursor(QPixmap(QStringLiteral(":/svg/images/svg/cursor/hand.png")), 36, 36)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Camera"));
    if (m_pApp)
        m_buttonInfos = m_pApp->getButtonInfos();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch();
    KtSvgToolButton* close = createSvgToolButton(QStringLiteral(":/svg/images/svg/close.svg"), 23, 23);
    close->setObjectName(QStringLiteral("cameraCloseButton"));
    titleRow->addWidget(close);
    layout->addLayout(titleRow);
    connect(close, &QAbstractButton::clicked, this, &KtCameraWidget::onCloseWindow);

    m_pView = new KtCameraView(this);
    m_pScene = m_pView->cameraScene();
    layout->addWidget(m_pView);
    connect(m_pView, &KtCameraView::handToolRelease, this, &KtCameraWidget::onHandToolRelease);
    connect(m_pView, &KtCameraView::clickOnScene, this, &KtCameraWidget::on_ClickOnScene);

    auto* toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->addStretch();
    m_pToolBar = new KtToolBarWidget(this);
    toolRow->addWidget(m_pToolBar);
    toolRow->addStretch();
    layout->addLayout(toolRow);
    buildToolBar();

    m_pColorForm = new KtColorForm(this);
    connect(m_pColorForm, &KtColorForm::changePenColor, this, &KtCameraWidget::onChangePenColor);
    m_pZoomForm = new KtZoomForm(this);
    connect(m_pZoomForm, &KtZoomForm::restore, this, &KtCameraWidget::onRestore);
    connect(m_pZoomForm, &KtZoomForm::zoom, this, &KtCameraWidget::onZoomValueChanged);
    m_pClearPanel = new KtClearPanel(this);
    connect(m_pClearPanel, &KtClearPanel::pixelEraser, this, &KtCameraWidget::onPixelEraser);
    connect(m_pClearPanel, &KtClearPanel::clearEraser, this, &KtCameraWidget::onClearEraser);
    hidePopups();

    // Shown while no camera is connected; centred in the view by resizeEvent.
    m_pNotConnectedText = new QGraphicsSimpleTextItem(tr("Document camera is not connected"));
    m_pNotConnectedText->setFont(QFont(QStringLiteral("Arial"), 32));
    m_pNotConnectedText->setBrush(Qt::black);
    // One below the stroke being drawn and above the picture and the finished marks. Added with
    // addItem, the text is not among the items the hand moves.
    m_pNotConnectedText->setZValue(KtCameraScene::kDrawingZ - 1);
    m_pNotConnectedText->setVisible(false);
    m_pScene->addItem(m_pNotConnectedText);

    clickHand();
}

KtCameraWidget::~KtCameraWidget()
{
    // The live view has no Qt parent: the proxy that embeds it owns it.
    if (m_pLivePicture) {
        // The view and its scene still exist here, since a QWidget deletes its children after this
        // body. removeItem hands the proxy back, and deleting it deletes the embedded widget.
        m_pScene->removeItem(m_pLivePicture);
        delete m_pLivePicture;
        m_pLivePicture = nullptr;
        m_pViewWidget = nullptr;
    }
}

void KtCameraWidget::buildToolBar()
{
    m_pToolBar->set4KFixedSize(kToolBarWidth, kToolBarHeight);
    auto* row = new QHBoxLayout(m_pToolBar);
    for (int id : kToolBarIds) {
        // An id without an entry gives an empty ButtonInfo and still gets its button, so m_buttons
        // holds each id of kToolBarIds.
        const ButtonInfo info = m_buttonInfos.value(id);
        KtSvgTextButtonWidget* button = createSvgTextButton(info.caption, info.iconPath, info.secondIconPath, 64, 64);
        button->setTextColor(QStringLiteral("rgb(0,0,0)"));
        button->setParent(m_pToolBar);
        row->addWidget(button);
        m_buttons.insert(id, button);
        m_buttonOrder.append(id);
        connect(button->getToolButton(), &QAbstractButton::clicked, this, &KtCameraWidget::on_tools_slot);
    }
    m_rotateIcon = QLatin1String(kRotateIcons[0]);
}

bool KtCameraWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void KtCameraWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double title = 25 * singleFactor();
    QLinearGradient gradient(0, 0, 0, title);
    for (double stop : {0.0, 0.5, 1.0})
        gradient.setColorAt(stop, QColor(0, 0, 0, 255));
    painter.fillRect(QRect(0, 0, width(), int(title) + 1), gradient);
    painter.setPen(QPen(Qt::white, 2));
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    painter.drawText(QRectF(10, 0, width() - 20, title), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    // The white band starts 112 design units above the last pixel row: at a height of 800 and a
    // factor of 1 that is 799 - 112 = 687.
    const int bandTop = int((height() - 1) - 92 * heightFactor() - 20 * heightFactor());
    painter.fillRect(QRect(0, bandTop, width(), height() - bandTop), Qt::white);
}

void KtCameraWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pLivePicture) {
        // size() leaves out zoom and rotation. Both work about the picture's middle, so the plain
        // size is enough for centring: a picture 640 wide in a view of 1000 goes to x = 180.
        const QSizeF size = m_pLivePicture->size();
        m_pLivePicture->setPos((m_pView->width() - size.width()) / 2, (m_pView->height() - size.height()) / 2);
    }
    placeNotConnectedText();
}

void KtCameraWidget::placeNotConnectedText()
{
    const QRectF box = m_pNotConnectedText->boundingRect();
    m_pNotConnectedText->setPos((m_pView->width() - box.width()) / 2, (m_pView->height() - box.height()) / 2);
}

// The first call makes the live widget, its connections and its proxy; later calls keep them and
// just open another camera, so no slot is connected twice. After onCloseCamera the next call
// builds them anew.
void KtCameraWidget::onSetCamera(int nIndex, QString resolution)
{
    if (!m_pViewWidget) {
        m_pViewWidget = new KtViewWidget(resolution);
        connect(m_pViewWidget, &KtViewWidget::changePixmapSize, this, &KtCameraWidget::onChangePixmapSize);
        connect(m_pViewWidget, &KtViewWidget::imageCaptured, this, &KtCameraWidget::onImageCaptured);
        connect(m_pViewWidget, &KtViewWidget::recordConverted, this, &KtCameraWidget::onRecordConverted);
    }
    m_pViewWidget->openCamera(nIndex, resolution);
    if (!m_pLivePicture) {
        m_pLivePicture = new QGraphicsProxyWidget;
        m_pLivePicture->setWidget(m_pViewWidget);
        m_pLivePicture->setPos(0, 0);
        m_pScene->addTopItem(m_pLivePicture);
    }
    m_pLivePicture->setVisible(true);
}

void KtCameraWidget::onCloseCamera(int)
{
    if (m_pLivePicture) {
        m_pScene->removeItem(m_pLivePicture);
        delete m_pLivePicture;
        m_pLivePicture = nullptr;
        // Deleted along with the proxy, so the pointer is only cleared.
        m_pViewWidget = nullptr;
    }
    delete m_pRecordTimeWidget;
    delete m_pScreenCapture;
    delete m_pResizeWidget;
}

void KtCameraWidget::onCameraBtnClicked()
{
    KtDeviceListWidget dialog;
    connect(&dialog, &KtDeviceListWidget::setCamera, this, &KtCameraWidget::onSetCamera);
    const ModalDialogScope modal;
    dialog.exec();
}

// Finds the button by its sender, falls back to the hand when none matches, and sets the selected
// states before the tool runs. The tool comes last because it may correct them: Freeze, for one,
// sets its own state by whether the picture is frozen and then clicks the hand.
void KtCameraWidget::on_tools_slot()
{
    int chosen = kHandId;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (sender() == it.value()->getToolButton()) {
            chosen = it.key();
            break;
        }
    }
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.key() == chosen)
            it.value()->setSelectedState(true);
        else if (it.key() != kFreezeId)  // Freeze shows whether the picture is frozen
            it.value()->setSelectedState(false);
    }
    executeTool(chosen);
}

// click() runs on_tools_slot at once, and so executeTool for the hand, nested inside the tool that
// called it. A caller should have its own state settled by then.
void KtCameraWidget::clickHand()
{
    if (KtSvgTextButtonWidget* hand = m_buttons.value(kHandId))
        hand->getToolButton()->click();
}

void KtCameraWidget::closeCaptureOverlay()
{
    if (m_pScreenCapture)
        m_pScreenCapture->close();
}

void KtCameraWidget::hidePopups()
{
    m_pColorForm->hide();
    m_pZoomForm->hide();
    m_pClearPanel->hide();
}

void KtCameraWidget::showMessage(const QString& text, const QString& title)
{
    const ModalDialogScope modal;
    KtMsgBox::showMsg(text, KtMsgBox::OkOnly, title);
}

void KtCameraWidget::selectHandTool()
{
    m_pView->setToolMode(KtCameraView::Hand);
    m_pView->setCursor(m_handCursor);
    if (m_pResizeWidget && m_pResizeWidget->isVisible()) {
        m_pResizeWidget->hide();
        if (m_pViewWidget)
            m_pViewWidget->showCurtain(false);
    }
}

// Places a popup above the button with this id, which must be in m_buttons, working from the
// button's screen position. The three popups share half the colour form's width for centring and
// differ in their offsets. With factors of 1, a button at y = 900 and a popup height of 200, the
// colour form goes to y = 705 and the others to 700.
void KtCameraWidget::placePopup(KtFadesWidget* popup, int id, int popupHeight)
{
    const QPoint at = m_buttons.value(id)->mapToGlobal(QPoint(0, 0));
    const double cw = KtColorForm::kDesignWidth;
    const double wf = widthFactor();
    const double hf = heightFactor();
    const double sf = singleFactor();
    int x = 0;
    int y = 0;
    if (popup == m_pColorForm) {
        x = int(at.x() - cw * wf / 2 + 31 * sf);
        y = int(at.y() - (popupHeight - 5) * hf);
    } else if (popup == m_pClearPanel) {
        x = int(at.x() - cw * wf / 2 + 62 * sf - 10 * wf);
        y = int(at.y() - popupHeight * hf);
    } else {
        x = int(at.x() - cw * wf / 2 + 31 * sf - 13 * wf);
        y = int(at.y() - popupHeight * hf);
    }
    const int popupWidth = popup == m_pColorForm ? KtColorForm::kDesignWidth
                      : popup == m_pClearPanel ? KtClearPanel::kDesignWidth
                                               : KtZoomForm::kDesignWidth;
    popup->setOriSize(popupWidth, popupHeight, 1);
    popup->setOriPos(x, y);
    popup->showExpan();
    popup->raise();
    popup->setVisible(true);
}

// Does what one button asks. on_tools_slot has set the selected states before calling it, but
// onApplicationCapture calls it without that. For 121, 122 and 128 a click while the popup is open
// closes it and leaves the current tool as it is.
void KtCameraWidget::executeTool(int id)
{
    switch (id) {
    case 120:
        hidePopups();
        closeCaptureOverlay();
        selectHandTool();
        break;
    case 121:
        closeCaptureOverlay();
        m_pZoomForm->hide();
        m_pClearPanel->hide();
        if (m_pColorForm->isVisible()) {
            m_pColorForm->hide();
            break;
        }
        placePopup(m_pColorForm, id, KtColorForm::kDesignHeight);
        m_pColorForm->setCurrentColor(m_penColor);
        onChangePenColor(m_penColor);
        break;
    case 122:
        closeCaptureOverlay();
        m_pColorForm->hide();
        m_pZoomForm->hide();
        if (m_pClearPanel->isVisible()) {
            m_pClearPanel->hide();
            break;
        }
        placePopup(m_pClearPanel, id, KtClearPanel::kDesignHeight);
        // The click selects the pixel eraser at once. onPixelEraser hides the panel, so it has to
        // be shown again after the click.
        m_pClearPanel->pixelEraserButton()->click();
        m_pClearPanel->setVisible(true);
        break;
    case 123: {
        hidePopups();
        delete m_pScreenCapture;
        m_pScreenCapture = new KtScreenCapture(1, this);
        connect(m_pScreenCapture, &KtScreenCapture::signal_finishPixmap, this, &KtCameraWidget::onCaptureFinishPixmap);
        QPoint pos;
        QSize size;
        const QPixmap picture = grabView(pos, size);
        const QPoint global = mapToGlobal(pos);
        m_pScreenCapture->onloadBackgroundPixmap(picture, global.x(), global.y(), size.width(), size.height());
        m_pScreenCapture->show();
        break;
    }
    case 124: {
        const QPixmap frame = m_pViewWidget ? m_pViewWidget->getCurrentPixmap() : QPixmap();
        if (frame.isNull()) {
            // Nothing to insert: a null picture cannot be saved.
            showMessage(tr("No camera picture is available."), tr("Camera Capture"));
            clickHand();
            break;
        }
        // The receiver answers through onCapturePlaced before emit returns. The flag is cleared
        // first so an old answer cannot count, and a receiver on a queued connection would answer
        // too late to be seen.
        m_capturePlaced = false;
        emit signal_CaptureFinishPixmap(frame, CaptureOk);
        if (m_capturePlaced)
            announceInserted();
        else
            clickHand();
        break;
    }
    case 125:
        onRecording();
        clickHand();
        break;
    case 126:
        hidePopups();
        closeCaptureOverlay();
        if (!m_pLivePicture)
            break;
        if (m_bFrozen) {
            m_buttons.value(kFreezeId)->setSelectedState(false);
            m_pViewWidget->resumeGrab();
            m_bFrozen = false;
        } else {
            m_buttons.value(kFreezeId)->setSelectedState(true);
            m_pViewWidget->suspendGrab();
            m_bFrozen = true;
        }
        // on_tools_slot leaves the freeze button's state alone, so it stays lit beside the hand
        // while the picture is frozen.
        clickHand();
        break;
    case 127: {
        hidePopups();
        closeCaptureOverlay();
        if (!m_pLivePicture)
            break;
        // isHidden tells whether the curtain itself was hidden; isVisible would also be false when
        // a parent is not shown.
        const bool open = !m_pViewWidget->curtain()->isHidden();
        m_pViewWidget->showCurtain(!open);
        if (m_pResizeWidget) {
            updateHandlePosition();
            m_pResizeWidget->setVisible(!open);
        } else {
            m_pResizeWidget = new KtResizeWidget(QPixmap(QStringLiteral(":/svg/images/svg/camera/tabs_r.png")),
                                                 m_pViewWidget->height(), this);
            m_pResizeWidget->resize(int(kHandleWidth * widthFactor()), int(kHandleHeight * heightFactor()));
            m_pResizeWidget->show();
            connect(m_pResizeWidget, &KtResizeWidget::addSize, m_pViewWidget, &KtViewWidget::onAddSize);
            updateHandlePosition();
        }
        // open is the state before the click. Closing gives the hand back; opening turns drawing
        // off, so a press on the view moves and marks nothing while the curtain is in use. The
        // selected states follow, since on_tools_slot has lit the split button in both cases.
        if (open) {
            m_pView->setToolMode(KtCameraView::Hand);
            m_pView->setCursor(m_handCursor);
            m_buttons.value(kSplitId)->setSelectedState(false);
            m_buttons.value(kHandId)->setSelectedState(true);
        } else {
            m_pView->setToolMode(KtCameraView::NoDrawing);
            m_pView->setCursor(Qt::ArrowCursor);
            m_buttons.value(kSplitId)->setSelectedState(true);
            m_buttons.value(kHandId)->setSelectedState(false);
        }
        break;
    }
    case 128:
        closeCaptureOverlay();
        m_pColorForm->hide();
        m_pClearPanel->hide();
        if (m_pZoomForm->isVisible()) {
            m_pZoomForm->hide();
            break;
        }
        placePopup(m_pZoomForm, id, KtZoomForm::kDesignHeight);
        m_buttons.value(kHandId)->setSelectedState(true);
        selectHandTool();
        break;
    case 129:
        hidePopups();
        closeCaptureOverlay();
        if (m_pLivePicture) {
            const QSizeF size = m_pLivePicture->size();
            m_pLivePicture->setTransformOriginPoint(size.width() / 2, size.height() / 2);
            // The angle is not wrapped: four clicks give 360 and a fifth 450, which is why its
            // readers take it modulo 360.
            m_pLivePicture->setRotation(m_pLivePicture->rotation() + 90);
            updateRotateIcon();
        }
        updateHandlePosition();
        clickHand();
        break;
    case 130:
        if (m_bCanExit)
            onCloseWindow();
        else
            showMessage(tr("The video has been inserting into the drawing board,not exit."), tr("Camera"));
        break;
    default:
        break;
    }
}

void KtCameraWidget::onCapturePlaced(bool placed)
{
    m_capturePlaced = placed;
}

void KtCameraWidget::announceInserted()
{
    const ModalDialogScope modal;
    const int answer =
        KtMsgBox::showMsg(tr("The picture has been inserted into the drawing board."), KtMsgBox::OkOnly,
                          tr("Camera Capture"));
    if (answer == QMessageBox::Ok)
        clickHand();
}

// The position is relative to this window. A width and height of -1 make grab take the whole view.
QPixmap KtCameraWidget::grabView(QPoint& pos, QSize& size)
{
    pos = m_pView->pos();
    size = m_pView->size();
    return m_pView->grab(QRect(0, 0, -1, -1));
}

// Also picks up the pen: mode, colour and width are set together, so choosing a colour ends
// erasing or moving. The cursor is the red pencil image shifted to the new hue, with its hot spot
// at (4,16).
void KtCameraWidget::onChangePenColor(QColor color)
{
    m_penColor = color;
    m_pView->setToolMode(KtCameraView::Pen);
    m_pView->setPenColor(color);
    m_pView->setPenWidth(kPenWidth);
    const QImage pencil = adjustHue(QImage(QStringLiteral(":/svg/images/svg/cursor/pencil_red.png")), Qt::red, color, 40);
    m_pView->setCursor(QCursor(QPixmap::fromImage(pencil), 4, 16));
    if (KtSvgTextButtonWidget* pens = m_buttons.value(int(QUIControls::CameraPen))) {
        pens->setColorType(2);
        pens->setIconColor(color.name());
    }
}

void KtCameraWidget::onPixelEraser()
{
    m_pView->setToolMode(KtCameraView::PixelEraser);
    m_pView->setCursor(m_eraserCursor);
    m_pClearPanel->hide();
}

// Removes polygon items and nothing else, so the live picture, a proxy, and the not-connected text
// stay. items() returns a list of its own, which is what allows deleting during the loop.
void KtCameraWidget::onClearEraser()
{
    for (QGraphicsItem* item : m_pScene->items()) {
        if (item->type() == QGraphicsPolygonItem::Type) {
            m_pScene->removeItem(item);
            delete item;
        }
    }
    m_pClearPanel->hide();
}

void KtCameraWidget::on_ClickOnScene()
{
    hidePopups();
}

// Scales the picture about its middle; 1 is its own size. The curtain and its handle are hidden
// first: updateHandlePosition reckons with the unscaled size.
void KtCameraWidget::onZoomValueChanged(double rValue)
{
    if (m_pViewWidget)
        m_pViewWidget->showCurtain(false);
    if (m_pResizeWidget)
        m_pResizeWidget->hide();
    closeCaptureOverlay();
    if (m_pLivePicture) {
        const QSizeF size = m_pLivePicture->size();
        m_pLivePicture->setTransformOriginPoint(size.width() / 2, size.height() / 2);
        m_pLivePicture->setScale(rValue);
    }
}

void KtCameraWidget::onRestore()
{
    closeCaptureOverlay();
    if (m_pLivePicture) {
        const QSizeF size = m_pLivePicture->size();
        m_pLivePicture->setTransformOriginPoint(size.width() / 2, size.height() / 2);
        // A turned picture goes to a full turn rather than to 0: 90 becomes 360 and -90 becomes
        // -360. Both look upright, and modulo 360 both read as 0.
        const double rotation = m_pLivePicture->rotation();
        if (rotation > 0)
            m_pLivePicture->setRotation(360);
        else if (rotation < 0)
            m_pLivePicture->setRotation(-360);
        updateRotateIcon();
        onZoomValueChanged(1);
    }
    // The handle is placed after the hand's moves are undone, since its place is worked out from
    // the picture's position and transform.
    m_pView->resetHandTool();
    updateHandlePosition();
}

// Chooses among the four icons by quarter turns: 450 gives 450 % 360 = 90 and so index 1. Without
// a picture, and at angles between the quarters, index 0 is used.
void KtCameraWidget::updateRotateIcon()
{
    const int a = m_pLivePicture ? int(std::abs(m_pLivePicture->rotation())) % 360 : 0;
    const int quarter = a == 90 ? 1 : a == 180 ? 2 : a == 270 ? 3 : 0;
    m_rotateIcon = QLatin1String(kRotateIcons[quarter]);
    if (KtSvgTextButtonWidget* rotate = m_buttons.value(kRotateId))
        rotate->setSvgPath(m_rotateIcon);
}

// Puts the handle at the curtain's moving edge. pos() leaves out the item's transform, so dx and
// dy are added. With a factor of 1, a 640 x 480 picture at (100,50), no offset and a curtain 640
// wide, cx is 420, cy is 290 and w / 2 - pw is -320; at rotation 0 the handle goes to x = 420 +
// 320 - 28 = 712 and y = 25 + 290 - 41 = 274, where 25 is the title strip's height.
void KtCameraWidget::updateHandlePosition()
{
    if (!m_pLivePicture || !m_pResizeWidget || !m_pViewWidget)
        return;
    const QPoint v = m_pView->mapFromScene(m_pLivePicture->pos());
    const double vx = v.x();
    const double vy = v.y();
    const double w = m_pLivePicture->size().width();
    const double h = m_pLivePicture->size().height();
    const int cx = int(vx + w / 2);
    const double cyd = vy + h / 2;
    const int cy = int(cyd);
    const QTransform matrix = m_pLivePicture->transform();
    const int dx = int(matrix.dx());
    const int dy = int(matrix.dy());
    const double pw = m_pViewWidget->curtain()->width();
    // In the example above x may run from 100 to 712 and y from -2 to 610. The y limits use the
    // width because a quarter turn makes the curtain move vertically.
    m_pResizeWidget->setMoveRange(int(vx + dx), int(w + vx - kHandleWidth + dx), int(cyd - w / 2 + dy + kHandleWidth),
                                  int(cyd + w / 2 + dy));
    const double rotation = m_pLivePicture->rotation();
    m_pResizeWidget->setRotation(rotation);
    // The remainder keeps the sign, so -90 stays -90; the quarter-turn cases below therefore test
    // both forms.
    const int r = int(rotation) % 360;
    const double t = 25 * singleFactor();
    const int half = kHandleHeight / 2;
    if (r == 0)
        m_pResizeWidget->move(int(cx - (w / 2 - pw) - kHandleWidth + dx), int(t + cy - half + dy));
    else if (r == 90 || r == -270)
        m_pResizeWidget->move(cx - half + dx, int(t + (cy - (w / 2 - pw) - kHandleWidth) + dy));
    else if (r == 180 || r == -180)
        m_pResizeWidget->move(int(cx + (w / 2 - pw) + dx), int(t + cy - half + dy));
    else if (r == 270 || r == -90)
        m_pResizeWidget->move(cx - half + dx, int(t + cy + (w / 2 - pw) + dy));
}

void KtCameraWidget::onChangePixmapSize(QSize sz)
{
    if (m_pResizeWidget) {
        // The handle's axis decides which extent of the curtain bounds it.
        const bool turned = m_pResizeWidget->orientation() == KtResizeWidget::Orientation::Turned90
                            || m_pResizeWidget->orientation() == KtResizeWidget::Orientation::Turned270;
        m_pResizeWidget->updateDirections(turned ? sz.height() : sz.width());
    }
}

void KtCameraWidget::onHandToolRelease()
{
    updateHandlePosition();
}

// Asks for the same answer through onCapturePlaced as the direct capture does. announceInserted
// goes back to the hand itself, hence the return; a result that is not CaptureOk or was not placed
// ends in clickHand below.
void KtCameraWidget::onCaptureFinishPixmap(QPixmap pixmap, MenuClickedType type)
{
    m_capturePlaced = false;
    emit signal_CaptureFinishPixmap(pixmap, type);
    if (type == CaptureOk) {
        closeCaptureOverlay();
        if (m_capturePlaced) {
            announceInserted();
            return;
        }
    }
    clickHand();
}

void KtCameraWidget::onApplicationCapture()
{
    executeTool(int(QUIControls::CameraCapture));
}

void KtCameraWidget::onChangeSelectState(QToolButton* button)
{
    for (KtSvgTextButtonWidget* each : qAsConst(m_buttons))
        each->setSelectedState(each->getToolButton() == button);
}

void KtCameraWidget::onMinimumSizeWindow()
{
    closeCaptureOverlay();
    showMinimized();
}

void KtCameraWidget::onImageCaptured(int, QImage image)
{
    m_capturedImages.append(image);
}

// Switches the window between its two states. The four ids are the tools that work on the live
// picture: freeze, curtain, zoom and rotate. The picture is hidden and not deleted, so onSetCamera
// can show it again with the same widget.
void KtCameraWidget::setCameraConnected(bool connected)
{
    hidePopups();
    for (int id : {126, 127, 128, 129})
        m_buttons.value(id)->setVisible(connected);
    if (m_pLivePicture)
        m_pLivePicture->setVisible(connected);
    m_pNotConnectedText->setVisible(!connected);
    placeNotConnectedText();
    m_pToolBar->set4KFixedSize(connected ? kToolBarWidth : kToolBarNarrowWidth, kToolBarHeight);
}

// Follows cameras being plugged in and pulled out. A removal moves the current id to
// lostCameraUsbId; an arrival counts only if that id occurs in an entry of list, in upper or lower
// case alike, and then the camera is reopened and its controls return. Arrivals that do not match
// change nothing.
void KtCameraWidget::on_ChangeCameraDevices(QStringList list, bool arrived, QString strDevice)
{
    if (arrived) {
        if (lostCameraUsbId.isEmpty())
            return;
        for (int i = 0; i < list.size(); ++i) {
            if (!list.at(i).contains(lostCameraUsbId, Qt::CaseInsensitive))
                continue;
            currentCameraUsbId = lostCameraUsbId;
            // The same index serves both lists, so cameraDeviceNames must have the order of list;
            // past its end value gives an empty name.
            currentCameraName = cameraDeviceNames.value(i);
            onSetCamera(i, QString());
            setCameraConnected(true);
            return;
        }
        return;
    }
    if (!currentCameraUsbId.isEmpty()) {
        if (!strDevice.contains(currentCameraUsbId, Qt::CaseInsensitive))
            return;  // another device went away
        lostCameraUsbId = currentCameraUsbId;
        currentCameraName.clear();
        currentCameraUsbId.clear();
    }
    // Also reached when no camera was current: then any removal shows the not-connected state.
    setCameraConnected(false);
}

void KtCameraWidget::onCloseWindow()
{
    closeCaptureOverlay();
    close();
}

void KtCameraWidget::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open and the camera running.
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    if (m_pViewWidget)
        m_pViewWidget->stopCamera();
    QWidget::closeEvent(event);
    currentCameraName.clear();
    // The window still exists while directly connected slots run, because the deletion on close
    // follows after closeEvent.
    emit closeCameraWidget();
}
