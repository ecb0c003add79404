/*
 * Draws a board of numbered cells and does its own moving and resizing, as a frameless window has
 * no system title bar or border to drag. The cell list holds the state: setCells, markAnswered and
 * resetStates change colours and counts there and ask for a repaint, and paintEvent derives the
 * columns from the current width. A press records its position, the first move after it picks
 * moving or resizing, and the release clamps or snaps the window.
 */
#include "voting/KtResponseStatus.h"

#include "utils/KtFont.h"
#include "voting/VotingUi.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Rows 0 to 400 are drawn; cells past them are not shown.
constexpr int kLastDrawnRow = 400;
// The widest first size, in columns.
constexpr int kFirstColumns = 10;

} // namespace

KtResponseStatus::KtResponseStatus(QWidget* parent) : QWidget(parent)
{
    m_pDesktop = QApplication::desktop();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const QRect desktop = m_pDesktop->geometry();
    move(desktop.x(), desktop.y());
    // Moves arrive without a button too, which keeps the cursor shape in step with the border.
    setMouseTracking(true);
}

// Colours and counts in the passed cells are overwritten. An empty list leaves the window's size
// alone, because snappedSize divides by the column count.
void KtResponseStatus::setCells(const QList<ResponseCell>& cells)
{
    m_lstCells = cells;
    for (ResponseCell& cell : m_lstCells) {
        cell.color = colorForState(0);
        cell.answers = 0;
    }
    const int columns = std::min(kFirstColumns, int(m_lstCells.size()));
    if (columns > 0)
        resize(snappedSize(columns));
    update();
}

void KtResponseStatus::setKeys(const QList<int>& keys)
{
    m_lstKeys = keys;
    update();
}

void KtResponseStatus::setShowMarks(bool show)
{
    m_bShowMarks = show;
    update();
}

void KtResponseStatus::resetStates()
{
    for (ResponseCell& cell : m_lstCells) {
        cell.color = colorForState(0);
        cell.answers = 0;
    }
    update();
}

// The colour is picked before the count goes up: the first call finds 0 and gives state 2, the
// next finds 1 and gives state 3. An unknown key changes no cell.
void KtResponseStatus::markAnswered(int key)
{
    for (ResponseCell& cell : m_lstCells) {
        if (cell.key != key)
            continue;
        cell.color = colorForState(cell.answers == 0 ? 2 : 3);
        ++cell.answers;
        break;
    }
    update();
}

QColor KtResponseStatus::colorForState(int state)
{
    switch (state) {
    case 0: return QColor(172, 214, 5);
    case 1: return QColor(111, 111, 111);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(255, 210, 0);
    default: return QColor(152, 204, 242);
    }
}

// Expects a point in the resize band: in the middle rows an interior point would also give 3, so
// mouseMoveEvent tests for the band first. It never returns 0, which m_nResizeRegion uses for no
// resize.
int KtResponseStatus::hitRegion(int x, int y) const
{
    const int b = m_nBorder;
    const int w = width();
    const int h = height();
    if (y <= b)
        return x <= b ? 8 : x >= w - b ? 2 : 1;
    if (y < h - b)
        return x <= b ? 7 : 3;
    return x <= b ? 6 : x >= w - b ? 4 : 5;
}

void KtResponseStatus::setCursorForRegion(int region)
{
    // The height is never dragged: the top and bottom bands keep the cursor as it is.
    if (region != 1 && region != 5)
        setCursor(Qt::SizeHorCursor);
}

void KtResponseStatus::moveWithinDesktop(int globalX, int globalY)
{
    move(clampToDesktop(QPoint(globalX, globalY) - m_ptPressLocal, size(), m_pDesktop->geometry()));
}

void KtResponseStatus::resizeFromBorder(const QPoint& cursor)
{
    // Each step starts again from the width at the press, so steps don't add up: 451 wide with the
    // cursor 50 to the left on the right border gives 401.
    const int dx = cursor.x() - m_ptPressGlobal.x();
    const int pressWidth = m_rectPress.width();
    switch (m_nResizeRegion) {
    case 2:
    case 3:
    case 4:
        resize(std::max(pressWidth + dx, m_nCellWidth), height());
        break;
    case 6:
    case 7:
    case 8:
        // A left-border drag must shift the window as well as resize it, or the right edge would
        // move instead. At less than one cell's width the shift stops.
        if (pressWidth - dx >= m_nCellWidth) {
            resize(pressWidth - dx, height());
            move(cursor.x(), y());
        } else {
            resize(m_nCellWidth, height());
        }
        break;
    default:
        break;
    }
}

// Rounds the rows up; columns must not be 0. For 23 cells in 10 columns, (23 + 9) / 10 = 3 rows,
// so the size is 451 by 91.
QSize KtResponseStatus::snappedSize(int columns) const
{
    const int rows = (int(m_lstCells.size()) + columns - 1) / columns;
    return QSize(columns * m_nCellWidth + 1, rows * m_nCellHeight + 1);
}

void KtResponseStatus::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    m_ptPressLocal = event->pos();
    m_ptPressGlobal = event->globalPos();
    m_rectPress = rect();
}

void KtResponseStatus::mouseMoveEvent(QMouseEvent* event)
{
    // A resize or move, once begun, keeps its kind until the release, even when the cursor crosses
    // between border and inside.
    if (m_nResizeRegion != 0) {
        resizeFromBorder(event->globalPos());
        return;
    }
    const bool dragging = m_bPressed && (event->buttons() & Qt::LeftButton);
    if (m_bMoving) {
        move(event->globalPos() - m_ptPressLocal);
        return;
    }
    const QPoint p = event->pos();
    const QRect inner = rect().adjusted(m_nBorder, m_nBorder, -m_nBorder, -m_nBorder);
    if (rect().contains(p) && !inner.contains(p)) {
        const int region = hitRegion(p.x(), p.y());
        setCursorForRegion(region);
        if (dragging) {
            m_nResizeRegion = region;
            resizeFromBorder(event->globalPos());
        }
        return;
    }
    setCursor(Qt::ArrowCursor);
    if (dragging) {
        m_bMoving = true;
        move(event->globalPos() - m_ptPressLocal);
    }
}

void KtResponseStatus::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    if (m_bMoving) {
        m_bMoving = false;
        moveWithinDesktop(event->globalPos().x(), event->globalPos().y());
        return;
    }
    // If the region stayed set, moves without a button would go on resizing. At 400 wide, 400 / 45
    // gives 8 columns, so 23 cells take 3 rows and the window becomes 361 by 91.
    if (m_nResizeRegion != 0) {
        setCursor(Qt::ArrowCursor);
        m_nResizeRegion = 0;
        // A window narrower than a cell has no whole column to snap to: it keeps its size.
        const int columns = width() / m_nCellWidth;
        if (columns > 0)
            resize(snappedSize(columns));
    }
}

void KtResponseStatus::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    const int w = width();
    const int h = height();
    // Relative radii are percentages of half of each side, so the longer side gets the smaller one
    // to keep the corners round. At 451 by 91, 1% of 225.5 and 5% of 45.5 are both about 2.3
    // pixels.
    if (w <= h)
        background.addRoundedRect(rect(), 5, w * 5 / h, Qt::RelativeSize);
    else
        background.addRoundedRect(rect(), h * 5 / w, 5, Qt::RelativeSize);
    painter.fillPath(background, palette().brush(QPalette::Window));

    const int columns = w / m_nCellWidth;
    if (columns == 0)
        return;
    painter.setFont(KtFont(QStringLiteral("Arial"), 18, 75, false));
    for (int k = 0; k < m_lstCells.size(); ++k) {
        const int row = k / columns;
        const int column = k % columns;
        if (row > kLastDrawnRow)
            break;
        const ResponseCell& cell = m_lstCells.at(k);
        const QRect body(column * m_nCellWidth + 1, row * m_nCellHeight + 1, m_nCellWidth - 2, m_nCellHeight - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cell.color);
        painter.drawRoundedRect(body, 3.0, 3.0);
        if (m_bShowMarks) {
            // The mark is a triangle in the lower right corner. Its colour follows m_lstKeys, not
            // the cell's answers.
            const QPolygon mark({QPoint(body.left() + body.width() / 2, body.bottom()), QPoint(body.right(), body.bottom()),
                                 QPoint(body.right(), body.top() + body.height() / 2)});
            painter.setBrush(colorForState(m_lstKeys.contains(cell.key) ? 2 : 1));
            painter.drawPolygon(mark);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(column * m_nCellWidth, row * m_nCellHeight, m_nCellWidth, m_nCellHeight), Qt::AlignCenter,
                         QString::number(cell.key));
    }
}
