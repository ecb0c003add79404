#pragma once
// A vertical list of page thumbnails for a board document. The list owns no pages: a user's
// command on a row changes the list itself (a white placeholder row is added, a row is removed) and
// is announced by a signal carrying row numbers; the owner does the real page operation and later
// hands over the picture with changeItemThumbnail. When the current row changes the list asks the
// owner, through changePage, to show the new current page in that row's live view, and freezes
// the previous row's live view into its still picture.
//
// Rows can be reordered by dragging them within the list (format "application/x-pageitemdata");
// drags from anywhere else are refused.

#include "KtGuiWidgetExport.h"

#include <QImage>
#include <QListWidget>

#include <memory>

class QGraphicsScene;
class QGraphicsView;

class KTGUIWIDGET_EXPORT KtThumbnailList : public QListWidget
{
    Q_OBJECT

public:
    explicit KtThumbnailList(QWidget* parent = nullptr);
    ~KtThumbnailList() override;

    // Inserts a row with that picture at `row` (clamped by the list); a row beyond the end gets an
    // item without a row widget.
    void addThumnailItem(int row, QPixmap thumbnail);  // "Thumnail" kept: the name callers know
    // Gives an existing row its new picture; nothing for a row that does not exist.
    void changeItemThumbnail(int row, QPixmap thumbnail);
    // Lets the current row delete and cut itself only while the list has more than one row.
    void changeToolState();
    // A 230 x 150 picture of the whole scene, aspect kept and from the top left corner, on white;
    // all white without a scene.
    QImage generateImageFromScene(QGraphicsScene* scene);

signals:
    void addPage(int row);
    void deletePage(int row);
    void cutPage(int row);
    void copyPage(int row);
    void pastePage(int row);
    void duplicatePage(int row);
    void insertBeforePage(int row);
    void insertAfterPage(int row);
    void insertSnapPage(int row);
    void changeToProperty();
    // The dragged row and the insertion row, counted before the dragged row is removed.
    void dragAndDropPage(int draggedRow, int insertionRow);
    void changePage(QGraphicsView* view, int nPrevious, int nCurrent);

public slots:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onAddItem();
    void onDeleteItem();
    void onCutItem();
    void onCopyItem();
    void onPasteItem();
    void onInsertBeforeItem();
    void onInsertAfterItem();
    void onInsertSnapItem();
    void onDuplicateItem();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Whether a drag was started by this very list; drops of anything else are refused.
    virtual bool isOwnDrag(const QDropEvent* event) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
