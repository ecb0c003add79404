/*
 * Lets the user cut a rectangle out of a loaded picture and hands the cut-out on. The mouse
 * handlers mainly record points and change the state; paintEvent() derives the visible rectangle
 * from them, cuts the picture, places handles and menu, and writes a finished move or resize back
 * to start and end. Hit tests on handles, the menu choices and the double click therefore work
 * with what the last paint left behind. A picture is loaded first, then the window is shown; a
 * completed choice ends in finish(), which resets the state and hides the window for the next
 * capture.
 */
#include "CaptureOverlay.h"

#include "CaptureResources.h"

#include "platform/ScreenGrab.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCapture, "kt.common.capture", QtInfoMsg)

namespace Vorin::Common {

// States: 0 no selection yet, 1 first selection being dragged, 2 first selection made, 3 selection
// being moved, 4 move ended, 5 selection being resized by a handle, 6 resize ended. 2, 4 and 6 are
// the resting states with a selection.

namespace {

// The texts keep the context of the capture's class name in both programs' translations.
constexpr char kOverlayContext[] = "KtScreenCapture";

// The order matters: handleAt(), mousePressEvent() and drawSelection() compare with Selected to
// tell whether a first selection exists.
enum State { NoSelection = 0, Selecting = 1, Selected = 2, Moving = 3, Moved = 4, Resizing = 5, Resized = 6 };

bool resting(int state)
{
    return state == Selected || state == Moved || state == Resized;
}

// Ignores the aspect ratio so that the result is square: drawHandles() takes the width of a
// picture as both sides of its handle.
QPixmap scaledPicture(const QString& path, int side)
{
    return QPixmap(path).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Opposite handles share a shape, as both drag along the same line. 0, which handleAt() returns
// for no handle, gives the arrow.
Qt::CursorShape handleShape(int handle)
{
    switch (handle) {
    case 1:
    case 5:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeVerCursor;
    case 3:
    case 7:
        return Qt::SizeBDiagCursor;
    case 4:
    case 8:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

struct CaptureOverlay::Private
{
    Private(const ScreenRule& screenRule, CaptureMenu* captureMenu) : rule(screenRule), menu(captureMenu) {}

    const ScreenRule rule;
    // Handle rectangles by number: 1 top-left, 2 top, 3 top-right, 4 right, 5 bottom-right,
    // 6 bottom, 7 bottom-left, 8 left (index 0 unused).
    QRect handles[9];
    QRect loaded;   // window coordinates: x and y are 0 once loaded
    QPixmap background;
    QPixmap selectedPixmap;
    // The rectangle last painted. It runs ahead of start and end during a move or resize, until
    // the paint after the release copies it back.
    QRect displayed;
    // Opposite corners of the committed selection, in whatever order the first drag left them;
    // committedSelection() sorts them.
    QPoint start;
    QPoint end;
    // Where the current move or resize began. A move is measured from here, not from the previous
    // pointer position.
    QPoint pressPoint;
    QPoint pointer;
    int state = 0;
    int grabbedHandle = 0;
    // Set by a pointer move and spent by movedSelection(), so that one move is applied once.
    bool moved = false;
    CaptureMenu* menu;
    QToolButton* exitButton = nullptr;
    QPixmap corners[4];   // top-left, top-right, bottom-left, bottom-right
    QPixmap edge;
    // Same picture as edge; drawHandles() uses it for the left and right handles.
    QPixmap edgeCopy;
    QPixmap magnified;
    QPixmap grabbedSquare;
    QPixmap magnifiedWithCross;
};

CaptureOverlay::CaptureOverlay(const ScreenRule& rule, CaptureMenu* menu, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(rule, menu))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    d->moved = false;
    // Has to run before resetCapture(), which shows the exit button that is created here.
    initUi();
    resetCapture();
}

CaptureOverlay::~CaptureOverlay()
{
    // Deleting a child takes it off its parent's list, so the QWidget destructor does not delete
    // it a second time.
    delete d->menu;
}

int CaptureOverlay::state() const
{
    return d->state;
}

QRect CaptureOverlay::displayedSelection() const
{
    return d->displayed;
}

QPixmap CaptureOverlay::selectedPixmap() const
{
    return d->selectedPixmap;
}

CaptureMenu* CaptureOverlay::menu() const
{
    return d->menu;
}

void CaptureOverlay::initUi()
{
    // Adopting the menu makes its position relative to this window, which placeMenu() and
    // updateCursor() rely on. It stays hidden until a paint with a finished first selection shows
    // it.
    d->menu->setParent(this);
    d->menu->hide();
    connect(d->menu, &CaptureMenu::signal_CaptureMenuClicked, this, &CaptureOverlay::onCaptureMenuClicked);

    d->exitButton = new QToolButton(this);
    d->exitButton->setToolTip(QCoreApplication::translate(kOverlayContext, "exit"));
    d->exitButton->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    d->exitButton->setStyleSheet(QStringLiteral("QToolButton {background-color: transparent; border: none;}"));
    // Without a cursor of its own the button would inherit the window's cross.
    d->exitButton->setCursor(Qt::ArrowCursor);
    const QPixmap exitPicture{QLatin1String(CaptureResources::kExitPng)};
    d->exitButton->setIcon(exitPicture);
    d->exitButton->setIconSize(exitPicture.size());
    const int minimum = d->rule.single(16);
    d->exitButton->setMinimumSize(minimum, minimum);
    connect(d->exitButton, &QToolButton::clicked, this, &CaptureOverlay::onExitCapture);

    // Stretches on both sides of the row and of the column keep the exit button in the middle of
    // the window.
    auto* row = new QHBoxLayout;
    row->setSpacing(d->rule.width(20));
    row->addStretch();
    row->addWidget(d->exitButton);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(d->rule.height(20));
    column->addStretch();
    column->addLayout(row);
    column->addStretch();

    const int cornerSide = d->rule.single(28);
    for (int i = 0; i < 4; ++i)
        d->corners[i] = scaledPicture(QString::fromLatin1(CaptureResources::kCornerPng).arg(i + 1), cornerSide);
    d->edge = scaledPicture(QLatin1String(CaptureResources::kEdgePng), d->rule.single(20));
    d->edgeCopy = d->edge;
}

// Clears the selection but keeps the background and the last cut-out. The displayed rectangle is
// made null separately, because start and end both at (0, 0) still span one pixel; a null
// rectangle is what makes drawSizeLabel() draw nothing.
void CaptureOverlay::resetCapture()
{
    d->state = NoSelection;
    d->grabbedHandle = 0;
    d->displayed = QRect();
    d->start = d->end = d->pressPoint = d->pointer = QPoint(0, 0);
    for (QRect& handle : d->handles)
        handle = QRect();
    d->exitButton->show();
    setCursor(Qt::CrossCursor);
}

void CaptureOverlay::onloadBackgroundPixmap(QPixmap bgPixmap, int x, int y, int w, int h)
{
    d->background = bgPixmap;
    d->loaded = QRect(x, y, w, h);
    resize(w, h);
    move(x, y);
    // Only the size matters from here on: it bounds moves and the menu position. The picture is
    // drawn unscaled from the window's origin, so a selection in window coordinates also addresses
    // the picture.
    d->loaded.moveTopLeft(QPoint(0, 0));
    resetCapture();
}

void CaptureOverlay::onloadBackgroundPixmap(QPixmap bgPixmap)
{
    const QRect area = wholeArea();
    onloadBackgroundPixmap(bgPixmap, area.x(), area.y(), area.width(), area.height());
    // Called last, so a subclass finds the window placed and the capture reset.
    wholeAreaLoaded();
}

QPixmap CaptureOverlay::grabScreen()
{
    // The picture is only returned, not kept: the caller passes it to onloadBackgroundPixmap().
    resetCapture();
    return Platform::screenGrab().grab(virtualDesktop());
}

QPixmap CaptureOverlay::grabScreen(QWidget* window)
{
    resetCapture();
    // Renders the widget itself, so other windows lying over it do not show up in the picture.
    // Null gives a null pixmap.
    return window ? window->grab() : QPixmap();
}

// Changes the stored picture for good: a second call darkens it further, and later cut-outs come
// from the darkened picture. Alpha 85 of 255 takes away a third, so white 255 becomes 170.
void CaptureOverlay::dimBackground()
{
    const QRect desktop = virtualDesktop();
    QPainter painter(&d->background);
    painter.fillRect(QRect(0, 0, desktop.right() - desktop.left(), desktop.bottom() - desktop.top()),
                     QColor(0, 0, 0, 85));
    // The painter must let go of the pixmap before the brush shares it.
    painter.end();
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(d->background));
    setPalette(palette);
}

// QRect's bottom right is the last pixel inside, so nothing is lost on the way back: 30 x 40 at
// (10, 20) gives the end point (39, 59), and rectFromPoints() makes 30 x 40 of it again.
void CaptureOverlay::setSelectionRect(const QRect& rect)
{
    d->start = rect.topLeft();
    d->end = rect.bottomRight();
}

// A drag from (50, 80) back to (10, 20) gives left 10, top 20, width 41 and height 61.
QRect CaptureOverlay::rectFromPoints(const QPoint& a, const QPoint& b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect CaptureOverlay::committedSelection() const
{
    return rectFromPoints(d->start, d->end);
}

// Not const, because during a move it goes through movedSelection() and uses up the pending
// pointer move.
QRect CaptureOverlay::currentSelection()
{
    if (d->state == Moving)
        return movedSelection();
    if (d->state == Resizing)
        return resizedSelection();
    return committedSelection();
}

QRect CaptureOverlay::movedSelection()
{
    // The offset is applied once per pointer move: a paint without a new move keeps what it showed.
    if (!d->moved)
        return d->displayed;
    // Applying the offset again after paintEvent() has committed the result would shift the
    // selection twice: left 100 moved by 30 is 130, and would become 160 at the next paint.
    d->moved = false;
    const QPoint offset = clampMove(d->pointer - d->pressPoint);
    d->pointer = d->pressPoint + offset;
    return committedSelection().translated(offset);
}

// Shortens the offset so that the selection stops at the window's edges with its size unchanged.
// In a window 1920 wide, a selection from 1800 to 1899 moved by 50 would end at 1949; the last
// column is 1919, so the offset becomes 20. The right and bottom checks come last and win if both
// sides would overrun.
QPoint CaptureOverlay::clampMove(QPoint offset) const
{
    const QRect selection = committedSelection();
    const int lastX = d->loaded.width() - 1;
    const int lastY = d->loaded.height() - 1;
    if (selection.left() + offset.x() < 0)
        offset.setX(-selection.left());
    if (selection.top() + offset.y() < 0)
        offset.setY(-selection.top());
    if (selection.right() + offset.x() > lastX)
        offset.setX(lastX - selection.right());
    if (selection.bottom() + offset.y() > lastY)
        offset.setY(lastY - selection.bottom());
    return offset;
}

// Only the edges that belong to the grabbed handle follow the pointer. The pointer is an absolute
// position, not an offset, so repeated paints give the same rectangle and no flag like the one for
// moves is needed.
QRect CaptureOverlay::resizedSelection() const
{
    const QRect s = committedSelection();
    const QPoint p = d->pointer;
    int left = s.left();
    int top = s.top();
    int right = s.right();
    int bottom = s.bottom();
    switch (d->grabbedHandle) {
    case 1: left = p.x(); top = p.y(); break;
    case 2: top = p.y(); break;
    case 3: right = p.x(); top = p.y(); break;
    case 4: right = p.x(); break;
    case 5: right = p.x(); bottom = p.y(); break;
    case 6: bottom = p.y(); break;
    case 7: left = p.x(); bottom = p.y(); break;
    case 8: left = p.x(); break;
    default: break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Keeps the dragged edge at least the minimum size away from the opposite one, which also stops
// the rectangle from turning inside out. With a minimum of 60 and left at 100, the right edge goes
// no lower than 159, and 100 to 159 is 60 pixels. A coordinate that the handle does not drag
// passes through unchanged. The first drag is not limited this way.
QPoint CaptureOverlay::limitedByMinimumSize(const QPoint& pointer) const
{
    const QRect s = committedSelection();
    const qreal m = d->rule.singleF(60);
    qreal x = pointer.x();
    qreal y = pointer.y();
    const int h = d->grabbedHandle;
    if (h == 1 || h == 7 || h == 8)
        x = std::min(x, s.right() + 1 - m);
    if (h == 3 || h == 4 || h == 5)
        x = std::max(x, s.left() - 1 + m);
    if (h == 1 || h == 2 || h == 3)
        y = std::min(y, s.bottom() + 1 - m);
    if (h == 5 || h == 6 || h == 7)
        y = std::max(y, s.top() - 1 + m);
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// Tests the squares of the last paint. On a small selection they can overlap, and then the lower
// number wins.
int CaptureOverlay::handleAt(const QPoint& point) const
{
    if (d->state < Selected)
        return 0;
    for (int handle = 1; handle <= 8; ++handle)
        if (d->handles[handle].contains(point))
            return handle;
    return 0;
}

bool CaptureOverlay::pressInSelection(const QPoint& point)
{
    return currentSelection().contains(point);
}

void CaptureOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    if (d->state == NoSelection) {
        d->state = Selecting;
        d->start = at;
        d->exitButton->hide();
        return;
    }
    if (d->state < Selected)
        return;
    // Handles are tested before the inside, because each square is centred on the selection's
    // border and part of it lies inside.
    if (const int handle = handleAt(at)) {
        d->state = Resizing;
        d->grabbedHandle = handle;
        d->pressPoint = at;
    } else if (pressInSelection(at)) {
        d->state = Moving;
        d->pressPoint = at;
    }
    // Elsewhere nothing: a selection once made is only moved or resized.
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    // Runs before this event's point is stored. It calls grab(), which renders the window through
    // paintEvent(), so that extra paint still shows the selection as the previous event left it.
    updateMagnifier(at);
    update();
    if (d->state == Selecting) {
        d->end = at;
        update();
    } else if (d->state == Moving) {
        d->moved = true;
        d->pointer = at;
    } else if (d->state == Resizing) {
        d->moved = true;
        d->pointer = limitedByMinimumSize(at);
        update();
    }
    updateCursor(at);
    // From the first move on, moves also arrive with no button held, which the hover cursors of
    // the resting states need.
    setMouseTracking(true);
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    if (d->state == Selecting) {
        // A click without a drag therefore makes a selection of one pixel.
        d->end = at;
        d->state = Selected;
        update();
    } else if (d->state == Moving) {
        d->pointer = at;
        // start and end still hold the old place here; the paint requested below commits the new
        // one.
        d->state = Moved;
        update();
    } else if (d->state == Resizing) {
        // After a real drag the pointer keeps the value of the last move, already limited by the
        // minimum size; the raw release position is not used.
        d->state = Resized;
        if (at == d->pressPoint)
            d->pointer = d->pressPoint;
        else
            update();
    }
}

// Qt delivers a press and a release before the double click, so the state has normally come to
// rest again. The click need not hit the selection. The release that follows finds state 0 and
// does nothing.
void CaptureOverlay::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!resting(d->state))
        return;
    QApplication::clipboard()->setPixmap(d->selectedPixmap);
    emit signal_finishPixmap(d->selectedPixmap, CaptureOk);
    finish();
}

void CaptureOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return;
    // Escape ends the capture without a signal and leaves the clipboard alone.
    finish();
}

// Unlike finish() it keeps the state and the selection; the next load or grab resets them.
void CaptureOverlay::onExitCapture()
{
    d->menu->hide();
    hide();
}

QString CaptureOverlay::chooseSaveFile()
{
    return QFileDialog::getSaveFileName(this, QCoreApplication::translate(kOverlayContext, "Save picture"),
                                        QDir::currentPath(),
                                        QCoreApplication::translate(kOverlayContext, "Images (*.png *.jpg *.bmp)"));
}

void CaptureOverlay::onCaptureMenuClicked(MenuClickedType type)
{
    // A copy of its own, since paints while the save dialog is open replace the stored cut-out.
    const QPixmap picture = d->selectedPixmap;
    // Happens before the choice is looked at, so the picture is on the clipboard after every
    // choice, a dismissed save dialog included.
    QApplication::clipboard()->setPixmap(picture);
    switch (type) {
    case CaptureOk:
    case CaptureSaveToBoard:
    case CaptureCancel:
        emit signal_finishPixmap(picture, type);
        break;
    case CaptureSaveToFile: {
        // An empty path returns without finish(), so the capture stays open. No format is passed
        // to save(), so Qt picks it from the file's suffix, and a suffix it cannot write counts as
        // a failed save.
        const QString path = chooseSaveFile();
        if (path.isEmpty())
            return;
        // A picture that did not reach its file is not reported as saved: the capture stays open
        // with its selection, so the user can choose again.
        if (!picture.save(path)) {
            const QString message =
                QCoreApplication::translate(kOverlayContext, "Could not save the picture to '%1'. Nothing was saved.")
                    .arg(path);
            qCWarning(lcCapture).noquote() << message;
            saveFailed(message);
            return;
        }
        emit signal_finishPixmap(picture, type);
        break;
    }
    default:
        return;
    }
    finish();
}

void CaptureOverlay::finish()
{
    resetCapture();
    d->menu->hide();
    hide();
}

// Also the step that commits: once a move or resize has ended, the rectangle just drawn becomes
// start and end, the base for the next drag. It ignores the event's region and draws everything,
// so it works the same when grab() triggers it.
void CaptureOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(d->loaded.topLeft(), d->background);
    // Darkens the whole picture, white 255 to 155; drawSelection() then puts the untouched part
    // back over it.
    painter.fillRect(d->loaded, QColor(0, 0, 0, 100));
    if (d->state == Selecting || d->state == Selected)
        d->displayed = committedSelection();
    else if (d->state == Moving || d->state == Moved)
        d->displayed = movedSelection();
    else if (d->state == Resizing || d->state == Resized)
        d->displayed = resizedSelection();
    if (d->state != NoSelection)
        drawSelection(painter);
    drawSizeLabel(painter);
    painter.end();
    if (d->state == Moved || d->state == Resized)
        setSelectionRect(d->displayed);
}

void CaptureOverlay::drawSelection(QPainter& painter)
{
    painter.setPen(QPen(QBrush(Qt::black), d->rule.singleF(2), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(d->displayed);
    // Cut from the background, not from the window, so frame, handles and darkening stay out of
    // the result. Qt copies the whole pixmap for an empty rectangle, hence the size check before
    // it is drawn.
    d->selectedPixmap = d->background.copy(d->displayed);
    if (d->displayed.width() >= 1 && d->displayed.height() >= 1)
        painter.drawPixmap(d->displayed.topLeft(), d->selectedPixmap);
    drawHandles(painter);
    if (d->state >= Selected)
        placeMenu();
}

// Recomputes the squares at every paint, so handleAt() matches what is on screen. A corner of side
// 28 centred on (100, 200) covers 28 x 28 from (86, 186), half of it outside the selection.
void CaptureOverlay::drawHandles(QPainter& painter)
{
    const QRect s = d->displayed;
    const int midX = (s.left() + s.right()) / 2;
    const int midY = (s.top() + s.bottom()) / 2;
    auto square = [](const QPoint& centre, int side) {
        return QRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
    };
    const int corner = d->corners[0].width();
    const int edge = d->edge.width();
    d->handles[1] = square(s.topLeft(), corner);
    d->handles[2] = square(QPoint(midX, s.top()), edge);
    d->handles[3] = square(s.topRight(), corner);
    d->handles[4] = square(QPoint(s.right(), midY), edge);
    d->handles[5] = square(s.bottomRight(), corner);
    d->handles[6] = square(QPoint(midX, s.bottom()), edge);
    d->handles[7] = square(s.bottomLeft(), corner);
    d->handles[8] = square(QPoint(s.left(), midY), edge);

    // Handles count clockwise but the corner pictures go row by row, so handle 5, bottom right,
    // takes index 3 and handle 7, bottom left, index 2.
    painter.drawPixmap(d->handles[1], d->corners[0]);
    painter.drawPixmap(d->handles[5], d->corners[3]);
    painter.drawPixmap(d->handles[3], d->corners[1]);
    painter.drawPixmap(d->handles[7], d->corners[2]);
    painter.drawPixmap(d->handles[2], d->edge);
    painter.drawPixmap(d->handles[6], d->edge);
    painter.drawPixmap(d->handles[8], d->edgeCopy);
    painter.drawPixmap(d->handles[4], d->edgeCopy);
}

void CaptureOverlay::placeMenu()
{
    const int right = d->displayed.right();
    const int bottom = d->displayed.bottom();
    const qreal below = d->rule.heightF(35);
    const qreal menuSpace = d->menu->width() + d->rule.widthF(10);
    // Below the selection if there is room, otherwise inside it. Unscaled, in a window 1080 high,
    // bottom 900 gives 905, while bottom 1060 plus 35 overruns and gives 1025.
    const qreal y = bottom + below > d->loaded.height() ? bottom - below : bottom + d->rule.heightF(5);
    // Leaves the menu's right end 10 short of the selection's: right 800 with a menu 150 wide
    // gives 640. Too near the left edge it falls back to 5.
    const qreal x = right > menuSpace ? right - menuSpace : d->rule.widthF(5);
    d->menu->move(static_cast<int>(x), static_cast<int>(y));
    d->menu->show();
}

void CaptureOverlay::updateMagnifier(const QPoint& point)
{
    const int s = d->rule.single(34);
    d->grabbedSquare = grab(QRect(point - QPoint(s / 2, s / 2), QSize(s, s)));
    QImage crossed = d->grabbedSquare.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb orange = qRgb(255, 170, 0);
    // With a side of 34 the cross runs through row and column 16, which the doubling below turns
    // into 32 and 33 of 68. The loop conditions keep setPixel() inside the image.
    const int line = s / 2 - 1;
    for (int i = 0; i < crossed.width() && line >= 0 && line < crossed.height(); ++i)
        crossed.setPixel(i, line, orange);
    for (int i = 0; i < crossed.height() && line >= 0 && line < crossed.width(); ++i)
        crossed.setPixel(line, i, orange);
    d->magnifiedWithCross = QPixmap::fromImage(crossed).scaled(2 * s, 2 * s, Qt::KeepAspectRatio, Qt::FastTransformation);
    // The fast transformation repeats pixels instead of blending them, so single pixels stay
    // recognisable.
    d->magnified = d->grabbedSquare.scaled(2 * s, 2 * s, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void CaptureOverlay::drawSizeLabel(QPainter& painter)
{
    // True for a null rectangle, whose right is one less than its left: there is no selection to
    // measure.
    if (d->displayed.right() == d->displayed.left() - 1)
        return;
    const int x1 = d->displayed.left();
    const int y1 = d->displayed.top();
    const int lx = static_cast<int>(x1 + d->rule.widthF(12));
    const qreal above = d->rule.heightF(73);
    // Above the selection if there is room, otherwise just inside its top. Unscaled, top 200 gives
    // 127, so the magnifier, 68 high, ends 5 short of the selection; top 50 gives 55.
    const int ly = static_cast<int>(y1 > above ? y1 - above : y1 + d->rule.heightF(5));

    painter.drawPixmap(lx, ly, d->magnified);
    // Blends the crossed copy over the plain one, so the cross is half transparent. The opacity is
    // not restored and also applies to the panel and its text.
    painter.setOpacity(0.5);
    painter.drawPixmap(lx, ly, d->magnifiedWithCross);
    painter.fillRect(QRect(static_cast<int>(lx + d->rule.widthF(68)), ly, d->rule.width(130), d->rule.height(68)),
                     QColor(100, 100, 100, 200));
    painter.setPen(Qt::white);
    painter.setFont(d->rule.font(QStringLiteral("Arial"), 16, QFont::Bold));
    painter.drawText(QPoint(static_cast<int>(lx + d->rule.widthF(75)), static_cast<int>(ly + d->rule.heightF(40))),
                     sizeLabelText(d->displayed.size()));
}

QString CaptureOverlay::sizeLabelText(const QSize& size)
{
    // 640 by 80 gives " 640 X   80"; padding to four places keeps the text from changing length
    // while dragging.
    return QStringLiteral("%1 X %2").arg(size.width(), 4).arg(size.height(), 4);
}

void CaptureOverlay::setHandleCursor(int handle)
{
    setCursor(handleShape(handle));
}

void CaptureOverlay::updateCursor(const QPoint& point)
{
    switch (d->state) {
    case NoSelection:
    case Selecting:
        setCursor(Qt::CrossCursor);
        return;
    case Moving:
        setCursor(Qt::OpenHandCursor);
        return;
    case Resizing:
        setHandleCursor(d->grabbedHandle);
        return;
    case Selected:
    case Moved:
    case Resized: {
        // Outside the selection this is either the outer part of a handle or nothing, and handle 0
        // gives the arrow.
        if (!currentSelection().contains(point)) {
            setHandleCursor(handleAt(point));
            return;
        }
        // The menu is a child, so its position is in the same coordinates as the pointer.
        const QRect menuArea(d->menu->pos(), QSize(d->rule.width(152), d->rule.height(32)));
        setCursor(menuArea.contains(point) ? Qt::ArrowCursor : Qt::OpenHandCursor);
        return;
    }
    default:
        setCursor(Qt::ArrowCursor);
    }
}

} // namespace Vorin::Common
