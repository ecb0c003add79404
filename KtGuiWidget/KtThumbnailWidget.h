#pragma once
// One row of the page thumbnail list: the page's still picture and number, and on the current row
// a live view of the page with a tool box (copy, add, delete, and a menu of page commands). The
// row only announces the user's commands; the list acts on them.
//
// Internal to the library and deliberately not exported: the board program has an unrelated class
// of the same name, and an exported class would let the program's definition (its vtable and
// meta-object) stand in for this one inside the library.

#include <QPixmap>
#include <QWidget>

class KtLabel;
class KtToolButton;
class KtWidgetAction;
class QGraphicsView;
class QListWidget;
class QListWidgetItem;

class KtThumbnailWidget : public QWidget
{
    Q_OBJECT

public:
    // `item` is the row's list item, not owned.
    KtThumbnailWidget(QPixmap thumbnail, QListWidgetItem* item, QWidget* parent = nullptr);
    ~KtThumbnailWidget() override;

    // Stores the picture scaled to 230 x 150 (aspect ratio ignored) and shows it.
    void setThumbnail(QPixmap thumbnail);
    QPixmap getThumnail() const;  // "Thumnail" kept: the name the list's callers know
    QGraphicsView* getGraphicsView() const;
    void changePageNumber(int number);
    int getPageNumbser() const;  // "Numbser" kept likewise
    // Shows the tool box and the live view together (the current row) and hides the still
    // picture, or the reverse.
    void setToolBoxVisible(bool visible);
    // Enables or disables deleting and cutting the row (its delete button and menu entries).
    void setOneItemFlag(bool enable);

    void createToolBox();
    KtToolButton* createToolButton(QIcon icon, QString tip);

signals:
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

public slots:
    void onAddBtnClicked(bool checked);
    void onDeleteBtnClicked(bool checked);

protected:
    // Presses, moves and releases on the row go on to the list, so selecting and dragging work
    // anywhere on a row.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pageNumber = 1;
    QPixmap m_thumbnail;
    QListWidgetItem* m_item = nullptr;
    QListWidget* m_list = nullptr;
    KtLabel* m_pageNumberLabel = nullptr;
    KtLabel* m_thumbnailLabel = nullptr;
    QGraphicsView* m_liveView = nullptr;
    QWidget* m_toolBox = nullptr;
    KtToolButton* m_copyButton = nullptr;
    KtToolButton* m_addButton = nullptr;
    KtToolButton* m_deleteButton = nullptr;
    KtToolButton* m_propertiesButton = nullptr;
    KtWidgetAction* m_cutAction = nullptr;
    KtWidgetAction* m_copyAction = nullptr;
    KtWidgetAction* m_pasteAction = nullptr;
    KtWidgetAction* m_deleteAction = nullptr;
};
