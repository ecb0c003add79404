#pragma once
// A tool button that can be dragged out of its panel onto the board: a left press followed by a
// move of the start-drag distance starts the drag (see KtToolDrag), and any release clicks it.
// Every mouse event is also left to the parent panel; the button's own pressed look is not used.

#include <QPoint>
#include <QToolButton>

class QMimeData;

class KtDragToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtDragToolButton(QWidget* parent = nullptr);

    // The drag payload carrying the button's what's-this text; the drag picture (the icon, at
    // most 100 x 100) comes back through `picture`.
    QMimeData* createMimeData(QPixmap& picture) const;
    void startDrag();

signals:
    void defaultPoxDrawPixmap(const QMimeData* data);  // declared for callers; never emitted here

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    QPoint m_pressPoint;
};
