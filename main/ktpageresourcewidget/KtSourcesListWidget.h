#pragma once
// The icon list of every resource tab. The tabs fill it through QListWidget's own operations and
// react to its itemDoubleClicked; the list itself starts the drag of an item, whose MIME data tells
// the board what kind of resource comes and where its file is (KtResourceDrag). An item cannot be
// dropped back onto its own list, and nothing dropped on a resource list is added to it.
// GUI thread only.

#include <QListWidget>
#include <QPoint>

class QMimeData;

class KtSourcesListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KtSourcesListWidget(QWidget* parent = nullptr);

    // Drags the item under the last left press; returns when the drag has ended. Nothing happens
    // when no item lies there or its descriptor has fewer than three fields.
    void startResourceDrag();
    // The drag's data and picture for the item under the last left press; null when there is none
    // or its descriptor has fewer than three fields. The caller owns the data.
    QMimeData* createResourceMimeData(QPixmap& dragPixmap);

signals:
    // Declared for the drop handlers that know the list; never emitted.
    void defaultPoxDrawPixmap(const QMimeData* data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    // The view's own item drag would carry the model's rows after ours: the resource drag of
    // mouseMoveEvent is the only one.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QPoint m_dragStartPosition;
};
