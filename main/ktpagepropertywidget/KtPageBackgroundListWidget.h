#pragma once
// The role pictures of a template background (players and a ball, chess pieces) under the page
// property panel's picture list. The teacher drags a role onto the board, where it becomes a
// movable picture on the page; the drag carries "BackRole/x-dnditemdata" with the item's kind
// ("Roles") and the picture path. Drags from the list onto itself are refused. GUI thread only.

#include <QListWidget>
#include <QPoint>

class QMimeData;

class KtPageBackgroundListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KtPageBackgroundListWidget(QWidget* parent = nullptr);

    // The drag data of the item at the last press point, or null; `picture` gets the role picture.
    // The caller owns the data.
    QMimeData* createMimeData(QPixmap& picture) const;

signals:
    void defaultPoxDrawPixmap(const QMimeData* mimeData);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    void startRoleDrag();

    QPoint m_dragStartPos;
};
