#pragma once
// The answer-status board of the classroom-response system: a frameless, always-on-top,
// translucent tool window with one small rounded cell per response unit, numbered with the unit's
// key and coloured by its answer state, optionally with a corner mark that tells whether the key
// is in a second list. A drag inside moves the window (kept within the desktop on release); a drag
// on its left or right border changes its width, and on release it snaps to whole cells. Nothing
// in the board program opens it yet. GUI thread only.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// One response unit's cell.
struct ResponseCell
{
    QString name;  // carried with the cell, not drawn
    int key = 0;   // the unit's number, drawn in the cell
    int answers = 0;  // answers since the last resetStates
    QColor color;
};

class KtResponseStatus : public QWidget
{
    Q_OBJECT

public:
    explicit KtResponseStatus(QWidget* parent = nullptr);

    // The cells in display order, each in the colour of state 0 with no answers; the window then
    // takes ten columns (fewer for fewer cells) by the rows they need.
    void setCells(const QList<ResponseCell>& cells);
    const QList<ResponseCell>& cells() const { return m_lstCells; }
    // The keys whose corner mark takes the colour of state 2.
    void setKeys(const QList<int>& keys);
    // Whether every cell draws its corner mark.
    void setShowMarks(bool show);

    // Every cell back to state 0 with no answers.
    void resetStates();
    // The first cell of the key: state 2 on its first answer since the reset, state 3 after that.
    void markAnswered(int key);
    // 0 rgb(172, 214, 5), 1 rgb(111, 111, 111), 2 rgb(0, 255, 255), 3 rgb(255, 210, 0), any
    // other rgb(152, 204, 242).
    static QColor colorForState(int state);

    // The border region of a point in the resize band (window coordinates): 1 top, 2 top-right,
    // 3 right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left, 8 top-left.
    int hitRegion(int x, int y) const;
    void setCursorForRegion(int region);
    // The final place after a move released at the screen point.
    void moveWithinDesktop(int globalX, int globalY);
    // One step of a border drag with the cursor at the screen point.
    void resizeFromBorder(const QPoint& cursor);

    // The window's size snapped to whole cells for `columns` columns: cols x cell width + 1 by
    // the rows the cells need x cell height + 1.
    QSize snappedSize(int columns) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bShowMarks = false;
    QList<int> m_lstKeys;
    QList<ResponseCell> m_lstCells;
    int m_nCellWidth = 45;
    int m_nCellHeight = 30;
    QWidget* m_pDesktop = nullptr;
    bool m_bPressed = false;
    bool m_bMoving = false;
    QPoint m_ptPressLocal;
    QPoint m_ptPressGlobal;
    int m_nBorder = 5;
    int m_nResizeRegion = 0;
    QRect m_rectPress;
};
