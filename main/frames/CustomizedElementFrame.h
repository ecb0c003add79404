#pragma once
// The selection frame of one board: the engine's widget frame with what the board program shows
// around a selection: the handle pictures, a floating button bar beside the frame, the context
// menu, locking with undo, playback of a sound attached to an element, the property dialogs, and
// the signals through which the main window and the slide service learn about changed elements.
// The main window creates one right after its board (the board is its parent), hides it and hands
// it to the board; it lives as long as the board.
//
// The arrangement, stacking, style, link, sound and resource commands behind the bar and the menu
// are its slots too (the arrangement and stacking commands in CustomizedElementFrameCommands.cpp,
// the style commands in CustomizedElementFrameStyle.cpp, the link, sound and resource commands
// with the shared ElementLinkCommands).

#include "canvas/ElementFrame.h"
#include "canvas/ElementStyle.h"

#include "KtGuiWidget/KtSlider.h"
#include "frames/ElementSoundPlayback.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>

class Board;
class CCustomStyle;
class FramePropertyMenu;
class GroupElement;
class IElement;
class ElementAction;
class KtElementLinkPropertyWidget;
class KtElementSoundPropertyWidget;
class KtGeometryPropertyWidget;
class KtToolButton;
class QGraphicsItem;
class QMenu;
enum class StackingMove;

class CustomizedElementFrame : public ElementFrame
{
    Q_OBJECT

public:
    explicit CustomizedElementFrame(QWidget* parent);
    ~CustomizedElementFrame() override;

    // Engine virtuals.
    void setFrameSize(double w, double h) override;
    void drawHandles(QPainter* painter) override;
    void showFrame(bool show) override;
    QList<QGraphicsItem*> eventSource() const override;
    QWidget* frameWidget() override;
    int hitTest(const QPoint& pos) const override;
    QRectF getTopLeftArea() const override;
    QRectF getTopRightArea() const override;
    QRectF getBottomLeftArea() const override;
    QRectF getBottomRightArea() const override;
    QRectF getLeftMidArea() const override;
    QRectF getTopMidArea() const override;
    QRectF getRightMidArea() const override;
    QRectF getBottomMidArea() const override;
    void updateFrame() override;
    using ElementFrame::updateFrame;
    double handleRadius() const override;
    double rotateHandleDistance() const override;
    QSize handleHitSize() const override;
    bool isProportionalScale() const override;
    void setProportionalScale(bool value, bool repaint) override;
    // record: push an undo step and report the elements.
    void lock(bool record) override;
    void unlock(bool record) override;
    QRectF getUnlockAread() const override;  // "Aread" kept: the engine's name
    QRectF getRotationArea() const override;

    // What the bar and the menu act on: the single selected item, the item group of several, or
    // null.
    QGraphicsItem* currentItem() const;
    // False only for a single measuring tool of the board program (or an item of one).
    bool canShowButtonBar() const;
    void hidePopups();
    // Makes the fill and line dialog on first use.
    void ensureGeometryDialog();
    void positionButtonBar();

    QWidget* buttonBar() const { return m_pButtonBar; }
    QPoint buttonBarPosition() const { return m_barPosition; }
    KtToolButton* groupButton() const { return m_pGroupButton; }
    KtToolButton* lineStyleButton() const { return m_pLineStyleButton; }
    KtToolButton* fillButton() const { return m_pFillButton; }
    KtToolButton* transparencyButton() const { return m_pTransparencyButton; }
    KtToolButton* playButton() const { return m_pPlayButton; }
    KtToolButton* linkButton() const { return m_pLinkButton; }
    QMenu* contextMenu() const { return m_pContextMenu.get(); }
    FramePropertyMenu* propertyMenu() const { return m_pPropertyMenu; }
    KtGeometryPropertyWidget* geometryDialog() const { return m_pGeometryDialog; }
    // The fill transparency popup, made by the first onTransparency.
    KtSlider* transparencyPopup() const { return m_pTransparencyPopup; }
    bool isPlaying() const { return m_pSound->isPlaying(); }
    // The picture the play button shows: ":/svg/images/svg/itemframe/play.svg" or ".../stop.svg".
    QString playButtonPicture() const { return m_pSound->buttonPicture(); }
    KtElementLinkPropertyWidget* linkDialog() const;
    KtElementSoundPropertyWidget* soundDialog() const;
    QPixmap unlockPixmap() const { return m_unlockPixmap; }
    QPixmap topLeftPixmap() const { return m_topLeftPixmap; }

signals:
    // After an element's look, link, lock or order changed.
    void sgItemPropertyChanged(IElement* element);
    void sgSetBackgroundImage(IElement* element);
    // The user chose srcFile as the element's sound; ok is read after the direct call.
    void sgAttachSoundFile(IElement* element, QString srcFile, bool* ok);
    void sgCancelSoundFile(IElement* element);
    // A page link was followed: the 1-based page number.
    void gotoPage(int page);
    void sgResourceChange();
    void sgLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);
    // The page id and the new group, whose children are the grouped elements.
    void sgGroupItem(QString slideId, GroupElement* group);
    // The page id, the id of the dissolved group and the freed items.
    void sgUnGroupItem(QString slideId, QString groupId, QList<QGraphicsItem*> items);

public slots:
    void onTransformBeforeChanged();
    void onTransformChanging();
    void onTransformAfterChanged(const QSet<QGraphicsItem*>& items);
    void onLineStyle();
    void onFill();
    void onTransparency();
    void onPlaySound();
    void onExecuteLink();
    void onDelete();
    void onLock();
    void onClone();
    void onMenu();
    void onSolidFillColorSelectionChanged(QColor color);
    void onGradientFillColorChanged(QColor color1, QColor color2, Qt::BrushStyle style);
    void onLineColorSelectionChanged(QColor color);
    void onBeginLineThicknessChanged(int value);
    void onLineThicknessChanged(int value);
    void onLineThicknessChangedOnce(int value);
    void onEndLineThicknessChanged(int value);
    void onBeginTransparencyChanged();
    void onTransparencyChanged(int value);
    void onEndTransparencyChanged();
    void onBeginLineTransparencyChanged(int value);
    void onLineTransparencyChanged(int value);
    void onLineTransparencyChangedOnce(int value);
    void onEndLineTransparencyChanged(int value);
    void onLinkToObject();
    void onToggleGroup();
    // Has no effect.
    void updateGroupButton(bool checked);
    void onSound();
    void onFlipX();
    void onFlipY();
    void onMirrorLeft();
    void onMirrorRight();
    void onMirrorUp();
    void onMirrorDown();
    void onSetBackground();
    void onAlignLeft();
    void onAlignRight();
    void onAlignTop();
    void onAlignBottom();
    void beforeAlign();
    void afterAlign();
    void onBringToFront();
    void onBringBack();
    void onBringForward();
    void onBringBackward();
    void onInsertSoundFile(QString path);
    void onCancelSoundFile();
    void onLinkWidgetClosed();
    void onAddToResource();
    void onAddToResourcePathSelected(QString path);
    // Reports both elements (the order commands exchange two).
    void onItemPropertyChanged(IElement* first, IElement* second);
    // Hides the frame and its item group (a toolbar button was pressed).
    void onHideFrame();

private slots:
    // Refreshes the bar's buttons for the current item.
    void updateCustomMenuState();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    QPixmap loadScaledPixmap(const QString& path) const;
    void buildButtonBar();
    KtToolButton* addBarButton(const QString& picture, void (CustomizedElementFrame::*slot)());
    void setPlayButtonPicture(const QString& path);
    void stopSound();
    Board* board() const;
    // Records a lock change (previousLocked as before it) and reports the elements.
    void recordLock(bool previousLocked);
    // The element commands' shared steps.
    void orderStacking(StackingMove move);
    void flipCurrent(int axis);
    void mirrorCurrent(Qt::Edge edge);
    void alignSelection(Qt::Edge edge);
    // Takes item out of the frame's item group when it is in it.
    void takeOutOfItemGroup(QGraphicsItem* item);
    // Pushes a transform step of the items (transforms from before) and reports the items.
    void pushTransformStep(const QSet<QGraphicsItem*>& items, const QMap<QGraphicsItem*, QTransform>& before);
    // Connects, pushes and reports a style change of element (no board: nothing).
    void commitStyle(ElementAction* action, IElement* element);
    void openGeometryDialog(int tab);
    void applyLineThickness(int value, bool alwaysRefitOnRelease);
    void applyLineAlpha(int value);
    // Applies change to the current figure's or path's fill and commits it; false (nothing
    // changed) for any other item, or a fill that is neither solid nor a gradient.
    bool changeFill(const std::function<void(ElementStyle::Fill&)>& change);

    QPixmap m_lockPixmap;
    QPixmap m_unlockPixmap;
    QPixmap m_rotationPixmap;
    QPixmap m_topLeftPixmap;
    QPixmap m_topMidPixmap;
    QPixmap m_topRightPixmap;
    QPixmap m_rightMidPixmap;
    QPixmap m_bottomRightPixmap;
    QPixmap m_bottomMidPixmap;
    QPixmap m_bottomLeftPixmap;
    QPixmap m_leftMidPixmap;
    QPoint m_barPosition;
    QWidget* m_pButtonBar = nullptr;
    bool m_bBarHiddenForTransform = false;
    // The menu goes first: it uses its style until it is gone.
    std::unique_ptr<CCustomStyle> m_pMenuStyle;
    std::unique_ptr<QMenu> m_pContextMenu;
    FramePropertyMenu* m_pPropertyMenu = nullptr;
    // Made by the style commands.
    QPointer<KtSlider> m_pTransparencyPopup;
    KtGeometryPropertyWidget* m_pGeometryDialog = nullptr;
    KtToolButton* m_pGroupButton = nullptr;
    KtToolButton* m_pLineStyleButton = nullptr;
    KtToolButton* m_pFillButton = nullptr;
    KtToolButton* m_pTransparencyButton = nullptr;
    KtToolButton* m_pPlayButton = nullptr;
    KtToolButton* m_pLinkButton = nullptr;
    // The style commands' drag state: a thickness drag under way, and the values at its start.
    bool m_bThicknessDragging = false;
    int m_nStartThickness = 0;
    int m_nStartTransparency = 0;
    int m_nStartLineTransparency = 0;
    // Transforms before an align command.
    QMap<QGraphicsItem*, QTransform> m_itemTransforms;
    // Made by the link and sound commands.
    QPointer<KtElementSoundPropertyWidget> m_pSoundDialog;
    ElementSoundPlayback* m_pSound = nullptr;
    QPointer<KtElementLinkPropertyWidget> m_pLinkDialog;
    // The add-to-resources command's file and picture element, while its dialog runs.
    QString m_resourcePath;
    QGraphicsItem* m_pResourceElement = nullptr;
};
