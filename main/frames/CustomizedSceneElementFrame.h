#pragma once
// The selection frame inside one page: the engine's scene frame with the board program's bar and
// text editor toolbar. The slide service makes one per page and gives it to the slide, which owns
// it. Around a text it offers delete, lock, clone and the menu; around other items delete and
// lock (play and link when the element has a sound or a link). While a text is edited the bar
// stays hidden and the text editor toolbar stands under the text. The engine's handle items keep
// their screen size at every zoom.

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneElementFrame.h"
#include "frames/ElementSoundPlayback.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <memory>

class CCustomStyle;
class FramePropertyMenu;
class KtElementLinkPropertyWidget;
class KtElementSoundPropertyWidget;
class IElement;
class KtToolButton;
class QMenu;
class TextEditorToolbar;
enum class StackingMove;

class CustomizedSceneElementFrame : public SceneElementFrame
{
    Q_OBJECT

public:
    // flag as the engine's (false for pages); board: the board the page is shown on.
    CustomizedSceneElementFrame(bool flag, Board* board, QGraphicsItem* parent = nullptr);
    ~CustomizedSceneElementFrame() override;

    Board* board() const { return m_board; }
    // The item the frame's commands act on.
    QGraphicsItem* currentItem() const { return delegatedItem(); }

    void drawHandles(QPainter* painter) override;
    void showFrame(bool show) override;
    QWidget* frameWidget() override;
    void updateFrame() override;
    using SceneElementFrame::updateFrame;
    double handleRadius() const override;
    double rotateHandleDistance() const override;
    QSize handleHitSize() const override;
    bool isProportionalScale() const override;
    void setProportionalScale(bool value, bool repaint) override;
    void textItemEndEdit() override;
    void hook1() override;
    void hook2() override;
    void hook3(QVariant value) override;
    void hook4() override;
    void setUtilityState(int state) override;
    QRectF getUnlockAread() const override;
    void lock(bool record) override;
    void unlock(bool record) override;

    // For the tests and the commands of the frames.
    QWidget* buttonBar() const { return m_pButtonBar; }
    TextEditorToolbar* textEditorToolbar() const { return m_pTextEditorToolbar; }
    bool isTextEditorShown() const { return m_bToolbarShown; }
    QPoint toolbarPosition() const { return m_toolbarPosition; }
    KtToolButton* cloneButton() const { return m_pCloneButton; }
    KtToolButton* menuButton() const { return m_pMenuButton; }
    KtToolButton* playButton() const { return m_pPlayButton; }
    KtToolButton* linkButton() const { return m_pLinkButton; }
    bool isPlaying() const { return m_pSound->isPlaying(); }
    QString playButtonPicture() const { return m_pSound->buttonPicture(); }
    KtElementLinkPropertyWidget* linkDialog() const;
    KtElementSoundPropertyWidget* soundDialog() const;

public slots:
    void onTransformBeforeChanged();
    void onTransformChanging();
    void onTransformAfterChanged(const QSet<QGraphicsItem*>& items);
    // Takes the framed element off the page as one undo step.
    void onDelete();
    void onLock();
    void onClone();
    void onMenu();
    void onSound();
    void onEnterTextEditor();
    void onLeaveTextEditor();
    void onSelectionChanged(bool selected);
    void onInsertSoundFile(QString path);
    void onCancelSoundFile();
    void onPlaySound();
    void onLinkToObject();
    void onLinkWidgetClosed();
    void onExecuteLink();
    void onBringToFront();
    void onBringBack();
    void onBringForward();
    void onBringBackward();
    void onItemPropertyChanged(IElement* first, IElement* second);
    // Ends text editing (the main window's toolbars were used).
    void onEndTextEditState();
    void setCustomMenuVisible(bool visible);
    void showCustomMenuWidget();

signals:
    void sgItemPropertyChanged(IElement* element);
    // The user chose srcFile as the element's sound; ok is read after the direct call.
    void sgAttachSoundFile(IElement* element, QString srcFile, bool* ok);
    void sgCancelSoundFile(IElement* element);
    // A page link was followed: the 1-based page number.
    void gotoPage(int page);
    void modeChanged(Q_CANVAS_ENUM::ModeType mode);
    void sgSetBackgroundImage(IElement* element);
    void sgResourceChange();
    void sgLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);

private:
    QPixmap loadScaledPixmap(const QString& path) const;
    void buildButtonBar();
    KtToolButton* addBarButton(const QString& picture, void (CustomizedSceneElementFrame::*slot)());
    void ensureTextEditorToolbar();
    void updateButtonStates();
    void updateCustomMenuPos();
    void positionTextEditorToolbar();
    void hidePopups();
    // Sets 1 / (zoom x zoom matrix) on the engine's handle items.
    void counterZoomButtons();
    void pushLockStep(bool locked);
    // The delegated item while it is selected, else null: what the commands act on.
    QGraphicsItem* commandItem() const;
    void orderStacking(StackingMove move);
    void setPlayButtonPicture(const QString& path);

    QPoint m_barPosition;
    QWidget* m_pButtonBar = nullptr;
    QPoint m_toolbarPosition;
    TextEditorToolbar* m_pTextEditorToolbar = nullptr;
    bool m_bToolbarShown = false;
    QPointer<Board> m_board;
    QPixmap m_lockPixmap;
    QPixmap m_unlockPixmap;
    KtToolButton* m_pDeleteButton = nullptr;
    KtToolButton* m_pLockButton = nullptr;
    KtToolButton* m_pCloneButton = nullptr;
    KtToolButton* m_pMenuButton = nullptr;
    KtToolButton* m_pPlayButton = nullptr;
    KtToolButton* m_pLinkButton = nullptr;
    std::unique_ptr<QMenu> m_pContextMenu;
    std::unique_ptr<CCustomStyle> m_pMenuStyle;
    FramePropertyMenu* m_pPropertyMenu = nullptr;
    QPointer<KtElementSoundPropertyWidget> m_pSoundDialog;
    QPointer<KtElementLinkPropertyWidget> m_pLinkDialog;
    ElementSoundPlayback* m_pSound = nullptr;
    bool m_bCustomMenuVisible = true;
    bool m_bEndingTextEdit = false;
};
