#pragma once
// The page row of the page tree: the page's thumbnail with its number, a hidden check box for
// multiple selection, and the tool box (add, duplicate, delete) that the tree shows on the current
// page only; the add button opens a menu of a white, a black and a screen snapshot page. The row
// holds no page data beyond its thumbnail and number: every command is a signal that the tree
// turns into a page operation. The tree owns the row as the item widget of the page's item.
//
// Not the styled widget library's thumbnail row of the same name, which that library keeps to
// itself.

#include <QPixmap>
#include <QWidget>

#include <memory>

class KtCheckBox;
class KtLabel;
class KtMenu;
class KtSvgToolButton;
class KtToolButton;
class QGraphicsView;

class KtThumbnailWidget : public QWidget
{
    Q_OBJECT

public:
    // scaleToThumbnail: the picture is scaled to 300 x 172 (design pixels); otherwise used as it is.
    KtThumbnailWidget(QPixmap thumbnail, bool scaleToThumbnail, QWidget* parent = nullptr);
    ~KtThumbnailWidget() override;

    // A null picture is ignored; otherwise it is scaled to the row less its margins (width - 40 by
    // height - 28), ignoring its proportions, and shown.
    void setThumbnail(QPixmap thumbnail);
    QPixmap getThumbnail() const { return m_thumbnail; }

    void changePageNumber(int number);
    int getPageNumber() const { return m_nPageNumber; }

    // Check mode with the check box shown and set to state (a change emits changeCheckedState).
    void setCheckMode(bool checkMode, bool state);
    // The flag alone, the check box left as it is: the page rows of a grouped tree.
    void setCheckModeFlag(bool checkMode) { m_bCheckMode = checkMode; }
    bool isCheckMode() const { return m_bCheckMode; }
    bool isChecked() const;
    void setChecked(bool checked);

    // The tool box and the highlight of the current page.
    void setToolBoxVisible(bool visible);
    bool isToolBoxVisible() const;
    void setDeleteEnabled(bool enabled);

    // The hidden view whose scene is the page's slide; the navigator sets the scene.
    QGraphicsView* getGraphicsView() const { return m_pGraphicsView; }

signals:
    void changeNote();
    // The tree connects these; the row's own buttons emit only duplicateItem, deleteItem and the
    // three add-menu signals.
    void addItem();
    void deleteItem();
    void cutItem();
    void copyItem();
    void pasteItem();
    void duplicateItem();
    void insertBeforeItem();
    void insertAfterItem();
    void insertSnapItem();
    void changeToProperty();
    void changeCheckedState(bool checked);
    void addWhiteItem();
    void addBlackItem();
    void addSnapItem();

public slots:
    // Opens the add menu under the add button and returns when it closes.
    void onAddBtnClicked(bool checked);
    void onDeleteBtnClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createToolBox();
    void createAddMenu();
    // In check mode a press or double click toggles the check box; every event is kept from the tree.
    bool handleCheckModeClick(QMouseEvent* event, bool toggles);

    bool m_bCheckMode = false;
    int m_nPageNumber = 1;
    QPixmap m_thumbnail;
    KtLabel* m_pNoteLabel = nullptr;
    KtLabel* m_pNumberLabel = nullptr;
    KtLabel* m_pThumbnailLabel = nullptr;
    QGraphicsView* m_pGraphicsView = nullptr;
    QWidget* m_pToolBox = nullptr;
    KtCheckBox* m_pCheckBox = nullptr;
    KtToolButton* m_pNoteBtn = nullptr;
    KtSvgToolButton* m_pDuplicateBtn = nullptr;
    KtSvgToolButton* m_pAddBtn = nullptr;
    KtSvgToolButton* m_pDeleteBtn = nullptr;
    // Without parent (a child menu would be drawn inside the row); owned here.
    std::unique_ptr<KtMenu> m_pAddMenu;
};
